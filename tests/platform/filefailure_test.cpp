// The file routines on a full disk, as a user without root's rights, and on
// FIFOs: a failed save leaves the old file byte for byte and says so; nothing
// ever blocks.

#include "platform/profilefile.h"
#include "platform/safefile.h"
#include "platform/writablefiles.h"
#include "platform/programfolder.h"
#include "support/fileenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray SetupBytes("[language]\r\nIsFirstRun=0\r\ncomPort=ttyS0\r\n");

}  // namespace

TEST(FullDisk, ASettingsFileKeepsItsOldBytes)
{
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    const QString setup = disk.filePath(QStringLiteral("mysetup.ini"));
    ASSERT_TRUE(Profile::writeString(setup, "language", "comPort", "ttyS0"));
    const QByteArray old = FileBytes(setup);
    EXPECT_EQ(Profile::readString(setup, "language", "comPort"), QStringLiteral("ttyS0"));
    ASSERT_TRUE(disk.fill());

    EXPECT_FALSE(Profile::writeString(setup, "language", "comPort", "ttyUSB0"));
    EXPECT_FALSE(SaveFileSafely(setup, QByteArray(3000, 'x')));
    EXPECT_FALSE(SaveFileSafely(setup, "small"));
    EXPECT_EQ(FileBytes(setup), old);
    EXPECT_EQ(Profile::readString(setup, "language", "comPort"), QStringLiteral("ttyS0"));
    EXPECT_EQ(FolderEntries(disk.folder()), QStringList{QStringLiteral("mysetup.ini")}) << "no temporary or lock left";
}

// Without root's rights: a read-only file and a file in a read-only folder
// are not replaced, and the save says so.
TEST(Unprivileged, ReadOnlyFileAndFolderKeepTheirFiles)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString roFile = scratch.filePath(QStringLiteral("ro-file.ini"));
    ASSERT_TRUE(SaveFileSafely(roFile, SetupBytes));
    ASSERT_TRUE(SetMode(roFile, 0444));
    const QString roFolder = scratch.filePath(QStringLiteral("ro-folder"));
    ASSERT_TRUE(QDir().mkpath(roFolder));
    const QString inRoFolder = QDir(roFolder).filePath(QStringLiteral("mysetup.ini"));
    ASSERT_TRUE(SaveFileSafely(inRoFolder, SetupBytes));
    ASSERT_TRUE(SetMode(roFolder, 0555));

    for (const QString& path : {roFile, inRoFolder}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(SaveFileSafely(path, "new"));
        EXPECT_FALSE(Profile::writeString(path, "language", "comPort", "ttyUSB0"));
        EXPECT_EQ(FileBytes(path), SetupBytes);
        EXPECT_EQ(Profile::readString(path, "language", "comPort"), QStringLiteral("ttyS0"));
    }
    EXPECT_FALSE(SaveFileSafely(QDir(roFolder).filePath(QStringLiteral("new.ini")), "new"));
    EXPECT_EQ(FolderEntries(roFolder), QStringList{QStringLiteral("mysetup.ini")});
}

// A program folder the user may not write: the settings files move to the
// user's configuration folder, starting as copies of the program's.
TEST(Unprivileged, AReadOnlyProgramFolderSendsSettingsToTheUsersFolder)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString program = scratch.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program + QStringLiteral("/language")));
    ASSERT_TRUE(SaveFileSafely(program + QStringLiteral("/language/mysetup.ini"), SetupBytes));
    ASSERT_TRUE(SetMode(program + QStringLiteral("/language"), 0555));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    SetProgramFolder(program);

    const QString path = WritableProgramFile(QStringLiteral("language/mysetup.ini"));
    SetProgramFolder(QString());
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(path.startsWith(scratch.filePath(QStringLiteral("config")))) << path.toStdString();
    EXPECT_EQ(FileBytes(path), SetupBytes);
    EXPECT_TRUE(Profile::writeString(path, "language", "comPort", "ttyUSB0"));
}

TEST(WritableFolder, TheCheckOpensNoFileOfAFixedName)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.dat"));
    ASSERT_TRUE(SaveFileSafely(victim, "precious"));
    // Links at the names a probe might use, pointing at the victim.
    for (const char* name : {".zr512-write-probe", ".probe", "probe"})
        ASSERT_TRUE(QFile::link(victim, dir.filePath(QLatin1String(name))));
    const QStringList before = FolderEntries(dir.path());
    SetProgramFolder(dir.path());
    EXPECT_EQ(WritableProgramFile(QStringLiteral("Setting.ini")), dir.filePath(QStringLiteral("Setting.ini")));
    SetProgramFolder(QString());
    EXPECT_EQ(FileBytes(victim), QByteArray("precious"));
    EXPECT_EQ(FolderEntries(dir.path()), before);
}

// A settings file that is a FIFO gives the defaults and is never written,
// without blocking.
TEST(Fifo, ASettingsFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("mysetup.ini"));
    ASSERT_TRUE(MakeFifo(fifo));
    FifoWatch watch({fifo});
    EXPECT_EQ(Profile::readString(fifo, "language", "comPort", "def"), QStringLiteral("def"));
    EXPECT_FALSE(Profile::writeString(fifo, "language", "comPort", "ttyUSB0"));
    EXPECT_FALSE(watch.released());
    EXPECT_FALSE(IsRegularFile(fifo));
    EXPECT_TRUE(QFileInfo(fifo).exists());
}

// Whatever stands at a settings file's lock path fails the write at once: a
// FIFO's open would wait for a writer for good, a device may read without
// end, a folder could only be retried. The file and the occupant stay.
TEST(LockPath, AnythingButALockFileFailsTheWriteAtOnce)
{
    for (const Occupant occupant : AllOccupants) {
        SCOPED_TRACE(OccupantName(occupant));
        QTemporaryDir dir;
        const QString setup = dir.filePath(QStringLiteral("mysetup.ini"));
        ASSERT_TRUE(SaveFileSafely(setup, SetupBytes));
        const QString lock = setup + QStringLiteral(".lock");
        ASSERT_TRUE(PlaceOccupant(lock, occupant));
        FifoWatch watch({lock});
        EXPECT_FALSE(Profile::writeString(setup, "language", "comPort", "ttyUSB0"));
        EXPECT_LT(watch.elapsedMs(), 500);
        EXPECT_EQ(FileBytes(setup), SetupBytes);
        EXPECT_TRUE(OccupantStays(lock, occupant));
    }
}

// A lock another program keeps fails the write after about a second. One
// left behind by a program that has ended is taken, unless the path of the
// lock that guards its removal holds something else.
TEST(LockPath, AHeldLockFailsWithinASecondAndALeftOneIsTaken)
{
    QTemporaryDir dir;
    const QString setup = dir.filePath(QStringLiteral("mysetup.ini"));
    ASSERT_TRUE(SaveFileSafely(setup, SetupBytes));
    const QString lockPath = setup + QStringLiteral(".lock");
    {
        QLockFile held(lockPath);
        ASSERT_TRUE(held.tryLock(0));
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(Profile::writeString(setup, "language", "comPort", "ttyUSB0"));
        EXPECT_GE(timer.elapsed(), 900);
        EXPECT_LT(timer.elapsed(), 1600);
        EXPECT_EQ(FileBytes(setup), SetupBytes);
    }

    // A program that ends while it holds the lock leaves its file behind.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto* lock = new QLockFile(lockPath);  // never unlocked
        ::_exit(lock->tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFileInfo(lockPath).isFile());

    const QString guard = lockPath + QStringLiteral(".rmlock");
    ASSERT_TRUE(MakeFifo(guard));
    {
        FifoWatch watch({guard});
        EXPECT_FALSE(Profile::writeString(setup, "language", "comPort", "ttyUSB0"));
        EXPECT_LT(watch.elapsedMs(), 500);
    }
    ASSERT_TRUE(QFile::remove(guard));
    EXPECT_TRUE(Profile::writeString(setup, "language", "comPort", "ttyUSB0"));
    EXPECT_EQ(Profile::readString(setup, "language", "comPort"), QStringLiteral("ttyUSB0"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("mysetup.ini")});
}
