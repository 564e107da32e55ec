// The communication book: the grid and its in-cell editor, the editor's key
// filter, the commit rule, OK and Cancel, and book-file import and export.
#include "dialogfixture.h"

#include "data/bookfile.h"
#include "data/datafile.h"
#include "data/freqtext.h"
#include "data/ui/flexgrid.h"
#include "dialogs/frmcommubook.h"
#include "support/fileenv.h"

#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds a temporary folder for the book and data files, which is removed with the fixture.
class BookDialog : public DialogTest {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // An ASSERT inside this helper ends only the helper, not the test that called it.
    static void WriteFile(const QString& file, const QByteArray& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(file, bytes)) << file.toStdString();
    }

    // A book whose every entry differs, BookIndex values included.
    static CommBookArray SampleBook()
    {
        // BookIndex runs 1000, 993, … so every entry differs. A call ID is the text of 10000 + 37i
        // cut to i % 6 characters: entry 0 gets none, and entry 2 gets "10" from "10074".
        CommBookArray book;
        for (int i = 0; i < CommBookSize; ++i) {
            CommBookEntry& e = book[size_t(i)];
            e.BookIndex = qint16(1000 - 7 * i);
            e.BookCallId = QString::number(10000 + 37 * i).left(i % 6);
            e.BookName = QStringLiteral("N%1").arg(i);
        }
        // Entry 3 holds raw bytes padded like a committed cell: a NUL, then spaces.
        book[3].BookCallId = QByteArray("12\0  ", 5);
        return book;
    }

    // Clicks grid cell (row, col) of a shown dialog.
    static void Enter(FrmCommuBook& dlg, int row, int col)
    {
        // row and col count the header row and the number column, which the model leaves out;
        // Enter(dlg, 1, 1) clicks model cell (0, 0), the first call ID.
        const QModelIndex index = dlg.MSFlexGrid1->model()->index(row - 1, col - 1);
        // Scrolls first so that rows past the visible part, such as 20, have a rectangle inside
        // the viewport to click.
        dlg.MSFlexGrid1->scrollTo(index);
        QTest::mouseClick(dlg.MSFlexGrid1->viewport(), Qt::LeftButton, {},
                          dlg.MSFlexGrid1->visualRect(index).center());
    }

    // The editor needs an active window to take focus and key clicks.
    static void Show(FrmCommuBook& dlg)
    {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(BookDialog, ANewBookShowsItsPositionsAndEmptyEntries)
{
    FrmCommuBook dlg;
    EXPECT_EQ(dlg.windowTitle(), "Communication Book");
    EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(0, 0), "No.");
    EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(0, 1), "Call ID");
    EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(0, 2), "Name");
    for (int row : {1, 64, 128}) {
        EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(row, 0), QString::number(row - 1));
        EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(row, 1), QString());
        EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(row, 2), QString());
    }
    // One header row and 128 entries numbered 0 to 127. In Chinese only the number header changes;
    // "Call ID" stays as it is.
    EXPECT_EQ(dlg.MSFlexGrid1->Rows(), 129);
    EXPECT_TRUE(dlg.Text1->isHidden());
    EXPECT_EQ(dlg.CurBookEditRow, 0);
    EXPECT_EQ(dlg.CommandInput->text(), "&Import...");

    UseLanguage(2);
    FrmCommuBook chinese;
    EXPECT_EQ(chinese.windowTitle(), QString::fromUtf8("通讯录"));
    EXPECT_EQ(chinese.MSFlexGrid1->TextMatrix(0, 0), QString::fromUtf8("序号"));
    EXPECT_EQ(chinese.MSFlexGrid1->TextMatrix(0, 1), "Call ID");
    EXPECT_EQ(chinese.CommandOK->text(), QString::fromUtf8(GetLangText(101).toUtf8()));
}

TEST_F(BookDialog, TheEditorTakesOnlyWhatItsColumnAcceptsByEveryPath)
{
    FrmCommuBook dlg;
    Show(dlg);
    const struct {
        int col;
        const char* keys;
        const char* text;
    } cases[] = {
        {1, "12a4", "124"},
        {1, "1234567", "12345"},
        {1, "9 -x", "9"},
        {2, "ab-c 9", "ABC 9"},
        {2, "a\\b~c!d", "ABCD"},
        {2, "abcdefghij", "ABCDEFG"},
    };
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Enter(dlg, row++, c.col);
        ASSERT_TRUE(dlg.Text1->isVisible());
        ASSERT_TRUE(dlg.Text1->hasFocus());
        QTest::keyClicks(dlg.Text1, QString::fromUtf8(c.keys));
        EXPECT_EQ(dlg.Text1->text(), QString::fromUtf8(c.text));
    }
    // Characters above 127 and pasted text do not pass.
    Enter(dlg, 20, 2);
    for (const QString& ch : {QStringLiteral("A"), QString::fromUtf8("é"), QString::fromUtf8("中"), QStringLiteral("B")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(dlg.Text1, &press);
    }
    EXPECT_EQ(dlg.Text1->text(), "AB");
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    QTest::keyClick(dlg.Text1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dlg.Text1, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(dlg.Text1->text(), "AB");
    // An input method's text passes the same rule: upper-cased, or dropped
    // when it holds a character the name cannot take.
    for (const char* text : {"cd", "e-f", "中"}) {
        // A commit holding any character a name cannot take is dropped whole: "e-f" adds nothing,
        // not "EF".
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(text));
        QApplication::sendEvent(dlg.Text1, &commit);
    }
    EXPECT_EQ(dlg.Text1->text(), "ABCD");
    EXPECT_EQ(dlg.Text1->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(BookDialog, LeavingACellCommitsItWithTheBooksPadding)
{
    const struct {
        int col;
        const char* typed;
        QByteArray stored;
        const char* shown;
    } cases[] = {
        {1, "12345", QByteArray("12345"), "12345"},
        {1, "123", QByteArray("123\0 ", 5), "123"},
        {1, "", QByteArray("\0\0   ", 5), ""},
        {2, "ABCDEFG", QByteArray("ABCDEFG"), "ABCDEFG"},
        {2, "AB 1", QByteArray("AB 1\0  ", 7), "AB 1"},
        {2, "", QByteArray("\0      ", 7), ""},
    };
    FrmCommuBook dlg;
    Show(dlg);
    int row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(dlg, row, c.col);
        dlg.Text1->setText(QString::fromUtf8(c.typed));
        // Clicking another cell commits the open one, but only into the work copy: the global book
        // keeps its fresh "\0" and four spaces.
        Enter(dlg, row + 1, 1);
        const CommBookEntry& e = dlg.WorkCopy()[size_t(row - 1)];
        EXPECT_EQ(c.col == 1 ? e.BookCallId.raw() : e.BookName.raw(), c.stored);
        EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(row, c.col), QString::fromUtf8(c.shown));
        ++row;
    }
    EXPECT_EQ(RadioData.CommBook[0].BookCallId.raw(), QByteArray("\0    ", 5));
}

TEST_F(BookDialog, EnterMovesTheFocusOnAndTheValueIsCommittedLater)
{
    FrmCommuBook dlg;
    Show(dlg);
    // A click on the cell that is already current opens the editor too.
    const QRect cell = dlg.MSFlexGrid1->visualRect(dlg.MSFlexGrid1->model()->index(0, 0));
    QTest::mouseClick(dlg.MSFlexGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(dlg.Text1->isVisible());
    EXPECT_EQ(dlg.CurBookEditRow, 1);
    EXPECT_EQ(dlg.CurBookEditCol, 1);
    QTest::keyClicks(dlg.Text1, "777");
    // Return moves focus away from the open editor but does not commit it or press OK; OK commits
    // the still-open cell.
    QTest::keyClick(dlg.Text1, Qt::Key_Return);
    EXPECT_FALSE(dlg.Text1->hasFocus());
    EXPECT_TRUE(dlg.Text1->isVisible());
    EXPECT_TRUE(dlg.isVisible());  // Enter did not press OK
    EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(1, 1), QString());
    dlg.CommandOK->click();
    EXPECT_EQ(RadioData.CommBook[0].BookCallId.raw(), QByteArray("777\0 ", 5));
}

TEST_F(BookDialog, CancelAfterEditsAndImportsLeavesTheBook)
{
    const QString file = path("sample.cb");
    ASSERT_TRUE(SaveBookFile(file, SampleBook()));
    const QByteArray before = BookToBytes(RadioData.CommBook);
    FrmCommuBook dlg;
    Show(dlg);
    Enter(dlg, 5, 2);
    QTest::keyClicks(dlg.Text1, "bob");
    Enter(dlg, 6, 2);
    // The queued file answers the file dialog that the import opens. The import fills only the
    // work copy, which Cancel discards along with the typed edit.
    Script().queueFile(file);
    dlg.CommandInput->click();
    EXPECT_EQ(BookToBytes(dlg.WorkCopy()), BookToBytes(SampleBook()));
    dlg.CommandCancel->click();
    EXPECT_EQ(BookToBytes(RadioData.CommBook), before);
}

TEST_F(BookDialog, ExportThenImportGivesBackTheBookAndTheDataFilesBytes)
{
    RadioData.CommBook = SampleBook();
    const QString book = path("book.cb");
    {
        FrmCommuBook dlg;
        Script().queueFile(book);
        dlg.CommandOutput->click();
        EXPECT_EQ(BookFileName, book);
        // Export records the chosen path as the book file name and suggests new.cb.
        EXPECT_EQ(Script().suggestedNames, QStringList{"new.cb"});
    }
    DataFileName = path("data.dat");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray exported = FileBytes(book);
    ASSERT_EQ(exported.size(), BookFileSize);
    // The book file holds the same BookFileSize bytes that the data file keeps at offset 8235.
    EXPECT_EQ(exported, FileBytes(DataFileName).mid(8235, BookFileSize));
    EXPECT_EQ(exported, BookToBytes(SampleBook()));

    ResetCommuBook();
    FrmCommuBook dlg;
    Script().queueFile(book);
    dlg.CommandInput->click();
    // Grid row 8 is entry 7, whose name is N7.
    EXPECT_EQ(dlg.MSFlexGrid1->TextMatrix(8, 2), "N7");
    dlg.CommandOK->click();
    EXPECT_EQ(BookToBytes(RadioData.CommBook), exported);
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(BookDialog, AFailedImportShowsTheFileErrorAndChangesNothing)
{
    QDir(dir.path()).mkpath("folder");
    WriteFile(path("short.cb"), QByteArray(BookFileSize - 1, 'x'));
    WriteFile(path("empty.cb"), QByteArray());
    // exists is whether the path exists before and after the import: a failed import creates no
    // file.
    const struct { const char* name; const char* file; bool exists; } cases[] = {
        {"missing file", "missing.cb", false},
        {"a folder", "folder", true},
        {"one byte short", "short.cb", true},
        {"empty file", "empty.cb", true},
    };
    RadioData.CommBook = SampleBook();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script().clear();
        BookFileName = QStringLiteral("old.cb");
        FrmCommuBook dlg;
        Show(dlg);
        Enter(dlg, 2, 1);
        const QByteArray work = BookToBytes(dlg.WorkCopy());
        Script().queueFile(path(c.file));
        dlg.CommandInput->click();
        // Each failure shows only the file-error message and keeps the work copy, the global book,
        // the old file name and the open editor.
        ASSERT_EQ(Script().texts(), QStringList{InLanguage(MessageTable.FileErrorText)});
        EXPECT_EQ(BookToBytes(dlg.WorkCopy()), work);
        EXPECT_EQ(BookToBytes(RadioData.CommBook), BookToBytes(SampleBook()));
        EXPECT_EQ(BookFileName, "old.cb");
        EXPECT_EQ(QFileInfo::exists(path(c.file)), c.exists);
        EXPECT_TRUE(dlg.Text1->isVisible());
        EXPECT_TRUE(dlg.isVisible());
    }
    // Cancelling the file dialog does nothing at all.
    FrmCommuBook dlg;
    Script().clear();
    // An empty name answers the file dialog as if it had been cancelled: no message, and the name
    // is kept.
    Script().queueFile(QString());
    dlg.CommandInput->click();
    Script().queueFile(QString());
    dlg.CommandOutput->click();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(BookFileName, "old.cb");
}

TEST_F(BookDialog, ALongerFileGivesItsFirstBookAndAnImportDropsTheOpenEdit)
{
    const QString file = path("long.cb");
    // Only the first BookFileSize bytes are read; the 500 bytes after them are ignored.
    WriteFile(file, BookToBytes(SampleBook()) + QByteArray(500, '\x7f'));
    FrmCommuBook dlg;
    Show(dlg);
    Enter(dlg, 9, 2);
    QTest::keyClicks(dlg.Text1, "stale");
    Script().queueFile(file);
    dlg.CommandInput->click();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(BookFileName, file);
    // The import closes the editor and clears its row and column, so the stale text has no cell to
    // be committed into.
    EXPECT_TRUE(dlg.Text1->isHidden());
    EXPECT_EQ(dlg.CurBookEditRow, 0);
    EXPECT_EQ(dlg.CurBookEditCol, 0);
    // Neither a cell change nor OK commits the stale text over the import.
    Enter(dlg, 10, 1);
    Enter(dlg, 11, 1);
    dlg.CommandOK->click();
    EXPECT_EQ(RadioData.CommBook[8].BookName.raw(), SampleBook()[8].BookName.raw());
    // Opening and leaving row 10 commits its call ID with the dialog's own padding, which may
    // differ in raw bytes from SampleBook's, so the trimmed texts are compared.
    EXPECT_EQ(TrimFixedString(RadioData.CommBook[9].BookCallId), TrimFixedString(SampleBook()[9].BookCallId));
    // Importing leaves the file as it was.
    EXPECT_EQ(FileBytes(file).size(), BookFileSize + 500);
}

TEST_F(BookDialog, ExportWritesExactlyOneBookOrLeavesTheOldFileWhole)
{
    const QString file = path("old.cb");
    const QByteArray old = QByteArray(4000, 'o');
    WriteFile(file, old);
    RadioData.CommBook = SampleBook();
    FrmCommuBook dlg;
    Show(dlg);
    Enter(dlg, 1, 2);
    QTest::keyClicks(dlg.Text1, "open");
    Script().queueFile(file);
    dlg.CommandOutput->click();
    const QByteArray written = FileBytes(file);
    // The 4000-byte file is replaced by exactly one book, not overwritten in part.
    ASSERT_EQ(written.size(), BookFileSize);
    // The open cell is committed first.
    EXPECT_EQ(written.mid(7, 7), QByteArray("OPEN\0  ", 7));
    EXPECT_TRUE(Script().shown.isEmpty());

    // A target that cannot be replaced (a folder) or a folder that does not
    // exist: the file-error message, nothing written, the dialog stays open.
    QDir(dir.path()).mkpath("folder");
    for (const QString& bad : {path("folder"), path("nowhere/book.cb")}) {
        SCOPED_TRACE(bad.toStdString());
        Script().clear();
        Script().queueFile(bad);
        dlg.CommandOutput->click();
        EXPECT_EQ(Script().texts(), QStringList{InLanguage(MessageTable.FileErrorText)});
        // Unlike a failed import, a failed export still takes the chosen path as the book file
        // name.
        EXPECT_EQ(BookFileName, bad);
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    // No stray file is left beside old.cb, and no folder is created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.cb"});
}
