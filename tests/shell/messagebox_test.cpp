// Where the program's message boxes appear: over the window they belong to,
// the active dialog or the main window, not in the middle of the screen.
#include "shellfixture.h"

#include "data/messages.h"
#include "link/ui/frmpassword.h"
#include "platform/ui/qtmessageservice.h"
#include "shell/frmlanguage.h"
#include "shell/frmmodel.h"
#include "variants/variant.h"

#include <QFontMetrics>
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

namespace {

// The width a title bar needs at the least for `title`: the title in bold,
// and the room of the window icon, the close, maximise and minimise buttons.
int NarrowestTitleBar(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 5 * metrics.height();
}

struct SeenTitle {
    QString title;
    int width = 0;
};

// The title and width of the box the message service shows.
SeenTitle ShowTitledBox(const QString& text, const QString& title)
{
    SeenTitle seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        seen = {box->windowTitle(), box->frameGeometry().width()};
        box->done(QMessageBox::Ok);
    });
    QtMessageService qt;
    MessageService& service = qt;
    service.message(text, MessageService::Buttons::Ok, MessageService::Icon::None, title);
    return seen;
}

}  // namespace

// Every box has a title, the program's where it is given none, and is wide
// enough for it, however short its text.
TEST(MessageBoxTitle, EveryBoxHasATitleAndIsWideEnoughForIt)
{
    InitBilingualMessages();
    const QString program = CurrentVariant().programTitle;
    const struct {
        QString text;
        QString title;
        QString shown;
    } cases[] = {
        {MessageTable.BandErrorText[1], QString(), program},
        {MessageTable.BandErrorText[2], QString(), program},
        {QStringLiteral("!"), QString(), program},
        {MessageTable.FreqClearedText[2], MessageTable.WarningText[2], MessageTable.WarningText[2]},
        {QStringLiteral("OK?"), QStringLiteral("A title far longer than the text of its box"),
         QStringLiteral("A title far longer than the text of its box")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const SeenTitle seen = ShowTitledBox(c.text, c.title);
        EXPECT_EQ(seen.title, c.shown);
        EXPECT_FALSE(seen.title.isEmpty());
        EXPECT_GE(seen.width, NarrowestTitleBar(seen.title));
    }
}

// The small one-field dialogs keep their titles whole too, in both languages.
TEST(MessageBoxTitle, OneFieldDialogsAreWideEnoughForTheirTitles)
{
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        FrmPassWord password(QString(), nullptr);
        FrmLanguage language(nullptr);
        for (QDialog* d : {static_cast<QDialog*>(&password), static_cast<QDialog*>(&language)}) {
            SCOPED_TRACE(d->windowTitle().toStdString());
            d->show();
            ASSERT_FALSE(d->windowTitle().isEmpty());
            EXPECT_GE(d->width(), NarrowestTitleBar(d->windowTitle()));
            d->hide();
        }
    }
    UseLanguage(1);
}
