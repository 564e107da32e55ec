// The channel edit dialog: what loading shows, the rules between fields and
// the hidden load the printed report uses.
#include "data/ui/formview.h"
#include "editorfixture.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace {

// Test fixture for the channel edit dialog. The dialog loads the channel named by CurrentChannelNo
// when it is constructed, so open() sets that number first and only then builds the dialog.
class ChannelShowTest : public EditorTest {
protected:
    // Opens channel `number` after `edit` changed its record.
    std::unique_ptr<FrmCHEdit> open(int number, const std::function<void(ChannelRecord&)>& edit = {})
    {
        // PutChannel hands back a reference into the channel table, so `edit` changes the stored
        // record in place before the dialog reads it.
        ChannelRecord& c = PutChannel(number);
        if (edit)
            edit(c);
        CurrentChannelNo = number;
        return std::make_unique<FrmCHEdit>();
    }
};

// One row of the table-driven show test: the record change to make, the control's object name as
// FormView looks it up, and the text that control should show. `what` only labels a failing row.
struct ShownCase {
    const char* what;
    std::function<void(ChannelRecord&)> edit;
    const char* control;
    const char* shown;  // the control's text
};

}  // namespace

// Checks each list-backed field at its last valid value and just past it. An index past the end
// shows the list's first item instead of failing. For example, TxPower 9 shows "Low" and Bandwidth
// 3 shows "12.5KHz". The display list has no item for mode 3, so 3 shows "Off" while 10 still
// shows "Display 10".
TEST_F(ChannelShowTest, StoredValuesAtAndBeyondEachListsEndsShowTheirItemOrTheFirst)
{
    const ShownCase cases[] = {
        {"power 3 is the third item", [](ChannelRecord& c) { c.TxPower = 3; }, "Combo1_2", "High"},
        {"power 1", [](ChannelRecord& c) { c.TxPower = 1; }, "Combo1_2", "Middle"},
        {"power beyond", [](ChannelRecord& c) { c.TxPower = 9; }, "Combo1_2", "Low"},
        {"bandwidth last", [](ChannelRecord& c) { c.Bandwidth = 2; }, "Combo1_1", "25KHz"},
        {"bandwidth beyond", [](ChannelRecord& c) { c.Bandwidth = 3; }, "Combo1_1", "12.5KHz"},
        {"bandwidth negative", [](ChannelRecord& c) { c.Bandwidth = -1; }, "Combo1_1", "12.5KHz"},
        {"offset direction +", [](ChannelRecord& c) { c.OffsetDir = 2; }, "Combo2", "+"},
        {"offset direction beyond", [](ChannelRecord& c) { c.OffsetDir = 3; }, "Combo2", "Off"},
        {"display 3 is no mode", [](ChannelRecord& c) { c.DisplayMode = 3; }, "Combo1_12", "Off"},
        {"display 2", [](ChannelRecord& c) { c.DisplayMode = 2; }, "Combo1_12", "Display 2"},
        {"display 5", [](ChannelRecord& c) { c.DisplayMode = 5; }, "Combo1_12", "Display 5"},
        {"display 10", [](ChannelRecord& c) { c.DisplayMode = 10; }, "Combo1_12", "Display 10"},
        {"display beyond", [](ChannelRecord& c) { c.DisplayMode = 11; }, "Combo1_12", "Off"},
        {"busy lock last", [](ChannelRecord& c) { c.BusyLock = 2; }, "Combo1_13", "Busy"},
        {"busy lock beyond", [](ChannelRecord& c) { c.BusyLock = 3; }, "Combo1_13", "OFF"},
        {"scrambler on", [](ChannelRecord& c) { c.Scrambler = 1; }, "Combo1_6", "ON"},
        {"scrambler beyond", [](ChannelRecord& c) { c.Scrambler = 7; }, "Combo1_6", "OFF"},
        {"tone type beyond", [](ChannelRecord& c) { c.ToneType1 = 3; }, "Combo1_5", "None"},
        {"last CTCSS", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = 50; }, "Combo3_0", "254.1"},
        {"CTCSS beyond", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = 51; }, "Combo3_0", "62.5"},
        {"last DCS", [](ChannelRecord& c) { c.ToneType2 = 2; c.DcsCode2 = 511; }, "Combo3_3", "777"},
        {"DCS beyond", [](ChannelRecord& c) { c.ToneType2 = 2; c.DcsCode2 = 512; }, "Combo3_3", "000"},
        {"DCS 83", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 83; }, "Combo3_2", "123"},
        {"call tone of a valid pattern", [](ChannelRecord& c) { c.CallTonePattern = 5; }, "Combo1_0", "5"},
        {"call tone of an invalid pattern", [](ChannelRecord& c) { c.CallTonePattern = 6; }, "Combo1_0", "Off"},
        {"roger beyond", [](ChannelRecord& c) { c.RogerPattern = 200; }, "Combo1_14", "Off"},
        {"squelch beyond", [](ChannelRecord& c) { c.SquelchMode = 9; }, "Combo1_9", "Carrier"},
        {"DTMF PTT-ID beyond", [](ChannelRecord& c) { c.DtmfPttId = 4; }, "Combo1_7", "OFF"},
        {"offset", [](ChannelRecord& c) { c.OffsetFreq = 500000; }, "Text1_1", "5000.00"},
        {"receive", [](ChannelRecord& c) { c.RxFreq = "040000000"; }, "Text1_0", "400.00000"},
        {"transmit none", [](ChannelRecord& c) { c.TxFreq = "FFFFFFFFF"; }, "Text1_10", ""},
        {"PTT-ID code", [](ChannelRecord& c) { c.PttIdCode = "123"; }, "Text2", "123"},
    };
    // Each row reloads the startup data first, so an edit made in one row cannot leak into the
    // next row's channel 7.
    for (const ShownCase& sc : cases) {
        FreshStartupData();
        auto d = open(7, sc.edit);
        EXPECT_EQ(FormView(d.get()).text(QLatin1String(sc.control)), QString::fromUtf8(sc.shown)) << sc.what;
    }
    // Out-of-range values are mapped silently: none of the rows above may raise a message.
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(ChannelShowTest, NameBoxesHoldOneCharacterEach)
{
    // A name shorter than seven characters leaves the trailing boxes empty. The inner blank is
    // kept as a character of its own.
    auto d = open(7, [](ChannelRecord& c) { c.ChannelName = "AB 1"; });
    const char* expected[] = {"A", "B", " ", "1", "", "", ""};
    // The seven name boxes are Text1[2] to Text1[8], one character each, in order.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(d->Text1[size_t(2 + k)]->text(), QLatin1String(expected[k])) << k;
}

// Channel 9 was never put into the table. Its dialog shows the empty-record defaults (25KHz, High,
// scan add on, offset 0.00), with every field in the list below disabled. One typed digit in the
// receive box enables all of them, and erasing it disables them again. Toggling this way must not
// reset the bandwidth.
TEST_F(ChannelShowTest, AChannelNotInUseShowsItsEmptyRecordDisabledUntilAFrequencyIsTyped)
{
    CurrentChannelNo = 9;
    FrmCHEdit d;
    FormView v(&d);
    EXPECT_EQ(v.text("Text1_0"), QString());
    EXPECT_EQ(v.text("Text1_10"), QString());
    EXPECT_EQ(v.text("Combo1_1"), QStringLiteral("25KHz"));
    EXPECT_EQ(v.text("Combo1_2"), QStringLiteral("High"));
    EXPECT_EQ(v.value("Check6"), 1);
    EXPECT_EQ(v.text("Text1_1"), QStringLiteral("0.00"));
    EXPECT_TRUE(d.Text1[0]->isEnabled());
    // These are the controls tied to the receive box being non-empty. The receive box itself stays
    // enabled throughout.
    QList<QWidget*> fields = {d.Text1[10], d.Text1[1], d.Text1[2], d.Text1[8], d.Combo1[0], d.Combo1[9],
                              d.Combo1[14], d.Combo2, d.Check1, d.Check4[0], d.Check6, d.Text2};
    for (QWidget* w : fields)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    QTest::keyClicks(d.Text1[0], QStringLiteral("4"));
    for (QWidget* w : fields)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    QTest::keyClick(d.Text1[0], Qt::Key_Backspace);
    for (QWidget* w : fields)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(v.text("Combo1_1"), QStringLiteral("25KHz"));
}

// The default offset of a new channel depends on the selected build. It is 0.00 by default and
// 600.00 for the VHF variant, once the variant's startup data is reloaded.
TEST_F(ChannelShowTest, TheNewChannelOffsetIsTheBuildsOwn)
{
    CurrentChannelNo = 9;
    EXPECT_EQ(FormView(std::make_unique<FrmCHEdit>().get()).text("Text1_1"), QStringLiteral("0.00"));
    SelectVariant(VhfVariant());
    FreshStartupData();
    CurrentChannelNo = 9;
    EXPECT_EQ(FormView(std::make_unique<FrmCHEdit>().get()).text("Text1_1"), QStringLiteral("600.00"));
}

// The VFO gets its own caption and disables scan add, PTT-ID decode and the PTT-ID code, while
// Check1 stays usable. Channel 7 is opened afterwards to show the normal caption and an enabled
// scan add for contrast.
TEST_F(ChannelShowTest, TheVfoHasItsCaptionAndNoScanAddPttIdDecodeOrCode)
{
    CurrentChannelNo = VfoChannelNo;
    FrmCHEdit d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Channel Edit--- CH VFO"));
    EXPECT_FALSE(d.Text1[0]->text().isEmpty());
    EXPECT_FALSE(d.Check6->isEnabled());
    EXPECT_FALSE(d.Check7->isEnabled());
    EXPECT_FALSE(d.Text2->isEnabled());
    EXPECT_TRUE(d.Check1->isEnabled());
    auto ch = open(7);
    EXPECT_EQ(ch->windowTitle(), QStringLiteral("Channel Edit--- CH 7"));
    EXPECT_TRUE(ch->Check6->isEnabled());
}

// Loading replays the dialog's exclusion rules, so a record holding both sides of a rule is shown
// with one side cleared. With DTMF PTT-ID 2 and 5-tone PTT-ID 1, DTMF shows index 0. With both
// reverse and talk-around set, only talk-around stays checked.
TEST_F(ChannelShowTest, LoadingRunsTheChangeRulesInItsOrder)
{
    {
        auto d = open(7, [](ChannelRecord& c) { c.DtmfPttId = 2; c.FiveTonePttId = 1; });
        EXPECT_EQ(d->Combo1[7]->currentIndex(), 0);
        EXPECT_EQ(d->Combo1[8]->currentIndex(), 1);
    }
    {
        auto d = open(8, [](ChannelRecord& c) { c.Reverse = 1; c.TalkAround = 1; });
        EXPECT_FALSE(d->Check4[0]->isChecked());
        EXPECT_TRUE(d->Check4[1]->isChecked());
    }
    {
        // Only a reversed channel's row-2 tone allows the tone mode; the mode
        // is looked up before reverse is checked, so the first mode shows.
        auto d = open(9, [](ChannelRecord& c) { c.Reverse = 1; c.ToneType2 = 1; c.SquelchMode = 1; });
        EXPECT_TRUE(d->Check4[0]->isChecked());
        EXPECT_EQ(d->Combo1[9]->currentText(), QStringLiteral("Carrier"));
        EXPECT_EQ(FormView(d.get()).items("Combo1_9"), (QStringList{"Carrier", "CTCSS/DCS"}));
    }
    {
        // With the feature flags clear the signalling list offers none, but
        // the stored code list is still shown and loaded.
        for (auto& e : RadioData.Signalling.TwoTone.Entries)
            e.EmptyFlag = 1;
        // Only 2-tone entries 3 and 6 are left in use, so the code list should hold exactly those
        // two.
        RadioData.Signalling.TwoTone.Entries[3].EmptyFlag = 0;
        RadioData.Signalling.TwoTone.Entries[6].EmptyFlag = 0;
        // The stored 2-tone code 6 is an entry in use, so it stays selected even though the
        // signalling type falls back to "None".
        auto d = open(10, [](ChannelRecord& c) { c.SignallingType = 2; c.TwoToneCodeNo = 6; });
        EXPECT_EQ(FormView(d.get()).items("Combo1_4"), QStringList{"None"});
        EXPECT_EQ(d->Combo1[4]->currentText(), QStringLiteral("None"));
        EXPECT_FALSE(d->Combo4[1]->isHidden());
        EXPECT_EQ(d->Combo4[1]->currentText(), QStringLiteral("6"));
        EXPECT_EQ(FormView(d.get()).items("Combo4_1"), (QStringList{"3", "6"}));
    }
}

// With the first three feature flags set, all four signalling types are offered. Only 2-tone entry
// 4 is in use, so a stored code 9 shows entry 4. Once no entry is in use, the list is empty with
// no selection. Switching signalling to DTMF then hides the 2-tone list and shows the DTMF list at
// its first item.
TEST_F(ChannelShowTest, CodeListsOfSignallingShowUsedEntriesOrNothing)
{
    FeatureFlags = {1, 1, 1, 0};
    for (auto& e : RadioData.Signalling.TwoTone.Entries)
        e.EmptyFlag = 1;
    RadioData.Signalling.TwoTone.Entries[4].EmptyFlag = 0;
    {
        auto d = open(7, [](ChannelRecord& c) { c.SignallingType = 2; c.TwoToneCodeNo = 9; });
        EXPECT_EQ(FormView(d.get()).items("Combo1_4"), (QStringList{"None", "DTMF", "2Tone", "5Tone"}));
        EXPECT_EQ(d->Combo1[4]->currentText(), QStringLiteral("2Tone"));
        EXPECT_EQ(d->Combo4[1]->currentText(), QStringLiteral("4"));  // the entry is gone: the first used
    }
    RadioData.Signalling.TwoTone.Entries[4].EmptyFlag = 1;
    auto d = open(7, [](ChannelRecord& c) { c.SignallingType = 2; c.TwoToneCodeNo = 4; });
    EXPECT_EQ(d->Combo4[1]->count(), 0);
    EXPECT_EQ(d->Combo4[1]->currentIndex(), -1);
    d->Combo1[4]->setCurrentIndex(1);  // DTMF
    EXPECT_TRUE(d->Combo4[1]->isHidden());
    EXPECT_FALSE(d->Combo4[0]->isHidden());
    EXPECT_EQ(d->Combo4[0]->currentText(), QStringLiteral("M1"));
}

// One squelch row: the item indexes for tone rows 1 and 2 (0 none, 1 CTCSS, 2 DCS), the reverse
// check, the signalling index, and the receive squelch modes that should be offered.
struct SquelchCase {
    int tone1, tone2;
    bool reverse;
    int signalling;  // list index of Combo1(4)
    QStringList offered;
};

// The receive squelch list follows the deciding tone row: row 1 normally, row 2 when reverse is
// checked. A tone there adds "CTCSS/DCS", and any signalling adds "Signalling". Only tone plus
// signalling together offer all five modes. The other squelch list (Combo1_11) always offers all
// five.
TEST_F(ChannelShowTest, SquelchModesFollowTheDecidingToneRowAndSignalling)
{
    FeatureFlags = {0, 0, 1, 0};
    const QStringList all{"Carrier", "CTCSS/DCS", "Signalling", "Tone and Signalling", "Tone or Signalling"};
    const SquelchCase cases[] = {
        {0, 0, false, 0, {"Carrier"}},
        {1, 0, false, 0, {"Carrier", "CTCSS/DCS"}},
        {2, 0, false, 0, {"Carrier", "CTCSS/DCS"}},
        {0, 1, false, 0, {"Carrier"}},
        {0, 1, true, 0, {"Carrier", "CTCSS/DCS"}},
        {1, 0, true, 0, {"Carrier"}},
        {0, 0, false, 1, {"Carrier", "Signalling"}},
        {1, 0, false, 1, all},
    };
    // Each row uses a fresh dialog. Tone rows and signalling are set before reverse, so the list
    // shown is the one recomputed last.
    for (const SquelchCase& sc : cases) {
        auto d = open(7);
        d->Combo1[5]->setCurrentIndex(sc.tone1);
        d->Combo1[10]->setCurrentIndex(sc.tone2);
        d->Combo1[4]->setCurrentIndex(sc.signalling);
        d->Check4[0]->setChecked(sc.reverse);
        EXPECT_EQ(FormView(d.get()).items("Combo1_9"), sc.offered)
            << sc.tone1 << sc.tone2 << sc.reverse << sc.signalling;
        EXPECT_EQ(FormView(d.get()).items("Combo1_11"), all);
    }
    // A chosen mode stays while it is offered and falls back to the first.
    auto d = open(7);
    // Picking "CTCSS/DCS" needs a tone in row 1 first. Moving row 1 from CTCSS to DCS keeps the
    // mode, because it is still offered. Clearing the tone drops the mode back to "Carrier".
    d->Combo1[5]->setCurrentIndex(1);
    d->Combo1[9]->setCurrentIndex(1);
    d->Combo1[5]->setCurrentIndex(2);
    EXPECT_EQ(d->Combo1[9]->currentText(), QStringLiteral("CTCSS/DCS"));
    d->Combo1[5]->setCurrentIndex(0);
    EXPECT_EQ(d->Combo1[9]->currentText(), QStringLiteral("Carrier"));
}

// Choosing a tone type shows only its own code list, at the first item: "62.5" for CTCSS, "000"
// for DCS. Choosing DCS also shows the invert box, enabled and unchecked, even though it was
// disabled and the stored invert was 1. Choosing none hides all three controls.
TEST_F(ChannelShowTest, ToneTypeChoicesShowTheirCodeListAtItsFirstItem)
{
    auto d = open(7, [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 40; c.DcsInvert1 = 1; });
    d->Check2[0]->setEnabled(false);
    d->Combo1[5]->setCurrentIndex(1);  // CTCSS
    EXPECT_FALSE(d->Combo3[0]->isHidden());
    EXPECT_TRUE(d->Combo3[2]->isHidden());
    EXPECT_TRUE(d->Check2[0]->isHidden());
    EXPECT_EQ(d->Combo3[0]->currentText(), QStringLiteral("62.5"));
    d->Combo1[5]->setCurrentIndex(2);  // DCS
    EXPECT_TRUE(d->Combo3[0]->isHidden());
    EXPECT_FALSE(d->Combo3[2]->isHidden());
    EXPECT_EQ(d->Combo3[2]->currentText(), QStringLiteral("000"));
    EXPECT_FALSE(d->Check2[0]->isHidden());
    EXPECT_TRUE(d->Check2[0]->isEnabled());
    EXPECT_FALSE(d->Check2[0]->isChecked());
    d->Combo1[5]->setCurrentIndex(0);
    EXPECT_TRUE(d->Combo3[0]->isHidden());
    EXPECT_TRUE(d->Combo3[2]->isHidden());
    EXPECT_TRUE(d->Check2[0]->isHidden());
    // Row 2 the same.
    d->Combo1[10]->setCurrentIndex(2);
    EXPECT_FALSE(d->Combo3[3]->isHidden());
    EXPECT_FALSE(d->Check2[1]->isHidden());
}

// Checking talk-around unchecks reverse, and checking reverse unchecks talk-around. Choosing DTMF
// PTT-ID 3 resets 5-tone PTT-ID to 0, and choosing 5-tone PTT-ID 1 resets DTMF to 0. Both PTT-ID
// lists stay visible with these feature flags.
TEST_F(ChannelShowTest, ReverseAndTalkAroundAndThePttIdModesExcludeEachOther)
{
    FeatureFlags = {1, 0, 1, 0};
    auto d = open(7);
    d->Check4[0]->setChecked(true);
    d->Check4[1]->setChecked(true);
    EXPECT_FALSE(d->Check4[0]->isChecked());
    d->Check4[0]->setChecked(true);
    EXPECT_FALSE(d->Check4[1]->isChecked());
    d->Combo1[8]->setCurrentIndex(2);
    d->Combo1[7]->setCurrentIndex(3);
    EXPECT_EQ(d->Combo1[8]->currentIndex(), 0);
    d->Combo1[8]->setCurrentIndex(1);
    EXPECT_EQ(d->Combo1[7]->currentIndex(), 0);
    EXPECT_FALSE(d->Combo1[7]->isHidden());
    EXPECT_FALSE(d->Combo1[8]->isHidden());
}

// The offset is snapped only when the box loses focus, so the dialog must be shown and active for
// focus changes to happen. Moving focus to the receive box triggers the snap.
TEST_F(ChannelShowTest, OffsetBoxSnapsToTheStepWhenLeft)
{
    auto d = open(7);
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const struct { const char* typed; const char* shown; } cases[] = {
        {"12.3", "12.50"}, {"40000", "37987.50"}, {"6.24", "0.00"}, {".", "0"}};
    for (const auto& c : cases) {
        d->Text1[1]->setFocus();
        d->Text1[1]->clear();
        QTest::keyClicks(d->Text1[1], QLatin1String(c.typed));
        d->Text1[0]->setFocus();
        EXPECT_EQ(d->Text1[1]->text(), QLatin1String(c.shown)) << c.typed;
    }
}

// The controls the printed report reads, with their language keys.
struct KeyedCaption {
    const char* control;
    int key;
    int key2;  // a second text after a blank, or 0
};

// Builds the dialog without showing it, as the printed report does, once per language. It must
// stay invisible, take no focus and raise no message. Its captions and lists must still be filled
// in from the language texts.
TEST_F(ChannelShowTest, HiddenLoadGivesTheReportItsCaptionsAndListsInBothLanguages)
{
    const KeyedCaption captions[] = {
        {"Label1_0", 1101, 0}, {"Label1_1", 1102, 0}, {"Label1_2", 1103, 0}, {"Label1_3", 1140, 0},
        {"Label2_0", 1141, 0}, {"Label2_1", 1106, 0}, {"Label2_2", 1109, 0}, {"Label2_3", 1114, 0},
        {"Label2_4", 1110, 0}, {"Label2_5", 1107, 1112}, {"Label2_6", 1742, 0}, {"Label2_7", 1743, 0},
        {"Label2_8", 1744, 0}, {"Label2_9", 1745, 0}, {"Label2_10", 1107, 1113}, {"Label2_12", 1116, 0},
        {"Label2_13", 1717, 0}, {"Label2_14", 1142, 0}, {"Check1", 1105, 0}, {"Check2_0", 1301, 0},
        {"Check2_1", 1301, 0}, {"Check4_0", 1207, 0}, {"Check4_1", 1114, 0}, {"Check5", 1746, 0},
        {"Check6", 1111, 0}, {"CommandOK", 101, 0}, {"CommandCancel", 102, 0}};
    // The first four labels are compared with literal texts, so a wrong key would be caught even
    // where GetLangText itself is what the other checks use.
    const QString english[] = {"RX Freq", "Offset", "Name", "TX Freq"};
    const QString chinese[] = {"接收频率", "频差", "信道名称", "发射频率"};
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        CurrentChannelNo = 0;
        FrmCHEdit d;
        FormView v(&d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.text(QStringLiteral("Label1_%1").arg(i)), lang == 1 ? english[i] : chinese[i]);
        for (const KeyedCaption& c : captions) {
            QString expected = GetLangText(c.key);
            if (c.key2)
                expected += QLatin1Char(' ') + GetLangText(c.key2);
            // A key with empty text would let an empty caption match trivially, so every key used
            // must have text in both languages.
            EXPECT_FALSE(GetLangText(c.key).isEmpty()) << c.key << " in " << lang;
            EXPECT_EQ(v.text(QLatin1String(c.control)), expected) << c.control;
        }
        const QString off = GetLangText(1755);
        EXPECT_EQ(v.items("Combo2"), (QStringList{GetLangText(1210), "-", "+"}));
        // The call tone list is one built-in text followed by 1 to 5. The roger list must offer
        // the same six items, which is why RogerPattern 200 shows "Off" above.
        EXPECT_EQ(v.items("Combo1_0"), (QStringList{GetBuiltinText(29200), "1", "2", "3", "4", "5"}));
        EXPECT_EQ(v.items("Combo1_14"), v.items("Combo1_0"));
        EXPECT_EQ(v.items("Combo1_1"), (QStringList{"12.5KHz", "20KHz", "25KHz"}));
        EXPECT_EQ(v.items("Combo1_2"), (QStringList{GetLangText(1205), GetLangText(1221), GetLangText(1204)}));
        EXPECT_EQ(v.items("Combo1_6"), (QStringList{off, GetLangText(1756)}));
        const QStringList ptt{off, GetLangText(1765), GetLangText(1766), GetLangText(1767)};
        EXPECT_EQ(v.items("Combo1_7"), ptt);
        EXPECT_EQ(v.items("Combo1_8"), ptt);
        QStringList squelch;
        for (int k = 1784; k <= 1788; ++k)
            squelch << GetLangText(k);
        EXPECT_EQ(v.items("Combo1_11"), squelch);
        EXPECT_EQ(v.items("Combo1_13"), (QStringList{off, "Repeater", "Busy"}));
        // The sizes agree with the show test: 10 display items, 51 CTCSS items (index 50 is the
        // last), and 512 DCS items (code 511 shows "777", the last).
        EXPECT_EQ(v.items("Combo1_12").size(), 10);
        EXPECT_EQ(v.items("Combo3_0").size(), 51);
        EXPECT_EQ(v.items("Combo3_2").size(), 512);
        EXPECT_EQ(v.items("Combo3_3").last(), QStringLiteral("777"));
        EXPECT_EQ(v.items("Combo4_0").size(), 16);
        EXPECT_TRUE(v.text("Text1_0").isEmpty());
        for (const QString& item : v.items("Combo1_12") + squelch + ptt)
            EXPECT_FALSE(item.isEmpty()) << lang;
        EXPECT_TRUE(Script().shown.isEmpty());
    }
}

namespace {

// The ink a character leaves in a box: how much darker the box gets.
int Ink(QLineEdit* box, const QString& ch)
{
    // Draws `text` into the box, grabs the rendered pixels and adds up 255 minus each pixel's grey
    // level, so darker pixels count more.
    auto darkness = [box](const QString& text) {
        box->setText(text);
        const QImage image = box->grab().toImage();
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += 255 - qGray(image.pixel(x, y));
        return sum;
    };
    // Subtracting the empty box's darkness cancels the frame and background, leaving only the ink
    // of the glyph.
    const qint64 empty = darkness(QString());
    return int(darkness(ch) - empty);
}

}  // namespace

// Every one-character box (seven name boxes in the channel dialog, eight in the option dialog)
// must show W, M and 8 whole. Each glyph's ink is compared with the ink of the same glyph in a
// 200-pixel-wide box of the same font and height, allowing 1/200 of it; a whole of 4000 allows 20.
// A clipped glyph leaves less ink and fails.
TEST_F(ChannelShowTest, OneCharacterBoxesShowEveryCharacterWhole)
{
    CurrentChannelNo = 1;
    FrmCHEdit channel;
    FrmOption options;
    QList<QLineEdit*> boxes;
    for (int k = 2; k <= 8; ++k)
        boxes << channel.Text1[size_t(k)];
    for (int i = 0; i < 8; ++i)
        boxes << options.Text1[size_t(i)];
    QLineEdit wide;
    wide.setFont(channel.Text1[2]->font());
    wide.resize(200, channel.Text1[2]->height());
    for (const QString& ch : {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("8")}) {
        const int whole = Ink(&wide, ch);
        // Without this, a font that draws nothing would give 0 against 0 and pass every box.
        ASSERT_GT(whole, 0) << ch.toStdString() << " leaves no ink even in a wide box";
        for (QLineEdit* box : boxes)
            EXPECT_NEAR(Ink(box, ch), whole, whole / 200)
                << ch.toStdString() << " in " << box->objectName().toStdString();
    }
}
