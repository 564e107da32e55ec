// The dialogs a session shows through the program's SessionUi.
#include "data/messages.h"
#include "link/linkstate.h"
#include "link/ui/dialogsessionui.h"
#include "link/ui/frmpassword.h"
#include "link/ui/frmprogress.h"
#include "support/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// Each test drives DialogSessionUi as a session would and checks what the user sees and what
// reaches the program. The progress dialog opens without blocking, with the write title for
// operation 2. It counts only while it is open. Closing it twice is harmless, and a closed dialog
// is deleted once deferred deletes run. A second showProgress leaves one visible dialog under the
// main window. askPassword blocks in the password dialog's modal loop, so a zero-delay timer
// answers it from inside that loop. EnteredPassWord changes only on OK. The calls for the upper
// layers go to whichever callbacks are installed and do nothing while none are.
TEST(DialogSessionUi, ProgressOpensWithoutBlockingAndClosesSafely)
{
    InitBilingualMessages();
    QMainWindow main;
    main.show();
    DialogSessionUi ui(&main);
    EXPECT_FALSE(ui.progressVisible());
    ui.setProgressValue(10);  // nothing open: nothing happens
    // Closing with no dialog open is expected to do nothing as well.
    ui.closeProgress();

    ui.showProgress(2);  // returns at once
    ASSERT_NE(ui.progress(), nullptr);
    EXPECT_TRUE(ui.progressVisible());
    EXPECT_EQ(ui.progress()->windowTitle(), QStringLiteral("Write data to radio"));
    EXPECT_TRUE(ui.progress()->isModal());
    ui.setProgressValue(37);
    EXPECT_EQ(ui.progress()->ProgressBar1->value(), 37);
    EXPECT_EQ(ui.progress()->Label2->text(), QStringLiteral("37%"));

    // QPointer becomes null when the dialog object is destroyed, so it shows whether closing also
    // deleted the dialog.
    QPointer<FrmProgress> dlg = ui.progress();
    ui.closeProgress();
    ui.closeProgress();
    EXPECT_FALSE(ui.progressVisible());
    // Deletion is deferred, so the pending DeferredDelete events are delivered by hand before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull()) << "the closed dialog is deleted";

    ui.showProgress(1);
    ui.showProgress(1);  // a second one replaces the first
    // Counting the visible FrmProgress children of main depends on the dialog taking the window
    // given to the constructor as its parent.
    int visible = 0;
    for (FrmProgress* p : main.findChildren<FrmProgress*>())
        visible += p->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1) << "only one progress dialog is open";
    ui.closeProgress();
}

TEST(DialogSessionUi, PasswordQuestionUpdatesEnteredPassWordOnOkOnly)
{
    DialogSessionUi ui;
    // OK with "12  " stores the trimmed "12". Cancel with "77" keeps that "12", so the second case
    // depends on the first.
    struct { bool ok; const char* typed; const char* after; } cases[] = {
        {true, "12  ", "12"},
        {false, "77", "12"},
    };
    EnteredPassWord = QStringLiteral("9");
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<FrmPassWord*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->Text1->setText(QString::fromLatin1(c.typed));
            (c.ok ? dlg->CommandOK : dlg->CommandCancel)->click();
        });
        ui.askPassword();
        EXPECT_EQ(EnteredPassWord, QString::fromLatin1(c.after));
    }
    EnteredPassWord.clear();
}

TEST(DialogSessionUi, HandsTheUpperLayersTheirCalls)
{
    DialogSessionUi ui;
    ui.showEmbeddedMessage();  // nothing installed: nothing happens
    ui.redrawData();
    ui.operationEnded(1, true);
    // The callbacks record their calls in order, so the comparison below also checks that each
    // call reaches the right callback with its arguments.
    QStringList calls;
    ui.embeddedViewer = [&] { calls << "viewer"; };
    ui.redraw = [&] { calls << "redraw"; };
    ui.ended = [&](int op, bool ok) { calls << QStringLiteral("ended %1 %2").arg(op).arg(ok); };
    ui.redrawData();
    ui.showEmbeddedMessage();
    ui.operationEnded(3, false);
    EXPECT_EQ(calls, QStringList({"redraw", "viewer", "ended 3 0"}));
}
