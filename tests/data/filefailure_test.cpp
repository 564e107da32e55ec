// Data files on a full disk, without root's rights and as FIFOs: a failed
// save keeps the old file byte for byte, the data stay modified and the file
// error is shown; a FIFO is refused at once.

#include "datafixture.h"

#include "data/bookfile.h"
#include "data/langtext.h"
#include "data/modifiedcheck.h"
#include "support/fileenv.h"

#include <QFileInfo>
#include <memory>

namespace {

class DataFileFailures : public DataTest {
protected:
    // Saves the current data at `file`, then changes them.
    void saveThenModify(const QString& file)
    {
        NewData();
        DataFileName = file;
        ASSERT_TRUE(SaveDataFile());
        ASSERT_FALSE(IsDataChanged());
        ChannelTable[1].ChannelName = "CHANGED";
        ASSERT_TRUE(IsDataChanged());
    }

    // A save that must fail and keep everything as it was.
    void expectRefusedSave(const QString& file, const QByteArray& old)
    {
        Script().clear();
        EXPECT_FALSE(SaveDataFile());
        EXPECT_EQ(Script().texts(), QStringList{"file error."});
        EXPECT_EQ(readFile(file), old);
        EXPECT_TRUE(IsDataChanged());
        EXPECT_EQ(DataFileName, file);
    }
};

}  // namespace

TEST_F(DataFileFailures, FullDiskKeepsTheOldFile)
{
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    const QString file = disk.filePath(QStringLiteral("radio.dat"));
    saveThenModify(file);
    const QByteArray old = readFile(file);
    ASSERT_EQ(old.size(), DataFileSize);
    ASSERT_TRUE(disk.fill());
    expectRefusedSave(file, old);
    EXPECT_EQ(FolderEntries(disk.folder()), QStringList{QStringLiteral("radio.dat")});
}

TEST_F(DataFileFailures, UnprivilegedReadOnlyFileAndFolder)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString roFile = scratch.filePath(QStringLiteral("ro.dat"));
    const QString roFolder = scratch.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(roFolder));
    const QString inRoFolder = QDir(roFolder).filePath(QStringLiteral("radio.dat"));
    struct Case { QString file; QString lockedPath; unsigned mode; };
    for (const Case& c : {Case{roFile, roFile, 0444}, Case{inRoFolder, roFolder, 0555}}) {
        SCOPED_TRACE(c.file.toStdString());
        saveThenModify(c.file);
        const QByteArray old = readFile(c.file);
        ASSERT_TRUE(SetMode(c.lockedPath, c.mode));
        expectRefusedSave(c.file, old);
    }
}

// Every data file the program reads refuses a FIFO at once: File > Open with
// the file error, the start-up file (and its fallback) by keeping the
// defaults; a FIFO language file gives empty texts, a FIFO book file no book.
TEST_F(DataFileFailures, FifosAreRefusedAtOnce)
{
    QDir(dir.path()).mkpath(QStringLiteral("Init"));
    QDir(dir.path()).mkpath(QStringLiteral("language"));
    QStringList fifos = {path("open.dat"), path("book.cb"), StartupDataFilePath(),
                         path(QStringLiteral("Init/") + CurrentVariant().fallbackInitFile),
                         path("language/english.ini")};
    fifos.removeDuplicates();  // the fallback may be the band's own file
    for (const QString& f : fifos)
        ASSERT_TRUE(MakeFifo(f)) << f.toStdString();
    FifoWatch watch(fifos);

    NewData();  // reads the start-up file: the defaults stay
    EXPECT_EQ(RadioData.ChannelCount, 2);
    EXPECT_FALSE(IsDataChanged());
    const QByteArray current = CurrentBytes();
    DataFileName = path("current.dat");
    Script().clear();
    EXPECT_FALSE(OpenDataFile(path("open.dat")));
    EXPECT_EQ(Script().texts(), QStringList{"file error."});
    EXPECT_EQ(CurrentBytes(), current);
    EXPECT_EQ(DataFileName, path("current.dat"));
    LangFilePath = QStringLiteral("/language/english.ini");
    EXPECT_EQ(GetLangText(101), QString());
    auto book = std::make_unique<CommBookArray>();
    EXPECT_FALSE(LoadBookFile(path("book.cb"), *book));
    EXPECT_FALSE(SaveBookFile(path("book.cb"), *book));
    EXPECT_FALSE(watch.released());
}
