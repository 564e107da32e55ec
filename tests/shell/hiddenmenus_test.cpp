// The settings and signalling dialogs are reached through their menu items,
// which the main window keeps hidden, open modally over it and store on OK.
#include "shellfixture.h"

#include "signalling/frm5tone.h"

#include "support/modal.h"

#include <QDialog>
#include <QPushButton>

namespace {

// Presses `button` of the next modal dialog once it is shown; records its name.
void PressInNextModal(const char* button, QString* name)
{
    WhenModalOpens<QDialog>([button, name](QDialog& modal) {
        *name = modal.objectName();
        auto* b = modal.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr);
        b->click();
    });
}

}  // namespace

TEST_F(ShellTest, HiddenMenuItemsOpenTheirDialogs)
{
    FrmMain& main = open();
    RadioData.Signalling.Scan.ScanEntryTone = 2;  // loading corrects it
    RadioData.Signalling.Alert.AlarmTime = 0;     // OK stores what is shown
    RadioData.CommBook[0].BookCallId = "1";
    RadioData.Signalling.TwoTone.EncodeSetting3 = 30;  // shown as 1000, stored by OK
    const struct {
        const char* action;
        const char* form;
        const char* button;
    } cases[] = {
        {"MnuViewScan", "FrmScan", "CommandCancel"},
        {"MnuViewAlert", "FrmAlert", "CommandOK"},
        {"MnuCommBook", "FrmCommuBook", "CommandOK"},
        {"MnuViewDTMF", "FrmDTMF", "CommandCancel"},
        {"MnuView2Tone", "Frm2Tone", "CommandOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        QAction* item = main.findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isVisible());
        QString shown;
        PressInNextModal(c.button, &shown);
        item->trigger();
        EXPECT_EQ(shown, QLatin1String(c.form));
    }
    EXPECT_EQ(RadioData.Signalling.Scan.ScanEntryTone, 0);
    EXPECT_EQ(RadioData.Signalling.Alert.AlarmTime, 1);
    EXPECT_EQ(RadioData.CommBook[0].BookCallId.raw(), QByteArray("1    "));
    EXPECT_EQ(RadioData.Signalling.TwoTone.EncodeSetting3, 10);
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(ShellTest, FiveToneMenuItemOpensTheDialogModally)
{
    open();
    EXPECT_FALSE(w->Action("MnuView5Tone")->isVisible());
    RadioData.Signalling.FiveTone.OwnId = "24680";
    bool opened = false;
    WhenModalOpens<Frm5Tone>([&](Frm5Tone& d) {
        opened = true;
        EXPECT_EQ(d.parentWidget(), w.get());
        EXPECT_EQ(d.Text2->text(), QStringLiteral("24680"));
        d.CommandCancel_Click();
    });
    w->Action("MnuView5Tone")->trigger();
    EXPECT_TRUE(opened);
}
