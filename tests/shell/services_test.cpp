// The communication log and the suppression of text-box context menus.
#include "link/commlog.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "platform/ui/textboxhook.h"
#include "support/qtprint.h"
#include "support/testenv.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A text box that counts the mouse and menu events that reach it.
class CountingBox : public QLineEdit {
public:
    // Counts every mouse press that reaches the box, whatever the button, so the test can tell
    // which presses the hook let through.
    int presses = 0;
    int menus = 0;

protected:
    // Accepting stops Qt from passing the press on to a parent widget.
    void mousePressEvent(QMouseEvent* e) override
    {
        ++presses;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        ++menus;
        e->accept();
    }
};

// Delivers a synthetic press at local point (3, 3) synchronously, so the counters have changed by
// the time this returns.
void Press(QWidget* w, Qt::MouseButton b)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), b, b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Menu(QWidget* w)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(TextBoxHook, HookedBoxSwallowsRightAndMiddleButtonAndMenu)
{
    CountingBox box;
    HookTextBox(&box);
    HookTextBox(&box);  // a second hook changes nothing
    EXPECT_TRUE(IsTextBoxHooked(&box));
    Press(&box, Qt::RightButton);
    Press(&box, Qt::MiddleButton);
    Menu(&box);
    // The right press, the middle press and the menu event were all held back by the hook, so
    // neither counter moved.
    EXPECT_EQ(box.presses, 0);
    EXPECT_EQ(box.menus, 0);
    // A left press still gets through, which takes presses to 1.
    Press(&box, Qt::LeftButton);
    EXPECT_EQ(box.presses, 1);

    UnhookTextBox(&box);
    EXPECT_FALSE(IsTextBoxHooked(&box));
    Press(&box, Qt::RightButton);
    Menu(&box);
    // Once unhooked, the right press reaches the box (presses goes from 1 to 2) and the menu event
    // takes menus to 1.
    EXPECT_EQ(box.presses, 2);
    EXPECT_EQ(box.menus, 1);
    // Both calls accept a null widget and return 0.
    EXPECT_EQ(HookTextBox(nullptr), 0);
    EXPECT_EQ(UnhookTextBox(nullptr), 0);
}

class CommLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProgramFolder(dir.path());
        // A fixed clock makes the log file names predictable.
        SetCommLogClock(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)));
    }
    void TearDown() override
    {
        // Puts the shared globals back (log closed, logging off, default clock and folder) so the
        // following tests see none of these settings.
        CloseCommLog();
        LogEnabled = 0;
        SetCommLogClock(QDateTime());
        SetProgramFolder(QString());
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
};

TEST_F(CommLogTest, OffCreatesNothing)
{
    LogEnabled = 0;
    // With logging off, opening still reports success but creates no file and leaves the log path
    // empty.
    EXPECT_TRUE(OpenCommLog());
    WriteCommLogLine("Start ComPort Commnunication.");
    WriteCommLogBytes(QByteArray("\xEE\x01", 2), "ToRadio:");
    CloseCommLog();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(CommLogPath(), "");
}

TEST_F(CommLogTest, OnWritesQuotedHexLinesInADateNamedFile)
{
    LogEnabled = 1;
    ASSERT_TRUE(OpenCommLog());
    WriteCommLogLine("Start ComPort Commnunication.");
    // Each byte is written as spaced upper-case hex after its label, so the lower-case input "0a"
    // comes out as "0A".
    WriteCommLogBytes(QByteArray::fromHex("EE0102034501FE"), "ToRadio:");
    WriteCommLogBytes(QByteArray::fromHex("0a"), "ToPC:");
    CloseCommLog();
    ASSERT_EQ(files(), QStringList{"2026-03-04.txt"});
    QFile f(dir.filePath("2026-03-04.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"Start ComPort Commnunication.\"\r\n"
                                      "\"ToRadio: EE 01 02 03 45 01 FE\"\r\n"
                                      "\"ToPC: 0A\"\r\n"));

    // The second operation of the day gets the time in its name.
    ASSERT_TRUE(OpenCommLog());
    // Reopening on the same day leaves the first file alone, and the time fields in the new name
    // are not zero-padded.
    CloseCommLog();
    EXPECT_EQ(files(), QStringList({"2026-03-04.txt", "2026-03-04_9_5_7.txt"}));
}
