// The roger-beep editor from the main window: its menu item opens it, and
// after it closes the channel grid shows the channels' repaired pattern
// references and the data count as modified.
#include "shellfixture.h"

#include "data/datafile.h"
#include "data/modifiedcheck.h"
#include "dialogs/frmtonetips.h"

#include "support/modal.h"

#include <QPushButton>
#include <QTabBar>

TEST_F(ShellTest, RogerBeepEditorSwitchesAPatternOffAndTheGridFollows)
{
    ChannelTable[1].CallTonePattern = 5;
    ChannelTable[1].RogerPattern = 5;
    PrepareFileCopy();
    open();
    const int row = ChannelTable[1].ChannelNo;
    EXPECT_EQ(cell(0, row, 4), "5");
    EXPECT_EQ(cell(0, row, 6), "5");

    bool seen = false;
    WhenModalOpens<FrmToneTips>([&seen](FrmToneTips& d) {
        seen = true;
        d.TabStrip1->setCurrentIndex(4);
        d.Combo1_0->setCurrentIndex(0);  // pattern 5 off
        d.CommandClose->click();
    });
    w->Action(QStringLiteral("MnuViewToneTip"))->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(cell(0, row, 4), "Off");
    EXPECT_EQ(cell(0, row, 6), "Off");
    EXPECT_FALSE(IsSameData());
}
