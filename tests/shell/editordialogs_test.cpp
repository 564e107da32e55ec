// The channel and option editors opened from the main window, as a user
// does: the grid's double-click, the menu item and the tree node.
#include "shellfixture.h"

#include "data/modifiedcheck.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "shell/frmfunbtn.h"

#include "support/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

class EditorDialogsTest : public ShellTest {};

}  // namespace

TEST_F(EditorDialogsTest, OkInTheChannelEditorRedrawsTheRowAndTheDataCountAsModified)
{
    open();
    ASSERT_FALSE(IsDataChanged());
    ASSERT_EQ(cell(0, 40, 1), QString());
    grid(0)->SetCurrentCell(40, 2);
    // The callback is registered before the double-click and runs on the FrmCHEdit that the
    // double-click opens.
    WhenModalOpens<FrmCHEdit>([](FrmCHEdit& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Channel Edit--- CH 40"));
        // Text1[0] and Text1[10] both get 446.5 and Text1[2] gets "Q"; the grid then shows
        // 446.50000 and a name starting with Q.
        d.Text1[0]->setText(QStringLiteral("446.5"));
        d.Text1[10]->setText(QStringLiteral("446.5"));
        d.Text1[2]->setText(QStringLiteral("Q"));
        d.CommandOK->click();
    });
    w->MSFlexGrid1_DblClick(0);
    EXPECT_EQ(cell(0, 40, 1), QStringLiteral("446.50000"));
    EXPECT_TRUE(cell(0, 40, 3).startsWith(QLatin1Char('Q')));
    EXPECT_TRUE(IsDataChanged());

    // Cancel changes nothing; an empty receive box deletes the channel.
    WhenModalOpens<FrmCHEdit>([](FrmCHEdit& d) {
        // The receive box is emptied, but Cancel discards it, so the row keeps 446.50000.
        d.Text1[0]->clear();
        d.CommandCancel->click();
    });
    w->MSFlexGrid1_DblClick(0);
    EXPECT_EQ(cell(0, 40, 1), QStringLiteral("446.50000"));
    WhenModalOpens<FrmCHEdit>([](FrmCHEdit& d) {
        d.Text1[0]->clear();
        d.CommandOK->click();
    });
    w->MSFlexGrid1_DblClick(0);
    EXPECT_EQ(cell(0, 40, 1), QString());
    // Deleting channel 40 returns the data to their opened state, so IsDataChanged reads false
    // again.
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(EditorDialogsTest, TheMenuItemAndTheTreeNodeOpenTheFunctionOptions)
{
    // Set before open() so the option dialog starts with this value; after the picker chooses key
    // 4, Text2 reads "14".
    RadioData.Signalling.Options.PowerOnPassword = "12";
    open();
    WhenModalOpens<FrmOption>([](FrmOption& d) {
        d.Check1[3]->setChecked(true);
        // A key picture opens the function-key picker over the dialog.
        WhenModalOpens<FrmFunBTN>([&d](FrmFunBTN& picker) {
            // The picker is parented to the option dialog, not to the main window.
            EXPECT_EQ(picker.parentWidget(), &d);
            picker.Picture1_Click(4);
        });
        d.Picture1_Click(1);
        EXPECT_EQ(d.Text2->text(), QStringLiteral("14"));
        d.CommandOK->click();
    });
    w->Action(QStringLiteral("MnuViewSetMode"))->trigger();
    EXPECT_EQ(RadioData.Signalling.Options.ChannelMenuLock, 1);
    EXPECT_TRUE(IsDataChanged());

    WhenModalOpens<FrmOption>([](FrmOption& d) {
        d.Check1[3]->setChecked(false);
        d.CommandCancel->click();
    });
    // Tree node N4 opens the same FrmOption as the menu action; Cancel leaves ChannelMenuLock at
    // 1.
    tvTreeView_NodeClick(QStringLiteral("N4"));
    EXPECT_EQ(RadioData.Signalling.Options.ChannelMenuLock, 1);
}
