// The main window reaches the 5-tone dialog through its hidden menu item.
#include "shellfixture.h"

#include "shell/laterdialogs.h"
#include "signalling/frm5tone.h"

#include "support/modal.h"

TEST_F(ShellTest, FiveToneMenuItemOpensTheDialogModally)
{
    open();
    // The item stays hidden but can still be triggered.
    InstallLaterDialogs();
    EXPECT_FALSE(w->Action("MnuView5Tone")->isVisible());
    RadioData.Signalling.FiveTone.OwnId = "24680";
    bool opened = false;
    // Checks that the dialog's parent is the main window and that Text2 shows OwnId, then cancels
    // so the modal call returns.
    WhenModalOpens<Frm5Tone>([&](Frm5Tone& d) {
        opened = true;
        EXPECT_EQ(d.parentWidget(), w.get());
        EXPECT_EQ(d.Text2->text(), QStringLiteral("24680"));
        d.CommandCancel_Click();
    });
    w->Action("MnuView5Tone")->trigger();
    EXPECT_TRUE(opened);
    // Clears the FiveTone registration so it does not carry over into later tests.
    RegisterLaterDialog(LaterDialog::FiveTone, nullptr);
}
