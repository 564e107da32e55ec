/*
 * Exercises the safe-save and regular-file helpers in temporary folders: a save writes a new file
 * or replaces an old one, a failed save reports false and leaves the old bytes with no temporary
 * behind, and non-regular paths are refused without blocking. FileBytes and FolderEntries check
 * the outcome after the calls, so a leftover temporary shows up as an extra folder entry. The
 * Unix-only tests change the process's file size limit, permissions and links through POSIX calls.
 */
#include "platform/safefile.h"
#include "support/fileenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

TEST(SafeFile, SavesANewFileAndReplacesAnOldOneLeavingNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    ASSERT_TRUE(SaveFileSafely(path, "first"));
    EXPECT_EQ(FileBytes(path), QByteArray("first"));
    ASSERT_TRUE(SaveFileSafely(path, QByteArray(100000, 'x')));
    EXPECT_EQ(FileBytes(path), QByteArray(100000, 'x'));
    // Saving an empty array is a valid save that leaves a zero-byte file, not a failure.
    ASSERT_TRUE(SaveFileSafely(path, QByteArray()));
    EXPECT_EQ(FileBytes(path), QByteArray());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("a.dat")});
}

TEST(SafeFile, FailedSavesKeepTheOldFileAndReportFalse)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each call fails for a different reason: the parent folder does not exist, the target is a
    // folder, and the path is empty.
    EXPECT_FALSE(SaveFileSafely(dir.filePath(QStringLiteral("missing/x.dat")), "data"));
    EXPECT_FALSE(SaveFileSafely(folder, "data"));  // a folder is never replaced
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(SaveFileSafely(QString(), "data"));
}

#ifdef Q_OS_UNIX
// A write that fails half way (here a file size limit, as a full disk would)
// leaves the old file byte for byte and no temporary behind.
TEST(SafeFile, AWriteFailureKeepsTheOldFileByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    const QByteArray old("[S]\r\nK=old\r\n");
    ASSERT_TRUE(SaveFileSafely(path, old));

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that passing the size limit makes the write fail with an error instead
    // of ending the test process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 64 bytes fit the 13-byte old file but not the 65536-byte save, so the failure comes part way
    // through writing.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved64k = SaveFileSafely(path, QByteArray(65536, 'n'));
    // Both the limit and the handler are restored before any expectation, so test output and later
    // tests write without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved64k);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("a.ini")});
}

TEST(SafeFile, KeepsPermissionsAndWritesThroughASymlink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(SaveFileSafely(real, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(SaveFileSafely(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(real), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    // Masking with 07777 drops the file-type bits, so only the permission bits, set to 0640 before
    // the save, are compared.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SafeFile, NonRegularFilesAreRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.ini"));
    ASSERT_TRUE(MakeFifo(fifo));
    const QString fifoLink = dir.filePath(QStringLiteral("pipe-link.ini"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));

    // Besides the FIFO these cover a link to it, a folder, a device that reads without end, and a
    // missing path.
    const QString paths[] = {fifo, fifoLink, dir.path(), QStringLiteral("/dev/zero"),
                             dir.filePath(QStringLiteral("missing"))};
    FifoWatch watch({fifo});
    for (const QString& p : paths) {
        EXPECT_FALSE(IsRegularFile(p)) << p.toStdString();
        EXPECT_FALSE(ReadRegularFile(p).has_value()) << p.toStdString();
    }
    // Each of them but the missing one stands there all the same, and so
    // does a dangling link.
    for (const QString& p : paths)
        EXPECT_EQ(PathExists(p), !p.endsWith(QLatin1String("missing"))) << p.toStdString();
    const QString dangling = dir.filePath(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing")), dangling));
    EXPECT_TRUE(PathExists(dangling));
    // Nor is a FIFO written into, which would block as well.
    EXPECT_FALSE(SaveFileSafely(fifo, "x"));
    EXPECT_TRUE(QFileInfo(fifo).exists());
    EXPECT_FALSE(watch.released());
}
#endif

TEST(SafeFile, ReadsARegularFileWholeOrItsStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.dat"));
    const QByteArray bytes = QByteArray(70000, 'a') + QByteArray("end");
    ASSERT_TRUE(SaveFileSafely(path, bytes));
    const QString link = dir.filePath(QStringLiteral("r-link.dat"));
    ASSERT_TRUE(QFile::link(path, link));

    EXPECT_TRUE(IsRegularFile(path));
    EXPECT_TRUE(IsRegularFile(link));
    EXPECT_EQ(ReadRegularFile(path), bytes);
    EXPECT_EQ(ReadRegularFile(link), bytes);
    // A limit cuts the read to that many bytes; 0 gives an empty array, and a limit above the
    // file's 70003 bytes gives it whole.
    EXPECT_EQ(ReadRegularFile(path, 5), QByteArray("aaaaa"));
    EXPECT_EQ(ReadRegularFile(path, 0), QByteArray());
    EXPECT_EQ(ReadRegularFile(path, 1 << 20), bytes);

    const QString empty = dir.filePath(QStringLiteral("empty.dat"));
    ASSERT_TRUE(SaveFileSafely(empty, QByteArray()));
    EXPECT_EQ(ReadRegularFile(empty), QByteArray());
}

// Every name the folder takes can be saved and saved over: the temporary's
// name is cut to fit, at the start of a character. A longer name fails
// cleanly.
TEST(SafeFile, SavesNamesUpToTheLongestTheFolderTakes)
{
    QTemporaryDir dir;
    const struct {
        QString name;  // its UTF-8 bytes
        bool fits;
    } cases[] = {
        {QString(237, QLatin1Char('n')), true},
        {QString(255, QLatin1Char('n')), true},
        {QString(127, QChar(0xE9)) + QLatin1Char('a'), true},  // 2-byte characters
        {QString(85, QChar(0x4E2D)), true},                      // 3-byte characters
        {QString(256, QLatin1Char('n')), false},
    };
    // 255 bytes is the usual longest name on Linux file systems: 127 two-byte characters plus "a",
    // and 85 three-byte characters, each come to exactly 255 UTF-8 bytes, while 256 single-byte
    // characters exceed it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        EXPECT_EQ(SaveFileSafely(path, "first"), c.fits);
        EXPECT_EQ(SaveFileSafely(path, "second"), c.fits);
        EXPECT_EQ(FolderEntries(dir.path()), c.fits ? QStringList{c.name} : QStringList());
        if (c.fits) {
            EXPECT_EQ(FileBytes(path), QByteArray("second"));
        }
        // Removing the file leaves the folder empty, which the entry check of the next case relies
        // on.
        QFile::remove(path);
    }
}
