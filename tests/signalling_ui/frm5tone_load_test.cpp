// Loading the 5-tone dialog: captions, lists and the record shown in its
// controls, also without showing it.
#include "fivetonefixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

// The record is loaded into the controls without showing the dialog. The checks expect no message
// box, a hidden dialog and no focused control, so loading alone must not depend on the dialog
// being visible.
TEST_F(FiveToneTest, HiddenLoadOfFreshDefaults)
{
    load();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), nullptr);  // no control was given the focus
    const FormView v = view();
    EXPECT_EQ(v.caption(), OptionText(60052));
    EXPECT_EQ(v.text(QStringLiteral("Text2")), QString());
    // Each control's default text and its item count. For example, Combo1_5 has 251 items running
    // from 0.0 to 25.0, so index 250, its last item, reads 25.0.
    struct Shown { const char* name; QString text; int items; };
    const Shown shown[] = {
        {"Combo1_1", QStringLiteral("ZVEI1"), 14},
        {"Combo1_2", OptionText(60057), 3},
        {"Combo1_3", QStringLiteral("70"), 8},
        {"Combo1_4", QStringLiteral("200"), 255},
        {"Combo1_5", QStringLiteral("0.0"), 251},
        {"Combo1_6", QStringLiteral("200"), 255},
        {"Combo1_7", QStringLiteral("10"), 72},
        {"Combo1_8", QStringLiteral("200"), 255},
        {"Combo1_9", QStringLiteral("200"), 256},
        {"Combo1_10", GetLangText(1755), 5},
        {"Combo6", QStringLiteral("1"), 8},
        {"Combo7_0", OptionText(60098), 7},
        {"Combo7_1", OptionText(60057), 3},
    };
    for (const Shown& s : shown) {
        // The control's name is streamed into each failure so a broken row of the table can be
        // told apart from the others.
        EXPECT_EQ(v.text(QLatin1String(s.name)), s.text) << s.name;
        EXPECT_EQ(v.items(QLatin1String(s.name)).size(), s.items) << s.name;
    }
    // 251 items at 0.1 steps from 0.0 reach exactly 25.0 at index 250.
    EXPECT_EQ(v.items(QStringLiteral("Combo1_5")).at(250), QStringLiteral("25.0"));
    EXPECT_EQ(v.items(QStringLiteral("Combo1_7")).last(), QStringLiteral("75"));
    EXPECT_EQ(v.items(QStringLiteral("Combo1_9")).first(), QStringLiteral("0"));
    // With Combo1[10] on its first item, Combo1[9] stays disabled. The settings tests enable it by
    // choosing B or F in Combo1[10].
    EXPECT_FALSE(dialog->Combo1[9]->isEnabled());
    EXPECT_EQ(v.value(QStringLiteral("Check1")), 0);
    // The frame title is the language text followed by the info code's number. This is 1 here,
    // matching Combo6 and CurInfoCodeID; Combo6 index 4 gives 5.
    EXPECT_EQ(v.text(QStringLiteral("Frame3")), GetLangText(3005) + QStringLiteral("1"));
    // The name box is disabled while the decode function is the one shown by default. The
    // decode-function test expects the same for function index 0.
    EXPECT_FALSE(dialog->Text7->isEnabled());
    // Every row shows its number, the first standard and 70 ms only.
    for (int r = 1; r <= 100; r += 33) {
        // Grid row 0 holds the headers, so grid row r shows entry number r - 1. Rows 1, 34, 67 and
        // 100 show 0, 33, 66 and 99.
        EXPECT_EQ(cell(r, 0), QString::number(r - 1));
        EXPECT_EQ(cell(r, 2), QString());
        EXPECT_EQ(cell(r, 3), QStringLiteral("ZVEI1"));
        EXPECT_EQ(cell(r, 4), QStringLiteral("70"));
    }
    // Column 2's header is the same text the language test expects as the third of the six
    // headers.
    EXPECT_EQ(cell(0, 2), OptionText(60079));
    // The editors that sit over grid cells stay hidden until a cell is clicked; clickCell(4, 2) in
    // other tests opens Text3.
    for (const char* editor : {"Text3", "Combo2", "Combo3", "Text6"})
        EXPECT_TRUE(v.isHidden(QLatin1String(editor))) << editor;
    // The info box shows the PTT-ID end standard, the last one shown.
    EXPECT_TRUE(dialog->InfoText().startsWith(QStringLiteral("ZVEI1\r\n")));
    // 0 is what these tests expect whenever no grid row is being edited. The grid's editable rows
    // start at 1.
    EXPECT_EQ(dialog->CurTone5Row, 0);
    EXPECT_EQ(dialog->CurInfoCodeID, 1);
}

// Each language is loaded in turn. Every caption, label, header and list item must come out
// non-empty, and the geometry must keep labels uncut.
TEST_F(FiveToneTest, HiddenLoadInBothLanguagesGivesTheReportsTexts)
{
    for (int lang : {1, 2}) {
        // The language is set before load() so the texts are read in that language.
        setLanguage(lang);
        load();
        const FormView v = view();
        // The non-empty check keeps the following equality from passing when both sides are empty
        // strings.
        EXPECT_FALSE(v.caption().isEmpty()) << lang;
        EXPECT_EQ(v.caption(), OptionText(60052));
        for (int i = 0; i <= 10; ++i) {
            const QString name = QStringLiteral("Label1_%1").arg(i);
            EXPECT_FALSE(v.text(name).isEmpty()) << lang << " " << name.toStdString();
        }
        EXPECT_EQ(v.text(QStringLiteral("Label1_1")), GetLangText(3004));
        EXPECT_EQ(v.text(QStringLiteral("Frame1_0")), OptionText(60302));
        EXPECT_EQ(v.text(QStringLiteral("Frame1_1")), OptionText(60303));
        EXPECT_EQ(v.text(QStringLiteral("Check1")), OptionText(60312));
        EXPECT_EQ(v.text(QStringLiteral("Label3")), OptionText(60095));
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(v.text(QStringLiteral("Label4_%1").arg(i)).isEmpty()) << lang;
        const int heads[] = {60053, 60062, 60079, 60061, 60080, 60305};
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(v.cell(QStringLiteral("MSHFlexGrid1"), 0, c), OptionText(heads[c]));
            // The same guard against two empty strings, applied to each header text.
            EXPECT_FALSE(OptionText(heads[c]).isEmpty()) << lang << " head " << c;
        }
        EXPECT_EQ(v.items(QStringLiteral("Combo7_0")).size(), 7);
        for (const QString& item : v.items(QStringLiteral("Combo7_0")))
            EXPECT_FALSE(item.isEmpty()) << lang;
        // The in-grid standard editor offers the same 14 standards as Combo1_1.
        EXPECT_EQ(v.items(QStringLiteral("Combo2")).size(), 14);
        // Labels end 100 twips before their controls and are never cut.
        for (int i = 0; i <= 10; ++i) {
            QLabel* label = dialog->Label1[size_t(i)];
            // Label1[0] belongs to the own-ID box Text2; Label1[1] to Label1[10] belong to
            // Combo1[1] to Combo1[10].
            QWidget* control = i == 0 ? static_cast<QWidget*>(dialog->Text2) : dialog->Combo1[size_t(i)];
            // QRect::right() is left + width - 1, so right() + 1 is the first pixel after the
            // label. At 15 twips per pixel, 100 twips rounds to the 7 pixels added here.
            EXPECT_EQ(label->geometry().right() + 1 + 7, control->geometry().left()) << lang << " " << i;
            EXPECT_GE(label->width(), label->sizeHint().width());
            // A label widened to its size hint must not be pushed past the dialog's left edge.
            EXPECT_GE(label->geometry().left(), 0) << lang << " " << i;
        }
    }
}

// Each stored value sits outside what its control offers. Loading shows a substitute, and OK then
// writes the substitute back.
TEST_F(FiveToneTest, StoredValuesBeyondTheListsShowTheFirstItemAndSaveIt)
{
    FiveToneRecord& f = data();
    f.OwnId = "12345";
    // Standard 14 is one past the 14 standards (0 to 13), and DecodeResponse 3 is one past the 3
    // responses (0 to 2).
    f.Standard = 14;
    f.DecodeResponse = 3;
    f.ToneLength = 12;
    f.TimeB = 0;
    // TimeA 251 is one past Combo1_5's 251 items. TimeC 255 is in range and shows as 2550, ten
    // times the stored value.
    f.TimeA = 251;
    f.TimeC = 255;
    f.ValueD = 76;
    // FirstDigitDelay -3 and TimeB 0 are below their lists, which start at 10 (stored 1).
    f.FirstDigitDelay = -3;
    f.PauseTime = 300;
    f.PauseDigit = 10;
    f.SideTone = 2;
    f.PttIdBegin.Standard = 15;
    f.PttIdBegin.ToneLength = 11;
    // PttIdEnd.Standard 9 is inside the list, so EEA is shown and 9 is saved unchanged; its tone
    // length of 2 is not.
    f.PttIdEnd.Standard = 9;
    f.PttIdEnd.ToneLength = 2;
    load();
    const FormView v = view();
    struct Shown { const char* name; const char* text; };
    const Shown shown[] = {
        {"Combo1_1", "ZVEI1"}, {"Combo1_3", "70"}, {"Combo1_4", "10"}, {"Combo1_5", "0.0"},
        {"Combo1_6", "2550"}, {"Combo1_8", "10"}, {"Combo1_9", "0"},
        {"Combo4_0", "ZVEI1"}, {"Combo5_0", "70"}, {"Combo4_1", "EEA"}, {"Combo5_1", "70"},
    };
    for (const Shown& s : shown)
        EXPECT_EQ(v.text(QLatin1String(s.name)), QLatin1String(s.text)) << s.name;
    EXPECT_EQ(v.listIndex(QStringLiteral("Combo1_2")), 0);
    EXPECT_EQ(v.listIndex(QStringLiteral("Combo1_7")), 0);
    EXPECT_EQ(v.listIndex(QStringLiteral("Combo1_10")), 0);
    EXPECT_EQ(v.value(QStringLiteral("Check1")), 0);

    // OK stores what the controls show, so each out-of-range value is replaced by its control's
    // reading.
    dialog->CommandOK_Click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.Standard, 0);
    EXPECT_EQ(f.DecodeResponse, 0);
    // The shown 70 is stored as 7; lengths are kept in tens of milliseconds, as 2550 for 255
    // shows.
    EXPECT_EQ(f.ToneLength, 7);
    EXPECT_EQ(f.TimeB, 1);
    EXPECT_EQ(f.TimeA, 0);
    // The one in-range time is kept as stored.
    EXPECT_EQ(f.TimeC, 255);
    EXPECT_EQ(f.ValueD, 0);
    EXPECT_EQ(f.FirstDigitDelay, 1);
    EXPECT_EQ(f.PauseTime, 0);
    EXPECT_EQ(f.PauseDigit, 0);
    EXPECT_EQ(f.SideTone, 0);
    EXPECT_EQ(f.PttIdBegin.Standard, 0);
    EXPECT_EQ(f.PttIdBegin.ToneLength, 7);
    EXPECT_EQ(f.PttIdEnd.Standard, 9);
    EXPECT_EQ(f.PttIdEnd.ToneLength, 7);
}

// Loading repairs bad values in the work copy used by the dialog. The stored record stays
// untouched until OK, and Cancel discards the repairs.
TEST_F(FiveToneTest, LoadCorrectionsGoToTheWorkCopyOnly)
{
    FiveToneRecord& f = data();
    f.ToneLength = 0;
    f.ValueD = 3;
    // A code length of 45 is refused: the row shows no code and the work copy's length becomes 0.
    setEntry(0, "123", 45);
    // With CodeLength 5 and three stored characters, the row shows five characters, 123EE.
    setEntry(1, "123", 5);
    // The fourth argument is the entry's tone length. The stored 11 is corrected to 7 in the work
    // copy only.
    setEntry(2, "12", 2, 11);
    data().Entries[2].Standard = 14;
    // The copy taken here lets the stored tone length be compared after load.
    const FiveToneRecord before = f;
    load();
    EXPECT_EQ(work().ToneLength, 7);
    EXPECT_EQ(work().ValueD, 0);
    EXPECT_EQ(view().text(QStringLiteral("Combo1_7")), GetLangText(1755));
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(work().Entries[0].CodeLength, 0);
    EXPECT_EQ(cell(2, 2), QStringLiteral("123EE"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("ZVEI1"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("70"));
    EXPECT_EQ(work().Entries[2].ToneLength, 7);
    EXPECT_EQ(work().Entries[2].Standard, 0);
    // RadioData keeps what was stored until OK.
    EXPECT_EQ(f.ToneLength, before.ToneLength);
    EXPECT_EQ(f.Entries[0].CodeLength, 45);
    // Cancel must leave the stored record as it was, so the entry's tone length is still 11
    // afterwards.
    dialog->CommandCancel_Click();
    EXPECT_EQ(f.Entries[2].ToneLength, 11);
}

TEST_F(FiveToneTest, CallListRowsShowTheirSpecialType)
{
    data().OwnId = "12345";
    // The leading E1 is followed by the repeat-coded id. Each E in the id repeats the digit before
    // it, so E234E reads 12344.
    setEntry(0, "E1E234EE4142");     // data call, id 12344, message AB
    setEntry(1, "E6SelfID");         // PTT-ID placeholder
    setEntry(2, "E");                // one character after a special row
    setEntry(3, "23456DSelfID");     // ANI placeholder
    // Decoding 1E1E1 digit by digit gives 11111, which the row shows before the separator D. The
    // own ID after the separator is not shown.
    setEntry(4, "1E1E1D12345");      // ANI code with the own ID
    setEntry(5, "E123");             // "E1" shorter than 8
    data().Entries[6] = data().Entries[0];
    // Entry 6 holds entry 0's data call but is flagged empty, so row 7 must show nothing in either
    // column.
    data().Entries[6].EmptyFlag = 1;  // empty: shown as empty whatever it holds
    data().Entries[0].Name = "Base";
    load();
    struct Row { int row; QString type; QString code; };
    const Row rows[] = {
        {1, OptionText(60073), QStringLiteral("12344        ") + OptionText(60084) + QStringLiteral("AB")},
        {2, QStringLiteral("PTTID"), QString()},
        {3, QString(), QStringLiteral("E")},
        {4, QStringLiteral("ANI"), QStringLiteral("23456D")},
        {5, QStringLiteral("ANI"), QStringLiteral("11111D")},
        {6, QString(), QStringLiteral("E123")},
        {7, QString(), QString()},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cell(r.row, 1), r.type) << r.row;
        EXPECT_EQ(cell(r.row, 2), r.code) << r.row;
    }
    // Column 5 shows the entry's name.
    EXPECT_EQ(cell(1, 5), QStringLiteral("Base"));
}
