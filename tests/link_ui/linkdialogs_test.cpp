// The port choice, progress and password dialogs, shown offscreen.
#include "data/state.h"
#include "link/ports.h"
#include "link/ui/frmcomset.h"
#include "link/ui/frmpassword.h"
#include "link/ui/frmprogress.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/pty.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The port list source returns the member listed, so a test changes the ports present by assigning
// listed and then forcing a refresh. The temporary directory is set as the program folder, which
// makes OK write language/mysetup.ini inside it.
class ComSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPortListSource([this] { return listed; });
        QDir(dir.path()).mkpath(QStringLiteral("language"));
        SetProgramFolder(dir.path());
        ini = dir.filePath(QStringLiteral("language/mysetup.ini"));
        // Each test starts with no port in use. Otherwise a port left by an earlier test would be
        // preselected.
        ComPortNumber.clear();
    }
    void TearDown() override
    {
        SetPortListSource({});
        SetProgramFolder(QString());
    }
    QString StoredPort() const
    {
        return Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort"),
                                   QStringLiteral("<none>"));
    }
    // Returns the combo's list items, which can differ from the field's text when the chosen port
    // is not listed.
    QStringList Items(const FrmComSet& dlg) const
    {
        QStringList items;
        for (int i = 0; i < dlg.Combo1->count(); ++i)
            items.append(dlg.Combo1->itemText(i));
        return items;
    }

    QStringList listed;
    QTemporaryDir dir;
    QString ini;
};

}  // namespace

TEST_F(ComSetTest, SelectsTheStoredPortOrTheFirstAndOkStoresIt)
{
    // A stored port is selected even when it is not in the list, and it is also kept out of the
    // list. Only an empty stored port falls back to the first listed one, for example ttyUSB0 in
    // the last case.
    struct { QStringList listed; QString stored; QString selected; } cases[] = {
        {{"ttyS0", "ttyUSB0", "ttyUSB1"}, "ttyUSB1", "ttyUSB1"},
        // Unplugged: still the port in use, shown though not listed.
        {{"ttyS0", "ttyUSB0"}, "ttyUSB9", "ttyUSB9"},
        {{"ttyS0"}, "/dev/zr512-no-such-port", "/dev/zr512-no-such-port"},
        {{}, "ttyUSB0", "ttyUSB0"},
        {{"ttyUSB0"}, "", "ttyUSB0"},  // none stored: the first listed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Script().clear();
        listed = c.listed;
        ComPortNumber = c.stored;
        FrmComSet dlg;
        EXPECT_EQ(Items(dlg), c.listed) << "only the ports present are listed";
        EXPECT_EQ(dlg.Combo1->currentText(), c.selected);
        // PortID is expected to follow the text in the field, not the list index.
        EXPECT_EQ(dlg.PortID, c.selected);
        dlg.CommandOK->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(ComPortNumber, c.selected);
        EXPECT_EQ(StoredPort(), c.selected);
        // A successful OK shows no message.
        EXPECT_TRUE(Script().shown.isEmpty());
    }
}

// The stored port goes only when the user chooses another: a refresh keeps
// the missing port in the field, and choosing a listed port stores that one.
TEST_F(ComSetTest, AMissingStoredPortStaysThroughRefreshesUntilAnotherIsChosen)
{
    listed = {"ttyS0"};
    ComPortNumber = QStringLiteral("ttyUSB0");
    FrmComSet dlg;
    dlg.show();
    // Two refreshes in a row check that a repeated refresh still leaves the missing port in the
    // field.
    for (int i = 0; i < 2; ++i)
        dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(dlg), listed);
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB0"));

    listed = {"ttyS0", "ttyUSB0"};  // plugged in again: chosen in the list
    dlg.ReShowComPortTimer_Timer();
    // Once ttyUSB0 is present again, the field matches list item 1 instead of being free text.
    EXPECT_EQ(dlg.Combo1->currentIndex(), 1);

    listed = {"ttyS0"};  // pulled again
    dlg.ReShowComPortTimer_Timer();
    ASSERT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB0"));
    // The user chooses the listed port.
    dlg.Combo1->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so the
    // test emits it itself to act as the user.
    emit dlg.Combo1->activated(0);
    ASSERT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyS0"));
    dlg.CommandOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0"));
    EXPECT_EQ(StoredPort(), QStringLiteral("ttyS0"));
}

// A port listed as the dialog opens that vanishes while it is open (the cable
// pulled, the simulated radio ended) stays in the field through refreshes,
// and OK keeps it: the port in use, and a port the user chose from the list.
TEST_F(ComSetTest, APortThatVanishesWhileTheDialogIsOpenStaysChosen)
{
    const struct {
        const char* name;
        QString inUse;
        int choose;  // the item the user chooses, -1 for none
        QString kept;
    } cases[] = {
        {"the port in use", QStringLiteral("ttyUSB0"), -1, QStringLiteral("ttyUSB0")},
        {"the user's choice", QStringLiteral("ttyS0"), 2, QStringLiteral("ttyUSB1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script().clear();
        // Removing the settings file means StoredPort reflects only this case's OK.
        QFile::remove(ini);
        listed = {"ttyS0", "ttyUSB0", "ttyUSB1"};
        ComPortNumber = c.inUse;
        FrmComSet dlg;
        dlg.show();
        if (c.choose >= 0) {
            dlg.Combo1->setCurrentIndex(c.choose);
            emit dlg.Combo1->activated(c.choose);
        }
        ASSERT_EQ(dlg.Combo1->currentText(), c.kept);

        // The kept port disappears from what is present, while the other ports stay listed.
        listed.removeAll(c.kept);
        dlg.ReShowComPortTimer_Timer();
        EXPECT_EQ(Items(dlg), listed) << "the list offers what is present";
        EXPECT_EQ(dlg.Combo1->currentText(), c.kept);
        EXPECT_EQ(dlg.PortID, c.kept);
        listed.clear();  // every port gone
        dlg.ReShowComPortTimer_Timer();
        EXPECT_EQ(dlg.Combo1->currentText(), c.kept);

        dlg.CommandOK->click();
        EXPECT_TRUE(Script().shown.isEmpty());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(ComPortNumber, c.kept);
        EXPECT_EQ(StoredPort(), c.kept);
    }
}

TEST_F(ComSetTest, AnEmptiedFieldClearsThePortWithoutStoring)
{
    ComPortNumber.clear();
    FrmComSet none;
    // With nothing listed and nothing stored, the dialog opens with an empty combo and an empty
    // PortID.
    EXPECT_EQ(none.Combo1->count(), 0);
    EXPECT_EQ(none.Combo1->currentText(), QString());
    EXPECT_EQ(none.PortID, QString());

    ComPortNumber = QStringLiteral("ttyUSB0");
    FrmComSet dlg;
    dlg.Combo1->lineEdit()->clear();
    dlg.CommandOK->click();
    EXPECT_EQ(ComPortNumber, QString());
    EXPECT_EQ(StoredPort(), QStringLiteral("<none>"));
}

TEST_F(ComSetTest, CancelChangesNothing)
{
    listed = {"ttyUSB0", "ttyUSB1"};
    ComPortNumber = QStringLiteral("ttyUSB0");
    FrmComSet dlg;
    dlg.Combo1->setCurrentIndex(1);
    dlg.CommandCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(StoredPort(), QStringLiteral("<none>"));
}

TEST_F(ComSetTest, RefreshListsWhatIsPresentAndKeepsTheChoice)
{
    listed = {"ttyS0", "ttyUSB0"};
    FrmComSet dlg;
    dlg.show();
    EXPECT_TRUE(dlg.ReShowComPortTimer->isActive());
    // show() starts the refresh timer with a 3000 ms period. The tests call its slot directly
    // instead of waiting.
    EXPECT_EQ(dlg.ReShowComPortTimer->interval(), 3000);

    dlg.Combo1->setCurrentIndex(1);
    emit dlg.Combo1->activated(1);
    EXPECT_EQ(dlg.PortID, QStringLiteral("ttyUSB0"));

    listed = {"ttyACM0", "ttyS0", "ttyUSB0"};  // a port plugged in
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(dlg), listed);
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB0"));
    // ttyACM0 is inserted ahead, so ttyUSB0 moves from index 1 to index 2. The choice follows the
    // name, not the index.
    EXPECT_EQ(dlg.Combo1->currentIndex(), 2);

    listed = {"ttyACM0", "ttyS0"};  // the chosen port unplugged
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(dlg), listed);
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(dlg.PortID, QStringLiteral("ttyUSB0"));

    listed = {"ttyUSB0"};  // and back
    dlg.ReShowComPortTimer_Timer();
    // With ttyUSB0 back as the only port, it is matched at index 0.
    EXPECT_EQ(dlg.Combo1->currentIndex(), 0);

    dlg.CommandCancel->click();
    EXPECT_FALSE(dlg.ReShowComPortTimer->isActive()) << "closing stops the refresh";
}

TEST_F(ComSetTest, ATypedDevicePathIsKeptThroughRefreshesAndStored)
{
    // Pty gives the path of a real pseudo-terminal, so the typed name is an existing terminal
    // device and OK accepts it.
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    listed = {"ttyS0"};
    FrmComSet dlg;
    dlg.show();
    dlg.Combo1->setFocus();
    dlg.Combo1->lineEdit()->clear();
    // keyClicks types the path into the focused field as a user would, and PortID follows each
    // edit.
    QTest::keyClicks(dlg.Combo1->lineEdit(), pty.path());
    EXPECT_EQ(dlg.PortID, pty.path());
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(dlg.Combo1->currentText(), pty.path()) << "a refresh keeps what is typed";
    dlg.CommandOK->click();
    EXPECT_EQ(ComPortNumber, pty.path());
    EXPECT_EQ(StoredPort(), pty.path());
}

TEST_F(ComSetTest, RefreshLeavesAnEmptiedFieldAndTheSelectionAlone)
{
    listed = {"ttyS0", "ttyUSB0"};
    FrmComSet dlg;
    dlg.show();
    QLineEdit* edit = dlg.Combo1->lineEdit();
    dlg.Combo1->setFocus();
    edit->selectAll();
    // Backspace over the whole selection leaves the field empty. The refresh after it must not
    // fill a port back in.
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(dlg.Combo1->currentText(), QString());
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(dlg.Combo1->currentText(), QString()) << "no port is put back under the cursor";
    QTest::keyClicks(edit, QStringLiteral("/dev/pts/9"));
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/dev/pts/9"));

    // "/dev/" is five characters, so start 5 and length 3 select "pts". The refresh must keep that
    // selection, and typing "tty" over it gives "/dev/tty/9".
    edit->setSelection(5, 3);
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(edit->selectedText(), QStringLiteral("pts"));
    QTest::keyClicks(edit, QStringLiteral("tty"));
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("/dev/tty/9"));

    // A port plugged in while nothing was listed is chosen as before.
    listed.clear();
    // No port is listed and none is stored, so this dialog opens empty. A port that appears later
    // is then selected by the refresh.
    FrmComSet none;
    EXPECT_EQ(none.Combo1->currentText(), QString());
    listed = {"ttyUSB0"};
    none.ReShowComPortTimer_Timer();
    EXPECT_EQ(none.Combo1->currentText(), QStringLiteral("ttyUSB0"));
}

TEST_F(ComSetTest, AStoredDevicePathIsOfferedWhileItExists)
{
    Pty pty;
    listed = {"ttyS0"};
    // The pseudo-terminal path is not in the listed names. It is still offered as an extra item,
    // after ttyS0, because it exists and is a terminal.
    ComPortNumber = pty.path();
    FrmComSet dlg;
    EXPECT_EQ(Items(dlg), QStringList({"ttyS0", pty.path()}));
    EXPECT_EQ(dlg.Combo1->currentText(), pty.path());

    // Refreshes keep it offered without opening it again (an open sets a
    // serial line's control lines).
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(pty.path()).constData(), IN_OPEN), 0);
    for (int i = 0; i < 3; ++i)
        dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(dlg), QStringList({"ttyS0", pty.path()}));
    EXPECT_EQ(dlg.Combo1->currentText(), pty.path());
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the device was opened";
    ::close(watch);

    const QString path = pty.path();
    pty.close();  // the pseudo-terminal goes away: no longer offered, still chosen
    dlg.ReShowComPortTimer_Timer();
    EXPECT_EQ(Items(dlg), QStringList({"ttyS0"}));
    EXPECT_EQ(dlg.Combo1->currentText(), path);
    dlg.CommandOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(StoredPort(), path);

    // A device that is no terminal is never offered.
    ComPortNumber = QStringLiteral("/dev/null");
    // /dev/null exists but is no terminal, so it is not offered even though it is the port in use.
    FrmComSet null;
    EXPECT_EQ(Items(null), QStringList({"ttyS0"}));
}

TEST_F(ComSetTest, ATypedNameThatIsNoPortIsRefusedAndTheDialogStaysOpen)
{
    // A missing device, a regular file, a name the system does not list, a
    // device that is no terminal.
    const QString typed[] = {QStringLiteral("/dev/does-not-exist"), ini,
                             QStringLiteral("ttyUSB7"), QStringLiteral("/dev/null")};
    QFile(ini).open(QIODevice::WriteOnly);  // a regular file to type
    for (const QString& name : typed) {
        SCOPED_TRACE(name.toStdString());
        Script().clear();
        listed = {"ttyS0"};
        ComPortNumber = QStringLiteral("ttyS0");
        FrmComSet dlg;
        dlg.show();
        dlg.Combo1->setFocus();
        dlg.Combo1->lineEdit()->clear();
        QTest::keyClicks(dlg.Combo1->lineEdit(), name);
        dlg.CommandOK->click();
        ASSERT_EQ(Script().shown.size(), 1);
        // The refusal quotes the typed name and adds language text 1403.
        EXPECT_EQ(Script().shown[0].text, QLatin1Char('"') + name + QStringLiteral("\" ")
                                              + GetLangText(1403));
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open to choose again";
        // The dialog is not accepted, and the field keeps the refused name so the user can correct
        // it.
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_EQ(dlg.Combo1->currentText(), name);
        EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0"));
        // A refused name writes nothing to the settings file.
        EXPECT_EQ(StoredPort(), QStringLiteral("<none>"));
    }

    // After a refusal, choosing a listed port closes the dialog as usual.
    FrmComSet dlg;
    dlg.show();
    // setEditText puts in an unlisted name without typing it, and that name is refused in the same
    // way.
    dlg.Combo1->setEditText(QStringLiteral("ttyUSB7"));
    dlg.CommandOK->click();
    ASSERT_TRUE(dlg.isVisible());
    dlg.Combo1->setCurrentIndex(0);
    dlg.CommandOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(StoredPort(), QStringLiteral("ttyS0"));
}

TEST(ProgressDialog, ShowsTheOperationAndThePercent)
{
    InitBilingualMessages();
    // Operation 1 is read and operation 2 is write, each checked in English (1) and Chinese (2).
    struct { int lang; int op; const char* title; const char* caption; } cases[] = {
        {1, 1, "Read data from radio", "Completion percentage:"},
        {1, 2, "Write data to radio", "Completion percentage:"},
        {2, 1, "从对讲机读取数据", "完成进度:"},
        {2, 2, "向对讲机写入数据", "完成进度:"},
    };
    for (const auto& c : cases) {
        LangIndex = c.lang;
        FrmProgress dlg(c.op);
        EXPECT_EQ(dlg.objectName(), QStringLiteral("FrmProgress"));
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.Label1->text(), QString::fromUtf8(c.caption));
        // Every new dialog starts at 0 and shows "0%".
        EXPECT_EQ(dlg.ProgressBar1->value(), 0);
        EXPECT_EQ(dlg.Label2->text(), QStringLiteral("0%"));
    }
    LangIndex = 1;
    FrmProgress dlg(1);
    dlg.SetProgressValue(37);
    EXPECT_EQ(dlg.ProgressBar1->value(), 37);
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("37%"));
    dlg.SetProgressValue(100);
    EXPECT_EQ(dlg.ProgressBar1->value(), 100);
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("100%"));
}

TEST(ProgressDialog, OnlyTheSessionClosesItAndLoadedFiresOnce)
{
    FrmProgress dlg(2);
    // The spy counts loaded signals. Showing the dialog, hiding it and showing it again must emit
    // loaded only once.
    QSignalSpy loaded(&dlg, &FrmProgress::loaded);
    dlg.show();
    dlg.hide();
    dlg.show();
    EXPECT_EQ(loaded.count(), 1);
    // close() returns false when the close is refused. Escape, which would normally reject a
    // QDialog, must also leave it open.
    EXPECT_FALSE(dlg.close()) << "the close box does nothing";
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    // CloseProgress is the session's way to close it, and it is the only one this test finds that
    // works.
    dlg.CloseProgress();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(PasswordDialog, ShowsTheLastPasswordMaskedAndOkStoresItTrimmed)
{
    // The constructor receives the last password and puts it in the field.
    FrmPassWord dlg(QStringLiteral("12"));
    EXPECT_EQ(dlg.objectName(), QStringLiteral("FrmPassWord"));
    EXPECT_EQ(dlg.Text1->text(), QStringLiteral("12"));
    EXPECT_EQ(dlg.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.Text1->maxLength(), 4);
    dlg.Text1->clear();
    QTest::keyClicks(dlg.Text1, QStringLiteral("7 8 9"));
    // maxLength 4 keeps "7 8 " out of "7 8 9". EnteredText then trims it to "7 8".
    EXPECT_EQ(dlg.Text1->text(), QStringLiteral("7 8 ")) << "at most 4 characters";
    EXPECT_EQ(dlg.EnteredText(), QStringLiteral("7 8"));
    dlg.CommandOK->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(PasswordDialog, AskKeepsThePasswordOnCancelAndReplacesItOnOk)
{
    // Cancel keeps "123". OK stores the trimmed text, and an empty text on OK gives an empty
    // password.
    struct { bool ok; const char* typed; const char* after; } cases[] = {
        {false, "999", "123"},
        {true, "45  ", "45"},
        {true, "", ""},
    };
    for (const auto& c : cases) {
        QString entered = QStringLiteral("123");
        // Answer the modal dialog as soon as it is up.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<FrmPassWord*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->Text1->text(), QStringLiteral("123"));
            dlg->Text1->setText(QString::fromLatin1(c.typed));
            (c.ok ? dlg->CommandOK : dlg->CommandCancel)->click();
        });
        // Ask returns true only on OK, and it writes into its argument only then.
        EXPECT_EQ(FrmPassWord::Ask(entered), c.ok);
        EXPECT_EQ(entered, QString::fromLatin1(c.after));
    }
}

TEST_F(ComSetTest, CaptionsComeFromTheLanguageFile)
{
    // All six captions go into the [OTHER] section of language/english.ini under the temporary
    // program folder.
    Profile::writeString(dir.filePath(QStringLiteral("language/english.ini")), QStringLiteral("OTHER"),
                         QStringLiteral("1401"), QStringLiteral("Port title"));
    const QString lang = dir.filePath(QStringLiteral("language/english.ini"));
    Profile::writeString(lang, QStringLiteral("OTHER"), QStringLiteral("1402"), QStringLiteral("Port label"));
    Profile::writeString(lang, QStringLiteral("OTHER"), QStringLiteral("101"), QStringLiteral("Okay"));
    Profile::writeString(lang, QStringLiteral("OTHER"), QStringLiteral("102"), QStringLiteral("Stop"));
    Profile::writeString(lang, QStringLiteral("OTHER"), QStringLiteral("3100"), QStringLiteral("Pw title"));
    Profile::writeString(lang, QStringLiteral("OTHER"), QStringLiteral("3101"), QStringLiteral("Pw label"));
    const QString before = LangFilePath;
    // The dialogs are expected to find that file through this backslash-separated path relative to
    // the program folder.
    LangFilePath = QStringLiteral("\\language\\english.ini");
    FrmComSet port;
    EXPECT_EQ(port.windowTitle(), QStringLiteral("Port title"));
    EXPECT_EQ(port.Label1->text(), QStringLiteral("Port label"));
    EXPECT_EQ(port.CommandOK->text(), QStringLiteral("Okay"));
    EXPECT_EQ(port.CommandCancel->text(), QStringLiteral("Stop"));
    FrmPassWord pw{QString()};
    EXPECT_EQ(pw.windowTitle(), QStringLiteral("Pw title"));
    EXPECT_EQ(pw.Label1->text(), QStringLiteral("Pw label"));
    EXPECT_EQ(pw.CommandOK->text(), QStringLiteral("Okay"));
    // Restoring the previous path keeps the built-in texts for the tests that follow.
    LangFilePath = before;
}
