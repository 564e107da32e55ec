// The factory test dialog: clamping, key filter, load, save and OK.
#include "data/state.h"
#include "link/ui/frmtestdata.h"
#include "support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Writes bytes to name inside dir and returns the path. A failed open is reported, but the path is
// still returned.
QString WriteTed(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

class TestDataDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialog works on a copy of TestValues, so the globals are reset to keep one test's
        // values out of the next.
        TestValues.fill(0);
        TestDataFileName.clear();
        LangIndex = 1;
    }
};

}  // namespace

TEST_F(TestDataDialog, ShowsFifteenBoxesWithTheirLabels)
{
    struct { int lang; int box; const char* label; } cases[] = {
        {1, 0, "Frequency Adjust"}, {1, 6, "Narrow Offset frequency"}, {1, 17, "RX RSSI"},
        {2, 0, "频率调整"}, {2, 9, "宽带CTCSS幅度"}, {2, 17, "接收RSSI"},
    };
    for (const auto& c : cases) {
        LangIndex = c.lang;
        FrmTestData dlg;
        EXPECT_EQ(dlg.Label1[c.box]->text(), QString::fromUtf8(c.label));
    }
    LangIndex = 2;
    FrmTestData zh;
    EXPECT_EQ(zh.windowTitle(), QStringLiteral("测试数据"));
    EXPECT_EQ(zh.CommandLoad->text(), QStringLiteral("加载(&L)"));
    LangIndex = 1;
    FrmTestData dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Test Data"));
    EXPECT_EQ(dlg.CommandSave->text(), QStringLiteral("&Save"));
    QList<int> shown;
    for (int i = 0; i < FrmTestData::BoxCount; ++i)
        if (dlg.Text1[i]->isVisible())
            shown.append(i);
    // Boxes 5, 15 and 16 are hidden; the other fifteen are shown.
    EXPECT_EQ(shown, QList<int>({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17}));
}

TEST_F(TestDataDialog, TypedValuesAreClampedToTheirRange)
{
    // Each limited box clamps to its maximum: 255 for box 0, 1023 for box 6 and 63 for box 9.
    // Letters leave 0, the x and the minus sign are dropped, and box 3 takes no digit after "123".
    struct { int box; const char* typed; const char* shown; } cases[] = {
        {0, "300", "255"}, {6, "2000", "1023"}, {9, "99", "63"}, {17, "256", "255"},
        {0, "A", "0"}, {0, "1b", "0"}, {0, "f", "0"}, {0, "x7", "7"}, {0, "-5", "5"},
        {8, "1023", "1023"}, {3, "12345", "123"},
    };
    FrmTestData dlg;
    dlg.show();
    for (const auto& c : cases) {
        QLineEdit* box = dlg.Text1[c.box];
        box->setFocus();
        box->clear();
        EXPECT_EQ(box->text(), QStringLiteral("0")) << "clearing a box leaves 0";
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.box << " " << c.typed;
    }
}

TEST_F(TestDataDialog, LoadingClampsTheBoxesButOkKeepsTheUnlimitedAndUntouchedValues)
{
    // Out-of-range values in boxes 0, 1 and 6 get clamped. Values with no limit (box 5) or no box
    // (15, 23, 31) must pass through unchanged.
    TestDataRecord file{};
    file[0] = -1;     // shown and stored as 0
    file[1] = 1000;   // shown and stored as 255, not as its first digits
    file[5] = -1;     // box 5 is not limited: stays -1
    file[15] = 70000;
    file[6] = 5000;
    file[23] = 23;    // no box: kept
    file[31] = -31;
    QTemporaryDir dir;
    const QString path = WriteTed(dir, QStringLiteral("bench.ted"), EncodeTestDataRecord(file));
    FrmTestData dlg;
    // queueFile supplies the file dialog's answer. With nothing queued, the dialog counts as
    // cancelled.
    Script().queueFile(path);
    dlg.CommandLoad->click();
    // Values holds the record exactly as loaded. Only the text boxes show clamped numbers at this
    // point.
    EXPECT_EQ(dlg.Values, file) << "the copy keeps the loaded values";
    EXPECT_EQ(dlg.Text1[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.Text1[1]->text(), QStringLiteral("255"));
    EXPECT_EQ(dlg.Text1[5]->text(), QStringLiteral("-1"));
    EXPECT_EQ(dlg.Text1[6]->text(), QStringLiteral("1023"));
    EXPECT_EQ(TestDataFileName, path);
    dlg.CommandOK->click();
    TestDataRecord expected = file;
    expected[0] = 0;
    expected[1] = 255;
    expected[6] = 1023;
    // OK stores the clamped values of boxes 0, 1 and 6 and keeps every other value as loaded.
    EXPECT_EQ(TestValues, expected);
}

TEST_F(TestDataDialog, CancelDiscardsTheCopy)
{
    TestValues[2] = 9;
    FrmTestData dlg;
    EXPECT_EQ(dlg.Text1[2]->text(), QStringLiteral("9"));
    dlg.Text1[2]->setText(QStringLiteral("44"));
    dlg.CommandCancel->click();
    // Cancel leaves the global untouched even though a box was edited.
    EXPECT_EQ(TestValues[2], 9);
}

TEST_F(TestDataDialog, SaveWritesTheBoxesAndACancelledSaveWritesNothing)
{
    QTemporaryDir dir;
    // Value 24 has no box, so saving must take it from the dialog's copy of TestValues.
    TestValues[24] = 77;
    FrmTestData dlg;
    dlg.Text1[4]->setText(QStringLiteral("12"));
    const QString path = dir.filePath(QStringLiteral("out.ted"));
    Script().queueFile(path);
    dlg.CommandSave->click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const TestDataRecord saved = DecodeTestDataRecord(f.readAll());
    // A saved record is 128 bytes.
    EXPECT_EQ(f.size(), 128);
    EXPECT_EQ(saved[4], 12);
    EXPECT_EQ(saved[24], 77);
    EXPECT_EQ(TestDataFileName, path);

    // Cancel: the dialog gives no name, nothing is written, not even the last file.
    f.close();
    QFile::remove(path);
    dlg.CommandSave->click();
    EXPECT_FALSE(QFile::exists(path));
    // Both Save clicks opened a file dialog. The second returned no name because nothing was
    // queued.
    EXPECT_EQ(Script().fileDialogs.size(), 2);
}

TEST_F(TestDataDialog, LoadCancelledOrMissingChangesNothing)
{
    TestValues[3] = 3;
    FrmTestData dlg;
    dlg.CommandLoad->click();  // cancelled
    Script().queueFile(QStringLiteral("/no/such/file.ted"));
    dlg.CommandLoad->click();
    EXPECT_EQ(dlg.Text1[3]->text(), QStringLiteral("3"));
    EXPECT_EQ(dlg.Values, TestValues);
    // Neither a cancelled load nor a missing file changes the values or the remembered file name.
    EXPECT_TRUE(TestDataFileName.isEmpty());
}

TEST_F(TestDataDialog, KeyFilterDropsCopyPasteAndUpperCasesHexLetters)
{
    FrmTestData dlg;
    dlg.show();
    QLineEdit* box = dlg.Text1[9];  // limited 0..63
    box->setFocus();
    box->setText(QStringLiteral("12"));
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    // Ctrl+V and Ctrl+X are dropped, so the text stays "12".
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    // Box 5 is not clamped, so the filtered text itself shows.
    QLineEdit* raw = dlg.Text1[5];
    raw->setText(QString());
    raw->setFocus();
    QTest::keyClicks(raw, QStringLiteral("a-g+1"));
    // From "a-g+1" only "a", upper-cased to "A", and "1" are taken.
    EXPECT_EQ(raw->text(), QStringLiteral("A1"));
    QTest::keyClick(raw, Qt::Key_Backspace);
    EXPECT_EQ(raw->text(), QStringLiteral("A"));
    // A paste by any other way (the middle button, a menu) passes the same
    // rule: a text with a character the box refuses is not taken.
    QApplication::clipboard()->setText(QStringLiteral("1z"));
    // "1z" holds a refused character, so the whole paste is dropped. "b2" is taken and upper-cased
    // to "B2".
    raw->paste();
    EXPECT_EQ(raw->text(), QStringLiteral("A"));
    QApplication::clipboard()->setText(QStringLiteral("b2"));
    raw->paste();
    EXPECT_EQ(raw->text(), QStringLiteral("AB2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("12")) << "Enter moves on and types nothing";
}
