// The function option and DTMF sections, read from their dialogs loaded
// without being shown.

#include "reportfixture.h"

#include "data/recordio.h"
#include "data/ui/formview.h"
#include "dialogs/frmalert.h"
#include "editors/frmoption.h"
#include "signalling/frmdtmf.h"
#include "fulldata.h"

namespace {

// The (label, value) pairs of a page's rows, by the x of label and value.
QList<QPair<QString, QString>> Rows(const RecordingSurface& s, int page, double labelAt,
                                    QList<double> valueAt)
{
    // Collects one (label, value) pair per text drawn at the label column, in drawing order. A
    // text counts as a label when its x is within 0.01 of PercentX(labelAt). Its value is another
    // text on the same page with exactly the same y whose x is within 0.01 of any valueAt column.
    // When several match, the last one drawn wins; when none match, the value stays empty, as for
    // a heading row.
    QList<QPair<QString, QString>> rows;
    for (int i = 0; i < s.drawn.size(); ++i) {
        const DrawnText& d = s.drawn[i];
        if (d.page != page || qAbs(d.x - PercentX(labelAt)) > 0.01)
            continue;
        QString value;
        for (int k = 0; k < s.drawn.size(); ++k) {
            const DrawnText& v = s.drawn[k];
            // k != i keeps a label from being taken as its own value when labelAt is also one of
            // the value columns.
            if (v.page == page && v.y == d.y && k != i) {
                for (double x : valueAt)
                    if (qAbs(v.x - PercentX(x)) < 0.01)
                        value = v.text;
            }
        }
        rows.append({d.text, value});
    }
    return rows;
}

class OptionSectionTest : public ReportTest {};

TEST_F(OptionSectionTest, PrintsTheDialogsRowsInOrder)
{
    OptionRecord& o = RadioData.Signalling.Options;
    o.PowerOnMessage = "AB CD";
    o.ChannelMenuLock = 1;
    o.FmMonitor = 1;  // tied to no box: rows 20 and 21 print OFF all the same
    // Runs in both languages, each time loading a fresh FrmOption so the expected texts follow the
    // current language.
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        QStringList labels, values;
        {
            const FrmOption d;
            const FormView v(&d);
            labels << v.text(QStringLiteral("Label2"));
            // The five-character message is expected padded with three blanks to eight characters.
            values << QStringLiteral("AB CD   ");
            labels << v.text(QStringLiteral("Label1_0"));
            values << v.text(QStringLiteral("Combo1_0"));
            // The expected rows are the message, Label1_0, these seventeen label/combo pairs and
            // three check boxes: 22 in all, matching the count asserted below.
            for (int i : {1, 2, 3, 5, 8, 9, 10, 11, 12, 14, 16, 17, 19, 20, 21, 22, 23}) {
                labels << v.text(QStringLiteral("Label1_%1").arg(i));
                values << v.text(QStringLiteral("Combo1_%1").arg(i));
            }
            for (int j = 1; j <= 3; ++j)
                labels << v.text(QStringLiteral("Check1_%1").arg(j));
            // The three check rows must read OFF, OFF, ON in that order.
            values << OnOffText(0) << OnOffText(0) << OnOffText(1);
            RecordingSurface s = run({3});
            ASSERT_EQ(s.pages, 1);
            // The dialog's caption must be the ninth text drawn on page 1, index 8.
            EXPECT_EQ(s.textsOnPage(1)[8], v.caption());
            // Labels sit at 10 %; a value may sit at 35, 50 or 55 %.
            const auto rows = Rows(s, 1, 10, {35, 50, 55});
            ASSERT_EQ(rows.size(), 22);
            for (int r = 0; r < 22; ++r) {
                EXPECT_EQ(rows[r].first, labels[r]) << r;
                EXPECT_EQ(rows[r].second, values[r]) << r;
            }
            // The message and the ON value lie in different value columns, 35 % and 55 %.
            EXPECT_EQ(s.find(QStringLiteral("AB CD   "))->x, PercentX(35));
            EXPECT_EQ(s.find(OnOffText(1))->x, PercentX(55));
        }
    }
}

// For modes 0, 1 and 2 the printed text must be the display-mode combo's text. In mode 1 the
// Combo1_18 text follows it directly, with no separator.
TEST_F(OptionSectionTest, DisplayModeRunsOnWithItsSecondPart)
{
    OptionRecord& o = RadioData.Signalling.Options;
    for (int mode : {0, 1, 2}) {
        o.RadioDisplayMode = qint16(mode);
        o.DisplaySubMode = 1;
        QString expected;
        {
            const FrmOption d;
            const FormView v(&d);
            // Precondition: the dialog shows the list entry whose index equals the mode.
            ASSERT_EQ(v.listIndex(QStringLiteral("Combo1_0")), mode);
            expected = v.text(QStringLiteral("Combo1_0"));
            if (mode == 1)
                expected += v.text(QStringLiteral("Combo1_18"));
            EXPECT_FALSE(expected.isEmpty());
        }
        // The report runs after the dialog's block has ended, so no dialog exists while printing.
        RecordingSurface s = run({3});
        EXPECT_TRUE(s.find(expected)) << mode;
    }
}

TEST_F(OptionSectionTest, EmptyPowerOnMessagePrintsEightBlanks)
{
    RadioData.Signalling.Options.PowerOnMessage = "";
    RecordingSurface s = run({3});
    // An empty message still prints as eight blanks, in the same 35 % column as a set one.
    const DrawnText* message = s.find(QStringLiteral("        "));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->x, PercentX(35));
}

class AlertSectionTest : public ReportTest {};

// Nine label/combo rows (index 7 skipped) plus the Frame1 heading with no value make ten rows at
// 10 %. The heading's three rows are indented to 15 %, with values at 50 %, and Label1_7 is never
// printed.
TEST_F(AlertSectionTest, PrintsTheDialogsRowsAndTheLoneWorkerPart)
{
    AlertRecord& a = RadioData.Signalling.Alert;
    // Set so that the check box row under the heading reads ON.
    a.LoneWorkAutoDetect = 1;
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        QStringList labels, values;
        const FrmAlert d;
        const FormView v(&d);
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
            labels << v.text(QStringLiteral("Label1_%1").arg(i));
            values << v.text(QStringLiteral("Combo1_%1").arg(i));
        }
        RecordingSurface s = run({9});
        ASSERT_EQ(s.pages, 1);
        EXPECT_EQ(s.textsOnPage(1)[8], v.caption());
        const auto rows = Rows(s, 1, 10, {45});
        ASSERT_EQ(rows.size(), 10);
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(rows[r].first, labels[r]) << r;
            EXPECT_EQ(rows[r].second, values[r]) << r;
        }
        // The hidden lone-worker frame: a heading, then its three rows.
        EXPECT_EQ(rows[9].first, v.text(QStringLiteral("Frame1")));
        EXPECT_EQ(rows[9].second, QString());
        const auto lone = Rows(s, 1, 15, {50});
        ASSERT_EQ(lone.size(), 3);
        EXPECT_EQ(lone[0], qMakePair(v.text(QStringLiteral("Check1")), OnOffText(1)));
        EXPECT_EQ(lone[1], qMakePair(v.text(QStringLiteral("Label2_0")), v.text(QStringLiteral("Combo2_0"))));
        EXPECT_EQ(lone[2], qMakePair(v.text(QStringLiteral("Label2_1")), v.text(QStringLiteral("Combo2_1"))));
        EXPECT_FALSE(s.find(v.text(QStringLiteral("Label1_7"))));
    }
}

class DtmfSectionTest : public ReportTest {};

TEST_F(DtmfSectionTest, PrintsTheDialogsRowsInOrder)
{
    // FullData fills the record; code 3 is then emptied so that its row prints an empty value.
    FullData();
    DtmfRecord& dtmf = RadioData.Signalling.Dtmf;
    dtmf.Codes[3].Text = "";
    dtmf.Codes[3].Length = 0;
    dtmf.AniOn = 0;
    dtmf.SideTone = 1;
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        // What the dialog shows for the same data.
        QStringList labels, values;
        {
            const FrmDTMF d;
            const FormView v(&d);
            // 32 rows in all. The labels are eleven Label3 texts, the side-tone check and twenty
            // codes. The values are two combos, Text3, eight combos, ON and twenty code texts.
            for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12})
                labels << v.text(QStringLiteral("Label3_%1").arg(i));
            for (int i : {1, 2})
                values << v.text(QStringLiteral("Combo1_%1").arg(i));
            values << v.text(QStringLiteral("Text3"));
            for (int i = 5; i <= 12; ++i)
                values << v.text(QStringLiteral("Combo1_%1").arg(i));
            labels << v.text(QStringLiteral("Check1"));
            values << OnOffText(1);
            for (int k = 0; k < 20; ++k) {
                labels << v.text(QStringLiteral("Label1_%1").arg(k));
                values << v.text(QStringLiteral("Text2_%1").arg(k));
            }
            // Indices into values: 0–1 are combos, 2 is Text3, 3–10 are combos, 11 is the side
            // tone and 12 onward are the codes. So 12 is code 0 and 15 is the emptied code 3.
            EXPECT_EQ(values[0], GetLangText(1756));
            EXPECT_EQ(values[12], QStringLiteral("100*0#"));
            EXPECT_EQ(values[15], QString());
        }
        RecordingSurface s = run({4});
        ASSERT_EQ(s.pages, 1);
        EXPECT_TRUE(s.find(QStringLiteral("DTMF")));
        const auto rows = Rows(s, 1, 10, {50, 35});
        ASSERT_EQ(rows.size(), 32);
        for (int r = 0; r < 32; ++r) {
            EXPECT_EQ(rows[r].first, labels[r]) << r;
            EXPECT_EQ(rows[r].second, values[r]) << r;
        }
        // The side tone sits at 50 %, the codes at 35 %.
        EXPECT_EQ(s.find(OnOffText(1))->x, PercentX(50));
        EXPECT_EQ(s.find(QStringLiteral("100*0#"))->x, PercentX(35));
    }
}

// Constructing and destroying FrmDTMF alone changes these values; the last check proves the bytes
// differ from before. Printing from the same starting record must leave it byte for byte as the
// dialog did.
TEST_F(DtmfSectionTest, LeavesTheRecordAsOpeningAndCancellingTheDialogDoes)
{
    DtmfRecord& dtmf = RadioData.Signalling.Dtmf;
    dtmf.GroupCode = 255;
    dtmf.Separator = 3;
    dtmf.SendTime = 99;
    const DtmfRecord before = dtmf;
    { const FrmDTMF d; }
    const QByteArray afterDialog = RecordToBytes(dtmf);
    // Restored so that the print starts from the same record the dialog started from.
    dtmf = before;
    RecordingSurface s = run({4});
    EXPECT_TRUE(PrintCompleted);
    EXPECT_EQ(RecordToBytes(dtmf), afterDialog);
    EXPECT_NE(RecordToBytes(before), afterDialog);
}

}  // namespace
