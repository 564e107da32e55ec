// Where the program's message boxes appear: over the window they belong to,
// the active dialog or the main window, not in the middle of the screen.
#include "shellfixture.h"

#include "platform/ui/qtmessageservice.h"
#include "shell/frmmodel.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

struct SeenBox {
    QWidget* parent = nullptr;
    QPoint centre;
};

// Shows a box through the program's message service and notes where it
// stood before closing it.
SeenBox ShowBox()
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        seen.parent = box->parentWidget();
        seen.centre = box->frameGeometry().center();
        box->done(QMessageBox::Ok);
    });
    QtMessageService qt;
    MessageService& service = qt;
    service.message(QStringLiteral("A message"));
    return seen;
}

class MessageBoxPlace : public ShellTest {
protected:
    // The main window, small and in the screen's top left corner, so that
    // its centre is far from the screen's.
    void openAside()
    {
        open();
        w->setMinimumSize(0, 0);
        w->setGeometry(20, 40, 480, 340);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    static void ExpectOver(const SeenBox& seen, QWidget* window)
    {
        EXPECT_EQ(seen.parent, window);
        const QPoint want = window->frameGeometry().center();
        EXPECT_LE((seen.centre - want).manhattanLength(), 4)
            << "box centre " << seen.centre.x() << "," << seen.centre.y() << ", window centre "
            << want.x() << "," << want.y();
    }
};

}  // namespace

TEST_F(MessageBoxPlace, OverTheActiveMainWindow)
{
    openAside();
    ExpectOver(ShowBox(), w.get());
}

TEST_F(MessageBoxPlace, OverTheActiveDialog)
{
    openAside();
    for (bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        FrmModel dialog(w.get());
        dialog.setModal(modal);
        dialog.move(380, 300);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
        ExpectOver(ShowBox(), &dialog);
    }
}

// A radio operation may end while the user works in another program: no
// window of this one is active then, and the box still belongs to the main
// window.
TEST_F(MessageBoxPlace, OverTheMainWindowWhenNoWindowIsActive)
{
    openAside();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    ExpectOver(ShowBox(), w.get());
}
