// Test data files that cannot be written or are FIFOs: a failed save shows
// the file error and keeps the old file; a FIFO is refused at once.
#include "data/messages.h"
#include "data/state.h"
#include "link/testdata.h"
#include "link/ui/frmtestdata.h"
#include "platform/programfolder.h"
#include "platform/safefile.h"
#include "support/fileenv.h"
#include "support/testenv.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TestDataFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestValues.fill(0);
        TestDataFileName.clear();
        LangIndex = 1;
        InitBilingualMessages();
    }

    // Saves a file with value 4 = 1 through the dialog, then edits box 4 and
    // saves again where that must fail.
    void expectRefusedSave(const QString& file, const std::function<void()>& breakSaving)
    {
        FrmTestData dlg;
        dlg.Text1[4]->setText(QStringLiteral("1"));
        Script().queueFile(file);
        dlg.CommandSave->click();
        ASSERT_TRUE(Script().shown.isEmpty());
        const std::optional<QByteArray> old = ReadRegularFile(file);
        ASSERT_TRUE(old && old->size() == TestDataFileSize);
        breakSaving();

        TestDataFileName = QStringLiteral("before.ted");
        dlg.Text1[4]->setText(QStringLiteral("200"));
        Script().queueFile(file);
        dlg.CommandSave->click();
        EXPECT_EQ(Script().texts(), QStringList{"file error."});
        EXPECT_EQ(ReadRegularFile(file), old);
        EXPECT_EQ(dlg.Values[4], 200) << "the edit is kept for another try";
        EXPECT_EQ(TestDataFileName, QStringLiteral("before.ted"));
        Script().clear();
    }
};

}  // namespace

TEST_F(TestDataFailures, FullDiskKeepsTheOldFile)
{
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    expectRefusedSave(disk.filePath(QStringLiteral("radio.ted")), [&] { ASSERT_TRUE(disk.fill()); });
}

TEST_F(TestDataFailures, UnprivilegedReadOnlyFileAndFolder)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString roFile = scratch.filePath(QStringLiteral("ro.ted"));
    expectRefusedSave(roFile, [&] { ASSERT_TRUE(SetMode(roFile, 0444)); });
    const QString roFolder = scratch.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(roFolder));
    expectRefusedSave(QDir(roFolder).filePath(QStringLiteral("a.ted")),
                      [&] { ASSERT_TRUE(SetMode(roFolder, 0555)); });
}

// Test > Load of a FIFO changes nothing, and a FIFO marker file leaves the
// factory mode off, both at once.
TEST_F(TestDataFailures, FifosAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString ted = dir.filePath(QStringLiteral("pipe.ted"));
    const QString marker = dir.filePath(QStringLiteral("TestData.ini"));
    ASSERT_TRUE(MakeFifo(ted));
    ASSERT_TRUE(MakeFifo(marker));
    FifoWatch watch({ted, marker});

    TestValues[3] = 3;
    FrmTestData dlg;
    Script().queueFile(ted);
    dlg.CommandLoad->click();
    EXPECT_EQ(dlg.Values, TestValues);
    EXPECT_TRUE(TestDataFileName.isEmpty());

    SetProgramFolder(dir.path());
    TestModeAvailable = true;
    CheckFactoryMode();
    SetProgramFolder(QString());
    EXPECT_FALSE(TestModeAvailable);
    EXPECT_FALSE(watch.released());
}
