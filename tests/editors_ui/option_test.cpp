// The function options dialog: what loading shows, the live writes into the
// edit copy, the dependency rules, OK and Cancel, the password digits and
// the hidden load the printed report uses.
#include "data/recordio.h"
#include "data/ui/formview.h"
#include "data/ui/twips.h"
#include "editorfixture.h"
#include "editors/frmoption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace {

// Returns a reference to the stored options inside RadioData. Writing through it changes what the
// next FrmOption loads, and OK writes back into the same place.
OptionRecord& Options()
{
    return RadioData.Signalling.Options;
}

// Compares whole records byte for byte, so fields without any control are checked as well.
QByteArray Bytes(const OptionRecord& o)
{
    return RecordToBytes(o);
}

class OptionTest : public EditorTest {};

// `edit` changes the stored options before the dialog is built. `control` is an object name, and
// `shown` is the text that control must display.
struct OptionShownCase {
    const char* what;
    std::function<void(OptionRecord&)> edit;
    const char* control;
    const char* shown;
};

}  // namespace

// Four volume-style lists show "1" for their defaults. ToneBurstFreq 100 has no item, so Combo1_9
// shows its first item, 1750Hz, while 100 stays stored, even after OK.
TEST_F(OptionTest, DefaultOptionsShowTheirItemsAndKeepTheToneBurstWithoutItem)
{
    FrmOption d;
    FormView v(&d);
    for (const char* c : {"Combo1_5", "Combo1_7", "Combo1_11", "Combo1_12"})
        EXPECT_EQ(v.text(QLatin1String(c)), QStringLiteral("1")) << c;
    EXPECT_EQ(v.text("Combo1_23"), QStringLiteral("12.5K"));
    EXPECT_EQ(Options().ToneBurstFreq, 100);
    EXPECT_EQ(v.text("Combo1_9"), QStringLiteral("1750Hz"));
    EXPECT_EQ(v.text("Combo1_20"), QStringLiteral("100"));  // the FM VFO is always in use
    EXPECT_TRUE(d.OptionDialogReady());
    d.CommandOK->click();
    EXPECT_EQ(Options().ToneBurstFreq, 100);

    // The user picks the item shown: now it is stored.
    FrmOption again;
    // activated() is the user-pick signal. The list already shows item 0, so only this pick writes
    // 1750 into the edit copy.
    emit again.Combo1[9]->activated(0);
    EXPECT_EQ(OptionEditRecord.ToneBurstFreq, 1750);
}

TEST_F(OptionTest, StoredValuesShowTheirItemOrTheFirstAndStayUntilTheUserPicks)
{
    // Channels 5 and 9 are put in use so the 0-based indices 4 and 8 have items. Index 6 (channel
    // 7) is not in use and shows the first item, "1".
    PutChannel(5);
    PutChannel(9);
    const OptionShownCase cases[] = {
        {"index last", [](OptionRecord& o) { o.TimeOutTimer = 30; }, "Combo1_2", "30 Min"},
        {"index beyond", [](OptionRecord& o) { o.TimeOutTimer = 31; }, "Combo1_2", "Off"},
        {"index negative", [](OptionRecord& o) { o.KeyTone = -1; }, "Combo1_1", "Off"},
        {"number last", [](OptionRecord& o) { o.SpeakerVolume = 36; }, "Combo1_5", "36"},
        {"number beyond", [](OptionRecord& o) { o.SpeakerVolume = 37; }, "Combo1_5", "1"},
        {"number 0", [](OptionRecord& o) { o.MicVolume = 0; }, "Combo1_11", "1"},
        {"power-off 30", [](OptionRecord& o) { o.AutoPowerOff = 30; }, "Combo1_3", "30 Min"},
        {"power-off without item", [](OptionRecord& o) { o.AutoPowerOff = 45; }, "Combo1_3", "Off"},
        {"tone burst 2100", [](OptionRecord& o) { o.ToneBurstFreq = 2100; }, "Combo1_9", "2100Hz"},
        {"tone burst 1000", [](OptionRecord& o) { o.ToneBurstFreq = 1000; }, "Combo1_9", "1000Hz"},
        {"memory channel 5", [](OptionRecord& o) { o.MemoryChannelIndex = 4; }, "Combo1_19", "5"},
        {"memory channel not in use", [](OptionRecord& o) { o.MemoryChannelIndex = 6; }, "Combo1_19", "1"},
        {"group 3 channel 9", [](OptionRecord& o) { o.Group3ChannelIndex = 8; }, "Combo1_17", "9"},
        {"frequency step last", [](OptionRecord& o) { o.FreqStep = 8; }, "Combo1_23", "50K"},
        {"backlight beyond", [](OptionRecord& o) { o.BacklightLevel = 4; }, "Combo1_27", "Off"},
        {"tail mode last", [](OptionRecord& o) { o.TailEliminationMode = 4; }, "Combo1_14", "55Hz Tone"},
        {"FM preset beyond", [](OptionRecord& o) { o.FmMemoryChannelIndex = 150; }, "Combo1_20", "100"},
    };
    // InitOptionDefaults resets the options for each case. Worked case: SpeakerVolume 37 shows
    // "1", yet after OK the stored record still holds 37.
    for (const OptionShownCase& sc : cases) {
        InitOptionDefaults();
        sc.edit(Options());
        const QByteArray before = Bytes(Options());
        FrmOption d;
        EXPECT_EQ(FormView(&d).text(QLatin1String(sc.control)), QString::fromUtf8(sc.shown)) << sc.what;
        // Showing writes nothing back: OK keeps every value without an item
        // (the NUL-padded password and message come back as blanks).
        EXPECT_EQ(Bytes(OptionEditRecord).left(32), before.left(32)) << sc.what;
        d.CommandOK->click();
        OptionRecord expected;
        RecordFromBytes(before, expected);
        expected.PowerOnPassword = "     ";
        expected.PowerOnMessage = "        ";
        EXPECT_EQ(Bytes(Options()), Bytes(expected)) << sc.what;
    }
}

// One pick case: `item` is the list index picked in Combo1[combo], and `stored` is the value the
// field must then hold. The two differ where the list is not 0-based, for example combo 5 item 35
// stores 36 and combo 3 item 2 stores 30.
struct PickCase {
    int combo;
    int item;
    std::function<int(const OptionRecord&)> field;
    int stored;
};

TEST_F(OptionTest, EachChoiceWritesTheEditCopyAtOnceAndOkStoresIt)
{
    PutChannel(5);
    FmChannelRecord& preset = RadioData.FmChannelTable[4];
    preset.FmChannelNo = 5;
    preset.FmChannelUsed = 1;
    const PickCase cases[] = {
        {0, 2, [](const OptionRecord& o) { return o.RadioDisplayMode; }, 2},
        {2, 12, [](const OptionRecord& o) { return o.TimeOutTimer; }, 12},
        {3, 2, [](const OptionRecord& o) { return o.AutoPowerOff; }, 30},
        {3, 0, [](const OptionRecord& o) { return o.AutoPowerOff; }, 0},
        {5, 35, [](const OptionRecord& o) { return o.SpeakerVolume; }, 36},
        {7, 29, [](const OptionRecord& o) { return o.Contrast; }, 30},
        {9, 1, [](const OptionRecord& o) { return o.ToneBurstFreq; }, 2100},
        {9, 3, [](const OptionRecord& o) { return o.ToneBurstFreq; }, 1450},
        {11, 15, [](const OptionRecord& o) { return o.MicVolume; }, 16},
        {12, 4, [](const OptionRecord& o) { return o.EarphoneVolume; }, 5},
        {16, 1, [](const OptionRecord& o) { return o.Group2ChannelIndex; }, 4},
        {19, 1, [](const OptionRecord& o) { return o.MemoryChannelIndex; }, 4},
        {20, 1, [](const OptionRecord& o) { return o.FmMemoryChannelIndex; }, 99},
        {21, 1, [](const OptionRecord& o) { return o.VfoMemoryMode; }, 1},
        {23, 0, [](const OptionRecord& o) { return o.FreqStep; }, 0},
        {24, 1, [](const OptionRecord& o) { return o.FmRadioOn; }, 1},
        {27, 3, [](const OptionRecord& o) { return o.BacklightLevel; }, 3},
    };
    // setCurrentIndex writes the edit copy at once while the stored options stay byte-identical,
    // and the value reaches them only when OK is clicked.
    for (const PickCase& pc : cases) {
        InitOptionDefaults();
        const OptionRecord before = Options();
        FrmOption d;
        d.Combo1[size_t(pc.combo)]->setCurrentIndex(pc.item);
        EXPECT_EQ(pc.field(OptionEditRecord), pc.stored) << pc.combo;
        EXPECT_EQ(Bytes(Options()), Bytes(before)) << pc.combo;
        d.CommandOK->click();
        EXPECT_EQ(pc.field(Options()), pc.stored) << pc.combo;
    }
}

// Only 1 shows as ticked, so 2 and -1 appear unticked. Check1_4 and Check1_5 are never touched, so
// OK keeps 2 and -1. Unticking Check1_3 stores 0, and ticking Check1_6 writes 1 into the edit copy
// straight away.
TEST_F(OptionTest, CheckBoxesShowOnlyOneAsTickedAndKeepOtherValuesUntilClicked)
{
    Options().ChannelMenuLock = 1;
    Options().ChannelAutoSave = 2;
    Options().FunctionSetLock = -1;
    FrmOption d;
    EXPECT_EQ(FormView(&d).value("Check1_3"), 1);
    EXPECT_EQ(FormView(&d).value("Check1_4"), 0);
    EXPECT_EQ(FormView(&d).value("Check1_5"), 0);
    d.Check1[6]->setChecked(true);
    EXPECT_EQ(OptionEditRecord.InitOperationLock, 1);
    d.Check1[3]->setChecked(false);
    d.CommandOK->click();
    EXPECT_EQ(Options().ChannelMenuLock, 0);
    EXPECT_EQ(Options().ChannelAutoSave, 2);
    EXPECT_EQ(Options().FunctionSetLock, -1);
    EXPECT_EQ(Options().InitOperationLock, 1);
}

// In mode 1 the second list Combo1[18] is shown and Combo1[21] is disabled. Combo1[0] shrinks so
// that it, a 50-twip gap and Combo1[18] together span Combo1[21]'s width, with both right edges
// aligned.
TEST_F(OptionTest, DisplayModeOneShowsTheSecondChoiceAndOtherModesClearIt)
{
    Options().RadioDisplayMode = 1;
    Options().DisplaySubMode = 1;
    {
        FrmOption d;
        EXPECT_FALSE(d.Combo1[18]->isHidden());
        EXPECT_EQ(d.Combo1[18]->currentIndex(), 1);
        EXPECT_FALSE(d.Combo1[21]->isEnabled());
        EXPECT_EQ(d.Combo1[0]->width(), d.Combo1[21]->width() - d.Combo1[18]->width() - TwipsToPixels(50));
        EXPECT_EQ(d.Combo1[18]->geometry().right(), d.Combo1[21]->geometry().right());
        // Picking mode 2 hides the second list, enables Combo1[21] again, restores the full width
        // and clears DisplaySubMode in the edit copy.
        d.Combo1[0]->setCurrentIndex(2);
        EXPECT_TRUE(d.Combo1[18]->isHidden());
        EXPECT_TRUE(d.Combo1[21]->isEnabled());
        EXPECT_EQ(d.Combo1[0]->width(), d.Combo1[21]->width());
        EXPECT_EQ(OptionEditRecord.DisplaySubMode, 0);
        EXPECT_EQ(OptionEditRecord.RadioDisplayMode, 2);
    }
    // Mode 0 with a second choice stored: hidden at its first item, kept.
    Options().RadioDisplayMode = 0;
    // Mode 0 hides the second list and shows its first item, but OK still stores the sub-mode 1
    // that was there.
    FrmOption d;
    EXPECT_TRUE(d.Combo1[18]->isHidden());
    EXPECT_EQ(d.Combo1[18]->currentIndex(), 0);
    d.CommandOK->click();
    EXPECT_EQ(Options().DisplaySubMode, 1);

    // The user's change from mode 0 to 2 clears the hidden second choice,
    // although it already shows its first item.
    FrmOption changed;
    // The list already shows index 0, so no index change of its own clears the value. The clearing
    // comes from the user's change of display mode.
    ASSERT_EQ(changed.Combo1[18]->currentIndex(), 0);
    changed.Combo1[0]->setCurrentIndex(2);
    EXPECT_EQ(OptionEditRecord.DisplaySubMode, 0);
    EXPECT_EQ(OptionEditRecord.RadioDisplayMode, 2);
}

TEST_F(OptionTest, TheFmRadioChoiceEnablesItsThreeLists)
{
    // With the FM radio off, Combo1[20], [25] and [26] start disabled; picking item 1 of
    // Combo1[24] enables all three.
    Options().FmRadioOn = 0;
    FrmOption d;
    for (int i : {20, 25, 26})
        EXPECT_FALSE(d.Combo1[size_t(i)]->isEnabled()) << i;
    d.Combo1[24]->setCurrentIndex(1);
    for (int i : {20, 25, 26})
        EXPECT_TRUE(d.Combo1[size_t(i)]->isEnabled()) << i;
    Options().FmRadioOn = 5;  // no item: the first shows, and the lists stay as they were
    FrmOption other;
    EXPECT_EQ(other.Combo1[24]->currentIndex(), 0);
}

TEST_F(OptionTest, ThePowerOnMessageAndPasswordAreRewrittenOnOkOnly)
{
    Options().PowerOnMessage = "HI 1";
    Options().PowerOnPassword = "81";
    Options().PowerOnPasswordOn = 1;
    FrmOption d;
    // "HI 1" fills one character per box, and the blank third character shows as an empty box.
    const char* boxes[] = {"H", "I", "", "1", "", "", "", ""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.Text1[size_t(i)]->text(), QLatin1String(boxes[i])) << i;
    // The password box is enabled because PowerOnPasswordOn is 1. In these cases each picture
    // number is its digit plus one: 8 gives 9, 1 gives 2, and the third position, which has no
    // digit, reads as 8 and gives 9.
    EXPECT_EQ(d.Text2->text(), QStringLiteral("81"));
    EXPECT_TRUE(d.Text2->isEnabled());
    EXPECT_EQ(d.PictureImage(0), 9);
    EXPECT_EQ(d.PictureImage(1), 2);
    EXPECT_EQ(d.PictureImage(2), 9);
    // A box edit is not stored until OK, and the stored message is still "HI 1" padded to eight
    // characters.
    d.Text1[7]->setText("Z");
    EXPECT_EQ(Options().PowerOnMessage.text(), QStringLiteral("HI 1    "));
    // On OK the message is rebuilt from all eight boxes, and the password "81" comes back as "18"
    // padded with blanks to five characters.
    d.CommandOK->click();
    EXPECT_EQ(Options().PowerOnMessage.text(), QStringLiteral("HI 1   Z"));
    EXPECT_EQ(Options().PowerOnPassword.text(), QStringLiteral("18   "));
}

TEST_F(OptionTest, CancelAfterChangesLeavesTheOptionsExactlyAsBefore)
{
    // Changes to lists, a check box and a message box are all dropped by Cancel, and the stored
    // bytes stay exactly as they were.
    const QByteArray before = Bytes(Options());
    FrmOption d;
    d.Combo1[0]->setCurrentIndex(1);
    d.Combo1[5]->setCurrentIndex(10);
    d.Check1[4]->setChecked(true);
    d.Text1[0]->setText("Q");
    d.CommandCancel->click();
    EXPECT_EQ(Bytes(Options()), before);
}

TEST_F(OptionTest, PasswordDigitHelpers)
{
    // PackDigitString puts the other digits first, in order, and the given digit after them: "818"
    // becomes "188". Empty input stays empty.
    EXPECT_EQ(FrmOption::PackDigitString("818", QLatin1Char('8')), QStringLiteral("188"));
    EXPECT_EQ(FrmOption::PackDigitString("", QLatin1Char('8')), QString());
    // ReplaceDigitAt: a position past the end appends the digit ("12" with 3 at 5 gives "123");
    // writing 8 deletes that position ("123" gives "13"); 8 past the end changes nothing; position
    // 0 replaces the first digit.
    EXPECT_EQ(FrmOption::ReplaceDigitAt("12", 5, 3, 8), QStringLiteral("123"));
    EXPECT_EQ(FrmOption::ReplaceDigitAt("123", 1, 8, 8), QStringLiteral("13"));
    EXPECT_EQ(FrmOption::ReplaceDigitAt("12", 2, 8, 8), QStringLiteral("12"));
    EXPECT_EQ(FrmOption::ReplaceDigitAt("12", 0, 7, 8), QStringLiteral("72"));
    // GetDigitAt returns 8 for a position past the end or for a character that is not a digit.
    EXPECT_EQ(FrmOption::GetDigitAt("5", 0), 5);
    EXPECT_EQ(FrmOption::GetDigitAt("5", 2), 8);
    EXPECT_EQ(FrmOption::GetDigitAt("x", 0), 8);
}

TEST_F(OptionTest, APictureClickAsksTheKeyPickerForItsDigit)
{
    int primedWith = -1;
    // The dialog calls the installed picker with the digit currently at the clicked position and
    // stores the digit it returns.
    FrmOption::SetKeyPicker([&](QWidget*, int primed) {
        primedWith = primed;
        return 4;
    });
    Options().PowerOnPassword = "12";
    FrmOption d;
    // With password "12", picture 1 primes 2, the picker returns 4, and the text becomes "14" with
    // picture number 5. Picture 2 is past the end, so it primes 8 and the 4 is appended, giving
    // "144".
    d.Picture1_Click(1);
    EXPECT_EQ(primedWith, 2);
    EXPECT_EQ(d.Text2->text(), QStringLiteral("14"));
    EXPECT_EQ(d.PictureImage(1), 5);
    d.Picture1_Click(2);
    EXPECT_EQ(primedWith, 8);
    EXPECT_EQ(d.Text2->text(), QStringLiteral("144"));
    // Removes the lambda, which refers to the local `primedWith`, so later tests do not reach it.
    FrmOption::SetKeyPicker(nullptr);
}

TEST_F(OptionTest, HiddenLoadGivesTheReportItsCaptionsListsAndValuesInBothLanguages)
{
    // Both group indices are 0, so Combo1_16 and Combo1_17 show "1".
    Options().Group2ChannelIndex = 0;
    Options().Group3ChannelIndex = 0;
    const QString english[] = {"Function Options", "Display Mode", "Power-on Message", "Channel Menu Locked"};
    const QString chinese[] = {"功能设置", "显示模式", "开机信息", "禁止信道菜单"};
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        const QByteArray before = Bytes(Options());
        // The dialog is built but never shown: no focus widget exists, yet every caption, list and
        // value is loaded for the report.
        auto d = std::make_unique<FrmOption>();
        FormView v(d.get());
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        const QString* want = lang == 1 ? english : chinese;
        EXPECT_EQ(v.caption(), want[0]);
        EXPECT_EQ(v.text("Label1_0"), want[1]);
        EXPECT_EQ(v.text("Label2"), want[2]);
        EXPECT_EQ(v.text("Check1_3"), want[3]);
        // Labels 0..28, check boxes 0..9 and frames 0..6 take their captions from language texts
        // 5100+i, 5200+j and 5400+k, and each of those texts is checked to be non-empty first.
        for (int i = 0; i <= 28; ++i) {
            EXPECT_FALSE(GetLangText(5100 + i).isEmpty()) << i;
            EXPECT_EQ(v.text(QStringLiteral("Label1_%1").arg(i)), GetLangText(5100 + i)) << i;
        }
        for (int j = 0; j <= 9; ++j) {
            EXPECT_FALSE(GetLangText(5200 + j).isEmpty()) << j;
            EXPECT_EQ(v.text(QStringLiteral("Check1_%1").arg(j)), GetLangText(5200 + j)) << j;
        }
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(v.text(QStringLiteral("Frame3_%1").arg(k)), GetLangText(5400 + k)) << k;
        EXPECT_TRUE(v.isHidden("Check1_1"));
        EXPECT_TRUE(v.isHidden("Check1_2"));
        EXPECT_TRUE(v.isHidden("Frame2"));
        EXPECT_EQ(v.value("Check1_1"), 0);
        EXPECT_EQ(v.value("Check1_2"), 0);
        EXPECT_EQ(v.text("Combo1_16"), QStringLiteral("1"));
        EXPECT_EQ(v.text("Combo1_17"), QStringLiteral("1"));
        EXPECT_TRUE(v.isHidden("Combo1_18"));
        EXPECT_EQ(v.items("Combo1_0"), (QStringList{GetLangText(5300), GetLangText(5301), GetLangText(5302)}));
        // The timer list has 31 items, 0 to 30. Item 5 reads "5 " followed by language text 5306.
        EXPECT_EQ(v.items("Combo1_2").size(), 31);
        EXPECT_EQ(v.items("Combo1_2").at(5), QStringLiteral("5 ") + GetLangText(5306));
        EXPECT_EQ(v.items("Combo1_3").at(1), QStringLiteral("10 ") + GetLangText(5336));
        for (int i = 0; i <= 27; ++i) {
            const QString name = QStringLiteral("Combo1_%1").arg(i);
            EXPECT_EQ(v.text(name).isEmpty(), i == 15) << i << " in " << lang;  // group 1 has no field
            for (const QString& item : v.items(name))
                EXPECT_FALSE(item.isEmpty()) << i << " in " << lang;
        }
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(v.text(QStringLiteral("Text1_%1").arg(i)), QString());
        // The hidden load changes no stored byte. Once the dialog is destroyed, Script().shown,
        // cleared in SetUp, is still empty.
        EXPECT_EQ(Bytes(Options()), before);
        d.reset();
        EXPECT_TRUE(Script().shown.isEmpty());
    }
}

TEST_F(OptionTest, OkWithoutChangesKeepsEveryOptionHiddenOnesIncluded)
{
    // Channels 5 and 9 are in use so that MemoryChannelIndex 8 and Group2ChannelIndex 4 point at
    // channels that exist. Every field is set, including both reserved ones, and OK must return
    // the same bytes.
    PutChannel(5);
    PutChannel(9);
    OptionRecord& o = Options();
    o.KeyTone = 5;
    o.TimeOutTimer = 30;
    o.AutoPowerOff = 60;
    o.SquelchLevel = 9;
    o.SpeakerVolume = 36;
    o.PowerOnPasswordOn = 1;
    o.ScanMethod = 2;
    o.Contrast = 30;
    o.DisplayColor = 2;
    o.BacklightLevel = 3;
    o.ToneBurstFreq = 1450;
    o.RadioDisplayMode = 1;
    o.SquelchKeyFunction = 1;
    o.PowerOnMode = 1;
    o.MicVolume = 16;
    o.EarphoneVolume = 36;
    o.PowerOnPassword = "123";
    o.FmMonitor = 1;
    o.FreqStep = 8;
    o.TailEliminationFreq = 2;
    o.TailEliminationMode = 4;
    o.ChannelMenuLock = 1;
    o.DisplaySubMode = 1;
    o.ChannelAutoSave = 1;
    o.FunctionSetLock = 1;
    o.InitOperationLock = 1;
    o.MemoryChannelIndex = 8;
    o.Group2ChannelIndex = 4;
    o.Group3ChannelIndex = 0;
    o.OptionReserved1 = 77;
    o.FmRadioOn = 1;
    o.FmVfoMemory = 1;
    o.VfoMemoryMode = 1;
    o.FmMemoryChannelIndex = 99;
    o.OptionReserved2 = 88;
    o.PowerOnMessage = "ZR-512:A";
    const QByteArray before = Bytes(o);
    FrmOption d;
    EXPECT_EQ(d.Text2->text(), QStringLiteral("123"));
    EXPECT_TRUE(d.Text2->isEnabled());
    d.CommandOK->click();
    EXPECT_EQ(Bytes(Options()), before);
}
