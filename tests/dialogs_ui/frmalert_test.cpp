// The emergency alarm dialog: its load (also hidden, as the printed report
// loads it), the ID code lists, the enable rules, and what OK and Cancel
// store.
#include "dialogfixture.h"

#include "data/recordio.h"
#include "data/ui/formview.h"
#include "dialogs/frmalert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// Gives the alarm dialog's tests their own name; each test starts from DialogTest's fresh data,
// and English is restored after it.
class AlarmDialog : public DialogTest {};

// A reference into the global RadioData: tests write the record the dialog loads from and read
// back what OK stored in it.
AlertRecord& Alert()
{
    return RadioData.Signalling.Alert;
}

// Marks only the listed memories as used. Numbers are 1-based: every code's Length is cleared
// first, then memory m gets Codes[m-1] a three-digit text with Length 3. For example, {2, 5} fills
// Codes[1] and Codes[4], which the dialog lists as M2 and M5.
void UseDtmfMemories(std::initializer_list<int> memories)
{
    for (auto& c : RadioData.Signalling.Dtmf.Codes)
        c.Length = 0;
    for (int m : memories) {
        RadioData.Signalling.Dtmf.Codes[size_t(m - 1)].Text = "123";
        RadioData.Signalling.Dtmf.Codes[size_t(m - 1)].Length = 3;
    }
}

// Entry numbers here are 0-based and are listed as they are. Every entry is flagged empty
// (EmptyFlag 1), then the listed ones are cleared to 0, so {3, 7} makes the ID code list "3", "7".
void UseFiveToneEntries(std::initializer_list<int> entries)
{
    for (auto& e : RadioData.Signalling.FiveTone.Entries)
        e.EmptyFlag = 1;
    for (int k : entries)
        RadioData.Signalling.FiveTone.Entries[size_t(k)].EmptyFlag = 0;
}

}  // namespace

TEST_F(AlarmDialog, DefaultsShowTheFirstItemsAndOkStoresWhatIsShown)
{
    UseChannels({250, 17, 4});
    FrmAlert dlg;
    FormView view(&dlg);
    // The text each control shows for a default record. An empty text belongs to a list that holds
    // no items.
    const struct { const char* name; const char* text; } shown[] = {
        {"Combo1_0", "Siren Only"}, {"Combo1_1", "None"}, {"Combo1_2", ""}, {"Combo1_3", "1"},
        {"Combo1_4", "1"}, {"Combo1_5", "1"}, {"Combo1_6", "Assigned Channel"}, {"Combo1_7", ""},
        {"Combo1_8", "4"}, {"Combo1_9", "Continuous"}, {"Combo2_0", "1"}, {"Combo2_1", "5"},
    };
    for (const auto& s : shown)
        EXPECT_EQ(view.text(s.name), QString::fromUtf8(s.text)) << s.name;
    // Only memory channels up to 199 are listed, in ascending order whatever their order in the
    // table: 250 is left out, and 17 follows 4. The VFO is not listed.
    EXPECT_EQ(view.items("Combo1_8"), (QStringList{"4", "17"}));
    // With ID type None the ID code list stays empty.
    EXPECT_EQ(view.items("Combo1_2"), QStringList());
    EXPECT_EQ(view.value("Check1"), 0);
    dlg.CommandOK->click();
    // OK stores the first item of each list: times of 1, channel 4, pre-alert 1 and lone work 5.
    // The record is compared byte for byte, so any other field that OK changed would fail the
    // test.
    AlertRecord want;
    want.AlarmTime = want.AlarmTxTime = want.AlarmRxTime = 1;
    want.AlarmChannel = 4;
    want.PreAlertTime = 1;
    want.LoneWorkTime = 5;
    EXPECT_EQ(RecordToBytes(Alert()), RecordToBytes(want));
}

TEST_F(AlarmDialog, IdCodeListsFollowTheIdTypeAndTheStoredCode)
{
    // DTMF memories show as "M<n>" but are stored 0-based: code 4 is M5. A code missing from the
    // list shows the first item, and OK stores that item's code (M2 gives 1). A 5-tone code is the
    // entry number itself, and with no entries the list holds only "0". An ID type of 0, or one
    // past the list, gives an empty list and stores 0.
    const struct {
        const char* name;
        int idType, code;
        std::initializer_list<int> dtmf, fiveTone;
        QStringList items;
        const char* shown;
        int stored;  // AlarmIdCode after OK
    } cases[] = {
        {"DTMF code shown", 1, 4, {2, 5}, {}, {"M2", "M5"}, "M5", 4},
        {"DTMF code not there", 1, 0, {2, 5}, {}, {"M2", "M5"}, "M2", 1},
        {"DTMF memory 16", 1, 15, {16}, {}, {"M16"}, "M16", 15},
        {"no DTMF code", 1, 3, {}, {}, {}, "", 0},
        {"5-tone entry shown", 2, 7, {}, {3, 7}, {"3", "7"}, "7", 7},
        {"5-tone code not in use", 2, 50, {}, {3, 7}, {"3", "7"}, "3", 3},
        {"no 5-tone entry", 2, 9, {}, {}, {"0"}, "0", 0},
        {"no ID type", 0, 9, {1}, {1}, {}, "", 0},
        {"ID type beyond the list", 3, 9, {1}, {1}, {}, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseDtmfMemories(c.dtmf);
        UseFiveToneEntries(c.fiveTone);
        // Alarm type 1 keeps the ID code controls enabled, as the enable rules below show.
        Alert().AlarmType = 1;
        Alert().AlarmIdType = quint8(c.idType);
        Alert().AlarmIdCode = quint8(c.code);
        FrmAlert dlg;
        FormView view(&dlg);
        EXPECT_EQ(view.items("Combo1_2"), c.items);
        EXPECT_EQ(view.text("Combo1_2"), QString::fromUtf8(c.shown));
        dlg.CommandOK->click();
        EXPECT_EQ(Alert().AlarmIdCode, c.stored);
    }
}

// Memories 1 and 3, and 5-tone entries 0 and 2: the stored code 2 shows as M3 under DTMF and as
// "2" under 5-tone.
TEST_F(AlarmDialog, SwitchingTheIdTypeStartsFromTheStoredCode)
{
    UseDtmfMemories({1, 3});
    UseFiveToneEntries({0, 2});
    Alert().AlarmType = 1;
    Alert().AlarmIdType = 1;
    Alert().AlarmIdCode = 2;
    FrmAlert dlg;
    EXPECT_EQ(dlg.Combo1[2]->currentText(), "M3");
    dlg.Combo1[1]->setCurrentIndex(2);
    EXPECT_EQ(dlg.Combo1[2]->currentText(), "2");
    // Choosing "0" on the 5-tone list and then going back to DTMF shows M3 again: the list is
    // rebuilt from the stored code, not from the last choice.
    dlg.Combo1[2]->setCurrentIndex(0);
    dlg.Combo1[1]->setCurrentIndex(1);
    EXPECT_EQ(dlg.Combo1[2]->currentText(), "M3");
    dlg.Combo1[1]->setCurrentIndex(0);
    EXPECT_EQ(dlg.Combo1[2]->count(), 0);
    // Neither the list choice nor the empty list under None changed the edit copy's code.
    EXPECT_EQ(dlg.EditCopy().AlarmIdCode, 2);
}

TEST_F(AlarmDialog, EnableRules)
{
    UseChannels({3});
    // Columns are the alarm type, the channel selection and automatic detection. Read across the
    // table: the alarm time (3) is enabled only for type 0, while the ID type, ID code, TX and RX
    // times (1, 2, 4, 5) are enabled only for other types. The channel group and channel (7, 8)
    // need selection 0, and the lone-worker lists follow automatic detection.
    const struct {
        int alarmType, select, autoDetect;
        QList<int> enabled;  // among Combo1 1..9
        bool loneWorker;
    } cases[] = {
        {0, 0, 0, {3, 6, 7, 8, 9}, false},
        {1, 0, 1, {1, 2, 4, 5, 6, 7, 8, 9}, true},
        {3, 1, 1, {1, 2, 4, 5, 6, 9}, true},
        {0, 1, 0, {3, 6, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alarmType << "/" << c.select << "/" << c.autoDetect);
        Alert().AlarmType = quint8(c.alarmType);
        Alert().AlarmChannelSelect = quint8(c.select);
        Alert().LoneWorkAutoDetect = quint8(c.autoDetect);
        FrmAlert dlg;
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(dlg.Combo1[size_t(i)]->isEnabled(), c.enabled.contains(i)) << i;
        EXPECT_EQ(dlg.Combo2[0]->isEnabled(), c.loneWorker);
        EXPECT_EQ(dlg.Combo2[1]->isEnabled(), c.loneWorker);
        // A user's change runs the same rules.
        dlg.Combo1[0]->setCurrentIndex(c.alarmType == 0 ? 2 : 0);
        EXPECT_EQ(dlg.Combo1[3]->isEnabled(), c.alarmType != 0);
        dlg.Combo1[6]->setCurrentIndex(1 - c.select);
        EXPECT_EQ(dlg.Combo1[8]->isEnabled(), c.select == 1);
        dlg.Check1->setChecked(!c.autoDetect);
        EXPECT_EQ(dlg.Combo2[0]->isEnabled(), !c.loneWorker);
    }
}

TEST_F(AlarmDialog, StoredValuesAtAndBeyondEachListsEnds)
{
    // Channels 1 and 199 are listed; 200 and 512 are not.
    UseChannels({199, 200, 512, 1});
    // The list ends: alarm time and receive time go 1 to 255, pre-alert time 1 to 254, and lone
    // work time 5 to 255. Any value before a list's first item or after its last shows the first
    // item, e.g. pre-alert 0 or 255 shows "1", and lone work 4 shows "5".
    const struct {
        const char* name;
        AlertRecord rec;
        const char* control;
        const char* shown;
    } cases[] = {
        {"alarm type beyond", [] { AlertRecord a; a.AlarmType = 4; return a; }(), "Combo1_0", "Siren Only"},
        {"last alarm type", [] { AlertRecord a; a.AlarmType = 3; return a; }(), "Combo1_0", "Silent with Voice"},
        {"alarm time 0", [] { AlertRecord a; a.AlarmTime = 0; return a; }(), "Combo1_3", "1"},
        {"alarm time 255", [] { AlertRecord a; a.AlarmTime = 255; return a; }(), "Combo1_3", "255"},
        {"receive time 255", [] { AlertRecord a; a.AlarmRxTime = 255; return a; }(), "Combo1_5", "255"},
        {"channel select beyond", [] { AlertRecord a; a.AlarmChannelSelect = 2; return a; }(), "Combo1_6", "Assigned Channel"},
        {"channel 199", [] { AlertRecord a; a.AlarmChannel = 199; return a; }(), "Combo1_8", "199"},
        {"channel 200 never listed", [] { AlertRecord a; a.AlarmChannel = 200; return a; }(), "Combo1_8", "1"},
        {"period 255", [] { AlertRecord a; a.AlarmPeriod = 255; return a; }(), "Combo1_9", "255"},
        {"pre-alert 254", [] { AlertRecord a; a.PreAlertTime = 254; return a; }(), "Combo2_0", "254"},
        {"pre-alert 255", [] { AlertRecord a; a.PreAlertTime = 255; return a; }(), "Combo2_0", "1"},
        {"pre-alert 0", [] { AlertRecord a; a.PreAlertTime = 0; return a; }(), "Combo2_0", "1"},
        {"lone work 4", [] { AlertRecord a; a.LoneWorkTime = 4; return a; }(), "Combo2_1", "5"},
        {"lone work 255", [] { AlertRecord a; a.LoneWorkTime = 255; return a; }(), "Combo2_1", "255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Alert() = c.rec;
        const AlertRecord before = Alert();
        FrmAlert dlg;
        EXPECT_EQ(FormView(&dlg).text(c.control), QString::fromUtf8(c.shown));
        // Loading alone must leave the record as it was, even for values the lists cannot show.
        EXPECT_EQ(RecordToBytes(Alert()), RecordToBytes(before));
        dlg.CommandOK->click();
        // After OK a fresh dialog shows the same text, whether OK kept the value or replaced it
        // with the item that was shown.
        FrmAlert again;
        EXPECT_EQ(FormView(&again).text(c.control), QString::fromUtf8(c.shown));
    }
}

// Channels 200 and 300 are both above 199, so the channel list has no item, and OK writes 0.
TEST_F(AlarmDialog, NoChannelUpTo199LeavesTheListEmptyAndStoresZero)
{
    UseChannels({200, 300});
    Alert().AlarmChannel = 200;
    FrmAlert dlg;
    EXPECT_EQ(dlg.Combo1[8]->count(), 0);
    dlg.CommandOK->click();
    EXPECT_EQ(Alert().AlarmChannel, 0);
}

// A stored 3 loads as unchecked; Cancel keeps the 3, and OK writes 0 for the unchecked box.
TEST_F(AlarmDialog, AutoDetectAboveOneIsClearedOnlyByOk)
{
    Alert().LoneWorkAutoDetect = 3;
    {
        FrmAlert dlg;
        EXPECT_FALSE(dlg.Check1->isChecked());
        dlg.CommandCancel->click();
    }
    EXPECT_EQ(Alert().LoneWorkAutoDetect, 3);
    FrmAlert dlg;
    dlg.CommandOK->click();
    EXPECT_EQ(Alert().LoneWorkAutoDetect, 0);
}

// Entries 4 and 8 make the 5-tone list "4", "8", so index 1 stores code 8.
TEST_F(AlarmDialog, OkStoresEveryControlAndCancelNothing)
{
    UseChannels({10, 20, 30});
    UseFiveToneEntries({4, 8});
    const AlertRecord before = Alert();
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Alert() = before;
        FrmAlert dlg;
        // Index to stored value: times count from 1 (index 9 gives 10, 254 gives 255), the period
        // list starts with Continuous for 0 (index 100 gives 100), pre-alert counts from 1 (253
        // gives 254), lone work starts at 5, and channel index 2 of 10, 20, 30 gives 30.
        dlg.Combo1[0]->setCurrentIndex(2);
        dlg.Combo1[1]->setCurrentIndex(2);
        dlg.Combo1[2]->setCurrentIndex(1);
        dlg.Combo1[3]->setCurrentIndex(9);
        dlg.Combo1[4]->setCurrentIndex(19);
        dlg.Combo1[5]->setCurrentIndex(254);
        dlg.Combo1[6]->setCurrentIndex(1);  // disables the channel list: still stored
        dlg.Combo1[8]->setCurrentIndex(2);
        dlg.Combo1[9]->setCurrentIndex(100);
        dlg.Check1->setChecked(true);
        dlg.Combo2[0]->setCurrentIndex(253);
        dlg.Combo2[1]->setCurrentIndex(0);
        dlg.Check1->setChecked(false);  // disables the lone-worker lists: still stored
        (ok ? dlg.CommandOK : dlg.CommandCancel)->click();
        AlertRecord want = before;
        if (ok) {
            want.AlarmType = 2;
            want.AlarmIdType = 2;
            want.AlarmIdCode = 8;
            want.AlarmTime = 10;
            want.AlarmTxTime = 20;
            want.AlarmRxTime = 255;
            want.AlarmChannelSelect = 1;
            want.AlarmChannel = 30;
            want.AlarmPeriod = 100;
            want.LoneWorkAutoDetect = 0;
            want.PreAlertTime = 254;
            want.LoneWorkTime = 5;
        }
        EXPECT_EQ(RecordToBytes(Alert()), RecordToBytes(want));
    }
}

TEST_F(AlarmDialog, HiddenLoadGivesTheReportItsCaptionsAndTextsInBothLanguages)
{
    UseChannels({8});
    Alert().AlarmPeriod = 0;
    Alert().LoneWorkAutoDetect = 1;
    // Alarm period 0 shows as Continuous, and automatic detection 1 loads as a checked box.
    const struct {
        int lang;
        const char* caption;
        const char* labels[10];
        const char* frame;
        const char* check;
        const char* label2[2];
        const char* type;
        const char* idType;
        const char* period;
    } cases[] = {
        {1, "Emergency Alarm",
         {"Alarm Type", "ID Code Type", "ID Code", "Alarm Time [s]", "TX Time [s]", "RX Time [s]",
          "Channel Selection", "Emergency Channel Group", "Emergency Channel", "Period"},
         "Lone Worker", "Automatic Detection", {"Pre-Alert Time [s]", "Lone Worker Time [s]"},
         "Siren Only", "None", "Continuous"},
        {2, "紧急报警",
         {"紧急报警类型", "紧急ID码类型", "紧急ID码", "报警时间[秒]", "发射时间[秒]", "接收时间[秒]",
          "信道选择", "紧急信道组号", "紧急信道", "周期"},
         "单人工作", "自动检测模式", {"预警时间[秒]", "单人工作时间[秒]"}, "仅本机报警", "无", "持续"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        UseLanguage(c.lang);
        // Clears the active window, so the null focus-widget check below means the hidden load
        // took no focus.
        QApplication::setActiveWindow(nullptr);
        const AlertRecord before = Alert();
        auto dlg = std::make_unique<FrmAlert>();
        FormView view(dlg.get());
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(Script().shown.isEmpty());
        EXPECT_EQ(view.caption(), QString::fromUtf8(c.caption));
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(view.text(QStringLiteral("Label1_%1").arg(i)), QString::fromUtf8(c.labels[i])) << i;
        EXPECT_EQ(view.text("Frame1"), QString::fromUtf8(c.frame));
        EXPECT_EQ(view.text("Check1"), QString::fromUtf8(c.check));
        EXPECT_EQ(view.text("Label2_0"), QString::fromUtf8(c.label2[0]));
        EXPECT_EQ(view.text("Label2_1"), QString::fromUtf8(c.label2[1]));
        EXPECT_EQ(view.text("Combo1_0"), QString::fromUtf8(c.type));
        EXPECT_EQ(view.text("Combo1_1"), QString::fromUtf8(c.idType));
        EXPECT_EQ(view.text("Combo1_8"), "8");
        EXPECT_EQ(view.text("Combo1_9"), QString::fromUtf8(c.period));
        EXPECT_EQ(view.items("Combo1_7"), QStringList());
        EXPECT_EQ(view.items("Combo1_6").size(), 2);
        EXPECT_EQ(view.value("Check1"), 1);
        // The report reads texts from controls the dialog keeps hidden (the lone-worker frame, the
        // channel group and the pre-alert list). The channel list is not hidden.
        EXPECT_TRUE(view.isHidden("Frame1"));
        EXPECT_TRUE(view.isHidden("Combo1_7"));
        EXPECT_TRUE(view.isHidden("Label1_7"));
        EXPECT_TRUE(view.isHidden("Combo2_0"));
        EXPECT_FALSE(view.isHidden("Combo1_8"));
        // Destroying the dialog without OK or Cancel writes nothing back.
        dlg.reset();
        EXPECT_EQ(RecordToBytes(Alert()), RecordToBytes(before));
    }
}

TEST_F(AlarmDialog, OkStoresWhatAListShowsForAValueBeyondIt)
{
    UseChannels({7, 30, 250});
    // field points to the one AlertRecord member a case sets out of range on an otherwise default
    // record; afterOk is the value of the item the list falls back to.
    const struct {
        const char* name;
        quint8 AlertRecord::*field;
        quint8 stored;
        int afterOk;
    } cases[] = {
        {"alarm type", &AlertRecord::AlarmType, 4, 0},
        {"ID code type", &AlertRecord::AlarmIdType, 3, 0},
        {"alarm time 0", &AlertRecord::AlarmTime, 0, 1},
        {"transmit time 0", &AlertRecord::AlarmTxTime, 0, 1},
        {"channel selection", &AlertRecord::AlarmChannelSelect, 2, 0},
        {"channel not listed", &AlertRecord::AlarmChannel, 250, 7},
        {"pre-alert time 255", &AlertRecord::PreAlertTime, 255, 1},
        {"lone-work time 4", &AlertRecord::LoneWorkTime, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Alert() = AlertRecord{};
        Alert().*c.field = c.stored;
        FrmAlert dlg;
        dlg.CommandOK->click();
        EXPECT_EQ(Alert().*c.field, c.afterOk);
    }
}
