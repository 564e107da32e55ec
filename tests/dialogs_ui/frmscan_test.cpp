// The scan dialog: what loading shows and corrects, the enable rules, and
// what OK and Cancel store.
#include "dialogfixture.h"

#include "data/recordio.h"
#include "data/ui/formview.h"
#include "dialogs/frmscan.h"
#include "support/combofit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// The scan tests share DialogTest's setup and add nothing of their own.
class ScanDialog : public DialogTest {};

// Every test reads and writes the scan record inside the global RadioData through this reference.
ScanRecord& Scan()
{
    return RadioData.Signalling.Scan;
}

}  // namespace

// Each case loads a record, checks one control's text, then cancels. Some out-of-range values are
// rewritten by loading and stay rewritten after Cancel, while others are only shown differently
// and stay as stored.
TEST_F(ScanDialog, LoadShowsEachFieldAndKeepsItsCorrectionsAfterCancel)
{
    // The unordered list, with 300 above the 256 limit, exercises the sorting and filtering of the
    // priority lists.
    UseChannels({5, 2, 300, 256, 9});
    const struct {
        const char* name;
        ScanRecord rec;
        int combo;
        const char* shown;
        // The whole record is compared byte by byte, so any field changed by loading shows up.
        ScanRecord after;  // the record after loading and Cancel
    } cases[] = {
        // PriorityMode 0 does not offer revert item 2: item 0, and the record follows.
        {"revert not offered", [] { ScanRecord r; r.RevertChannel = 2; return r; }(), 6, "Selected",
         [] { ScanRecord r; return r; }()},
        {"revert offered by mode 3", [] { ScanRecord r; r.PriorityMode = 3; r.RevertChannel = 7; return r; }(), 6,
         "Priority Channel2 + Talkback", [] { ScanRecord r; r.PriorityMode = 3; r.RevertChannel = 7; return r; }()},
        {"revert beyond the master list", [] { ScanRecord r; r.PriorityMode = 3; r.RevertChannel = 8; return r; }(), 6,
         "Selected", [] { ScanRecord r; r.PriorityMode = 3; return r; }()},
        {"entry tone above 1", [] { ScanRecord r; r.ScanEntryTone = 2; return r; }(), 0, "Off",
         [] { ScanRecord r; return r; }()},
        {"scan mode beyond the list", [] { ScanRecord r; r.ScanMode = 2; return r; }(), 0, "Off",
         [] { ScanRecord r; r.ScanMode = 2; return r; }()},
        {"priority mode beyond the list", [] { ScanRecord r; r.PriorityMode = 4; return r; }(), 1, "Off",
         [] { ScanRecord r; r.PriorityMode = 4; return r; }()},
        {"look-back time 2.0", [] { ScanRecord r; r.LookBackTimeA = 20; return r; }(), 7, "2.0",
         [] { ScanRecord r; r.LookBackTimeA = 20; return r; }()},
        {"look-back time below the list", [] { ScanRecord r; r.LookBackTimeB = 0; return r; }(), 8, "0.5",
         [] { ScanRecord r; return r; }()},
        {"look-back time at the end", [] { ScanRecord r; r.LookBackTimeA = 50; return r; }(), 7, "5.0",
         [] { ScanRecord r; r.LookBackTimeA = 50; return r; }()},
        {"look-back time past the end", [] { ScanRecord r; r.LookBackTimeA = 51; return r; }(), 7, "0.5",
         [] { ScanRecord r; r.LookBackTimeA = 51; return r; }()},
        {"resume delay at the start", [] { ScanRecord r; r.RxResumeDelay = 1; return r; }(), 9, "0.1",
         [] { ScanRecord r; r.RxResumeDelay = 1; return r; }()},
        {"resume delay past the end", [] { ScanRecord r; r.TxResumeDelay = 255; return r; }(), 10, "0.1",
         [] { ScanRecord r; r.TxResumeDelay = 255; return r; }()},
        {"priority channel in use", [] { ScanRecord r; r.Priority1Group1 = 8; return r; }(), 2, "9",
         [] { ScanRecord r; r.Priority1Group1 = 8; return r; }()},
        {"priority channel 256", [] { ScanRecord r; r.Priority2Group3 = 255; return r; }(), 12, "256",
         [] { ScanRecord r; r.Priority2Group3 = 255; return r; }()},
        {"priority channel not in use", [] { ScanRecord r; r.Priority1Group2 = 6; return r; }(), 3, "2",
         [] { ScanRecord r; r.Priority1Group2 = 6; return r; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scan() = c.rec;
        FrmScan dlg;
        // A priority channel is stored as number minus one. For example, 8 shows "9" and 255 shows
        // "256". A channel that is not in use, such as 6 (channel 7), shows the first list item
        // "2", yet the stored value stays 6.
        EXPECT_EQ(dlg.Combo1[size_t(c.combo)]->currentText(), QString::fromUtf8(c.shown));
        dlg.CommandCancel->click();
        EXPECT_EQ(RecordToBytes(Scan()), RecordToBytes(c.after));
    }
}

// Channels 300 and 257 are above 256 and are dropped, and the rest are listed in ascending order.
TEST_F(ScanDialog, ListsHoldTheirItemsAndThePriorityListsOnlyChannelsUpTo256)
{
    UseChannels({300, 12, 3, 256, 257});
    FrmScan dlg;
    EXPECT_EQ(ComboItems(*dlg.Combo1[0]), (QStringList{"Off", "On"}));
    EXPECT_EQ(ComboItems(*dlg.Combo1[1]), (QStringList{"Off", "Priority Channel1", "Priority Channel2",
                                                 "Priority Channel1 + Priority Channel2"}));
    for (int i : {2, 3, 4, 5, 11, 12})
        EXPECT_EQ(ComboItems(*dlg.Combo1[size_t(i)]), (QStringList{"3", "12", "256"})) << i;
    // The look-back list runs from 0.5 to 5.0 in tenths, which is 46 items. The stored value is
    // tenths of a second, so item 0 stores 5 and item 45 stores 50.
    EXPECT_EQ(dlg.Combo1[7]->count(), 46);
    EXPECT_EQ(dlg.Combo1[7]->itemText(0), "0.5");
    // The resume-delay list runs from 0.1 to 5.0, which is 50 items, so item 49 stores 50.
    EXPECT_EQ(dlg.Combo1[9]->count(), 50);
    EXPECT_EQ(dlg.Combo1[9]->itemText(49), "5.0");
    // Combo2 is a hidden master revert list of 8 items. Combo1[6] offers a subset of it, chosen by
    // the priority mode.
    EXPECT_EQ(dlg.Combo2->count(), 8);
    EXPECT_EQ(dlg.Combo2->itemText(1), "Selected + Talkback");
    FormView view(&dlg);
    EXPECT_TRUE(view.isHidden("Combo2"));
    EXPECT_TRUE(view.isHidden("Check1"));
    EXPECT_FALSE(view.isHidden("Combo1_12"));
    EXPECT_EQ(view.caption(), "Scan");
    EXPECT_EQ(view.text("Label1_11"), "Priority Channel 1 (Group 3)");
    EXPECT_TRUE(Script().shown.isEmpty());
}

// Scan mode 0 disables every list except Combo1[0]. Scan mode 1 enables the revert list and the
// timing lists (6 to 10), plus the channel-1 lists (2, 3, 11) and the channel-2 lists (4, 5, 12)
// as the priority mode asks.
TEST_F(ScanDialog, RevertListAndEnableRulesFollowTheModes)
{
    const struct {
        int scanMode, priorityMode;
        QList<int> enabled;  // Combo1 indexes besides 0
        // Offered revert items: 4 for mode 0, 6 for modes 1 and 2, and 8 for mode 3, whatever the
        // scan mode.
        int revertItems;
    } cases[] = {
        {0, 3, {}, 8},
        {1, 0, {1, 6, 7, 8, 9, 10}, 4},
        {1, 1, {1, 2, 3, 11, 6, 7, 8, 9, 10}, 6},
        {1, 2, {1, 4, 5, 12, 6, 7, 8, 9, 10}, 6},
        {1, 3, {1, 2, 3, 4, 5, 11, 12, 6, 7, 8, 9, 10}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scanMode << "/" << c.priorityMode);
        Scan().ScanMode = quint8(c.scanMode);
        Scan().PriorityMode = quint8(c.priorityMode);
        FrmScan dlg;
        EXPECT_TRUE(dlg.Combo1[0]->isEnabled());
        for (int i = 1; i <= 12; ++i)
            EXPECT_EQ(dlg.Combo1[size_t(i)]->isEnabled(), c.enabled.contains(i)) << i;
        // The entry-tone box is enabled only when scanning is on.
        EXPECT_EQ(dlg.Check1->isEnabled(), c.scanMode == 1);
        EXPECT_EQ(dlg.Combo1[6]->count(), c.revertItems);
    }
}

// The dialog edits a working copy, EditCopy(), which follows each control change at once.
TEST_F(ScanDialog, ChangingThePriorityModeDropsARevertChoiceItNoLongerOffers)
{
    Scan().ScanMode = 1;
    Scan().PriorityMode = 3;
    Scan().RevertChannel = 7;
    FrmScan dlg;
    ASSERT_EQ(dlg.Combo1[6]->currentText(), "Priority Channel2 + Talkback");
    // Mode 1 no longer offers master item 7, so the selection falls back to "Selected" and the
    // working copy stores 0.
    dlg.Combo1[1]->setCurrentIndex(1);
    EXPECT_EQ(dlg.Combo1[6]->count(), 6);
    EXPECT_EQ(dlg.Combo1[6]->currentText(), "Selected");
    EXPECT_EQ(dlg.EditCopy().RevertChannel, 0);
    // With 6 items offered in mode 1, position 5 maps to master item 6. The stored value is the
    // master index, not the position.
    dlg.Combo1[6]->setCurrentIndex(5);  // master item 6
    EXPECT_EQ(dlg.EditCopy().RevertChannel, 6);
    dlg.Combo1[1]->setCurrentIndex(3);  // still offered
    EXPECT_EQ(dlg.Combo1[6]->currentText(), "Priority Channel1 + Talkback");
    EXPECT_FALSE(dlg.Combo1[4]->isEnabled() && !dlg.Combo1[2]->isEnabled());
    // Turning scanning off disables all twelve dependent lists, whatever the priority mode.
    dlg.Combo1[0]->setCurrentIndex(0);
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(dlg.Combo1[size_t(i)]->isEnabled()) << i;
}

// Every control is set, then scanning is turned off so all of them are disabled before OK. The
// reserved fields are not shown, and OK must keep them.
TEST_F(ScanDialog, OkStoresEveryControlDisabledAndHiddenOnesIncluded)
{
    UseChannels({1, 7, 40, 200});
    Scan() = ScanRecord{};
    Scan().ScanReserved7 = 77;
    Scan().ScanReserved9 = 99;
    Scan().ScanReserved10 = 10;
    Scan().ScanReserved12 = 12;
    FrmScan dlg;
    dlg.Combo1[0]->setCurrentIndex(1);
    dlg.Combo1[1]->setCurrentIndex(2);
    // In mode 2, position 5 maps to master item 7. In mode 1 the same position maps to 6.
    dlg.Combo1[6]->setCurrentIndex(5);  // master item 7
    // Each index picks from the list "1", "7", "40", "200". Combo1[5] is left at item 0, so it
    // stores 0.
    const int channelItem[13] = {0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 2, 1};  // "7", "40", "200", "1"...
    for (int i : {2, 3, 4, 11, 12})
        dlg.Combo1[size_t(i)]->setCurrentIndex(channelItem[i]);
    dlg.Combo1[7]->setCurrentIndex(45);
    dlg.Combo1[8]->setCurrentIndex(0);
    dlg.Combo1[9]->setCurrentIndex(49);
    dlg.Combo1[10]->setCurrentIndex(3);
    dlg.Check1->setChecked(true);
    dlg.Combo1[0]->setCurrentIndex(0);  // everything disabled: still stored
    dlg.CommandOK->click();
    ScanRecord want;
    want.ScanMode = 0;
    want.PriorityMode = 2;
    want.RevertChannel = 7;
    // Item "7" stores 6, "40" stores 39, and "200" stores 199, which is the channel number minus
    // one.
    want.Priority1Group1 = 6;
    want.Priority1Group2 = 39;
    want.Priority2Group1 = 199;
    want.Priority2Group2 = 0;
    want.Priority1Group3 = 39;
    want.Priority2Group3 = 6;
    // Look-back item 45 stores 45 + 5 = 50, and resume item 49 stores 49 + 1 = 50.
    want.LookBackTimeA = 50;
    want.LookBackTimeB = 5;
    want.RxResumeDelay = 50;
    want.TxResumeDelay = 4;
    want.ScanEntryTone = 1;
    want.ScanReserved7 = 77;
    want.ScanReserved9 = 99;
    want.ScanReserved10 = 10;
    want.ScanReserved12 = 12;
    EXPECT_EQ(RecordToBytes(Scan()), RecordToBytes(want));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The inner scope destroys the cancelled dialog before the record is checked.
TEST_F(ScanDialog, CancelDropsTheUsersChangesAndNoUsedChannelStoresZero)
{
    // With no channels in use, each priority list holds only "1".
    UseChannels({});
    Scan().Priority1Group1 = 30;
    const ScanRecord before = Scan();
    {
        FrmScan dlg;
        for (int i : {2, 3, 4, 5, 11, 12})
            EXPECT_EQ(ComboItems(*dlg.Combo1[size_t(i)]), QStringList{"1"}) << i;
        dlg.Combo1[7]->setCurrentIndex(3);
        dlg.Check1->setChecked(true);
        dlg.CommandCancel->click();
    }
    EXPECT_EQ(RecordToBytes(Scan()), RecordToBytes(before));
    FrmScan dlg;
    dlg.CommandOK->click();
    // OK stores the shown "1" as 0, replacing the stored 30 whose channel is not in use.
    EXPECT_EQ(Scan().Priority1Group1, 0);
    EXPECT_EQ(Scan().Priority2Group3, 0);
}

// Unlike Cancel, OK writes back what each list displays. A value with no item therefore becomes
// the stored value of the item shown.
TEST_F(ScanDialog, OkStoresWhatAListShowsForAValueBeyondIt)
{
    UseChannels({2, 9});
    const struct {
        const char* name;
        quint8 ScanRecord::*field;
        quint8 stored;
        int afterOk;
    } cases[] = {
        {"scan mode", &ScanRecord::ScanMode, 2, 0},
        {"priority mode", &ScanRecord::PriorityMode, 4, 0},
        {"look-back time below the list", &ScanRecord::LookBackTimeA, 0, 5},
        {"look-back time past the end", &ScanRecord::LookBackTimeB, 51, 5},
        {"resume delay below the list", &ScanRecord::RxResumeDelay, 0, 1},
        {"resume delay past the end", &ScanRecord::TxResumeDelay, 255, 1},
        {"priority channel not in use", &ScanRecord::Priority2Group2, 6, 1},
        {"revert item beyond the master list", &ScanRecord::RevertChannel, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scan() = ScanRecord{};
        // A pointer to member lets one loop set and check a different field in each case.
        Scan().*c.field = c.stored;
        FrmScan dlg;
        dlg.CommandOK->click();
        // For example, a look-back time of 0 shows "0.5" and stores 5, and a resume delay of 255
        // shows "0.1" and stores 1.
        EXPECT_EQ(Scan().*c.field, c.afterOk);
    }
}
