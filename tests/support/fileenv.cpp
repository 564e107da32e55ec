/*
 * Helpers for the file-failure tests, each tied to an environment the test script prepares.
 * FullDisk takes an exclusive flock on the small tmpfs before making its own folder there, and
 * fill() then takes the remaining space through a shared "filler" file at the mount root.
 * UnprivilegedScratch makes a folder only for a non-root user. FifoWatch runs a thread that opens
 * the other ends of the given FIFOs once ReleaseMs has passed, so blocked code under test returns.
 * The remaining functions place and check occupants, measure files and read counters.
 */
#include "support/fileenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool TestEnvironmentRequired()
{
    // Only the exact value "1" counts; any other value, empty included, lets the tests skip.
    return qEnvironmentVariable("ZR_REQUIRE_TEST_ENV") == QLatin1String("1");
}

bool RunsAsRoot()
{
    return ::geteuid() == 0;
}

namespace {

// A new, empty folder below `parent`; empty text when none can be made.
QString NewFolderIn(const QString& parent)
{
    // mkdtemp replaces the six X's in place, so the name must be a writable copy; on failure the
    // empty result makes ready() false.
    QByteArray name = QFile::encodeName(QDir(parent).filePath(QStringLiteral("t-XXXXXX")));
    return ::mkdtemp(name.data()) ? QFile::decodeName(name) : QString();
}

void RemoveTree(const QString& folder)
{
    // An empty name means no folder was made, so there is nothing to remove.
    if (folder.isEmpty())
        return;
    // Give back the write permission a test may have taken away, so the
    // folder and everything in it can go.
    SetMode(folder, 0700);
    // Only folders need their permissions back: removing an entry needs write and search
    // permission on the folder holding it, not on the entry itself.
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        SetMode(it.next(), 0700);
    QDir(folder).removeRecursively();
}

}  // namespace

FullDisk::FullDisk()
{
    const QString mount = qEnvironmentVariable("ZR_FULL_DISK_DIR");
    if (mount.isEmpty() || !QFileInfo(mount).isDir())
        return;
    // The lock is held from here until the destructor closes the descriptor. Other test programs
    // using the same tmpfs wait in flock until then.
    m_lockFd = ::open(QFile::encodeName(mount).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX) != 0)
        return;
    m_mount = mount;
    m_folder = NewFolderIn(mount);
}

FullDisk::~FullDisk()
{
    RemoveTree(m_folder);
    // The filler lies at the mount root, outside m_folder, so it is removed on its own to free the
    // space for the next holder of the lock.
    if (!m_mount.isEmpty())
        QFile::remove(QDir(m_mount).filePath(QStringLiteral("filler")));
    if (m_lockFd >= 0)
        ::close(m_lockFd);  // releases the lock
}

QString FullDisk::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

bool FullDisk::fill()
{
    const QByteArray name = QFile::encodeName(QDir(m_mount).filePath(QStringLiteral("filler")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Whole pages first, then single bytes, until the file system refuses.
    bool full = false;
    // Pages first keep the number of writes small; single bytes then take the rest a page no
    // longer fits into. `full` is set again in each pass, so the result is that of the single-byte
    // pass.
    for (const size_t chunk : {size_t(4096), size_t(1)}) {
        const QByteArray block(int(chunk), 'f');
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), chunk);
            if (n > 0)
                continue;
            // A zero-byte write or any error other than ENOSPC ends the pass with `full` false.
            full = n < 0 && errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}

UnprivilegedScratch::UnprivilegedScratch()
{
    const QString base = qEnvironmentVariable("ZR_UNPRIVILEGED_DIR");
    // Root is skipped because permissions do not stop it.
    if (base.isEmpty() || RunsAsRoot() || !QFileInfo(base).isDir())
        return;
    m_folder = NewFolderIn(base);
}

UnprivilegedScratch::~UnprivilegedScratch()
{
    RemoveTree(m_folder);
}

QString UnprivilegedScratch::filePath(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool SetMode(const QString& path, unsigned mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

struct FifoWatch::Impl {
    QElapsedTimer timer;
    std::atomic<bool> stop{false};
    std::atomic<bool> released{false};
    std::thread thread;
};

FifoWatch::FifoWatch(const QStringList& fifos) : d(new Impl)
{
    d->timer.start();
    QList<QByteArray> names;
    for (const QString& f : fifos)
        names << QFile::encodeName(f);
    // The thread gets its own copy of `names`; it reaches `d` through `this`, which stays valid
    // because the destructor joins before deleting.
    d->thread = std::thread([this, names] {
        using namespace std::chrono_literals;
        // Polling every 10 ms lets the destructor's stop end the wait soon when the code under
        // test did not block.
        while (!d->stop && d->timer.elapsed() < ReleaseMs)
            std::this_thread::sleep_for(10ms);
        if (!d->stop)
            d->released = true;
        while (!d->stop) {
            // With ReleaseMs at 20000, this aborts once 30000 ms have passed.
            if (d->timer.elapsed() > ReleaseMs + 10000) {
                std::fprintf(stderr, "FifoWatch: the code under test is still blocked 10 s after the release\n");
                std::abort();
            }
            // A reader blocked in open() gets its writer (and end of file when
            // it is closed); a writer blocked in open() gets its reader.
            for (const QByteArray& n : names) {
                for (const int mode : {O_WRONLY, O_RDONLY}) {
                    // With O_NONBLOCK, a write-only open fails at once when no reader is waiting,
                    // and a read-only open returns at once. Neither can block the watch.
                    const int fd = ::open(n.constData(), mode | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
            std::this_thread::sleep_for(20ms);
        }
    });
}

FifoWatch::~FifoWatch()
{
    d->stop = true;
    // The thread reads `d`, so it must end before `d` is deleted.
    d->thread.join();
    delete d;
}

qint64 FifoWatch::elapsedMs() const
{
    return d->timer.elapsed();
}

bool FifoWatch::released() const
{
    return d->released;
}

const char* OccupantName(Occupant occupant)
{
    switch (occupant) {
    case Occupant::Fifo:
        return "FIFO";
    case Occupant::Folder:
        return "folder";
    case Occupant::NullDevice:
        return "symlink to /dev/null";
    case Occupant::ZeroDevice:
        return "symlink to /dev/zero";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

namespace {
const char* DeviceOf(Occupant occupant)
{
    return occupant == Occupant::NullDevice ? "/dev/null" : "/dev/zero";
}
}  // namespace

bool PlaceOccupant(const QString& path, Occupant occupant)
{
    switch (occupant) {
    case Occupant::Fifo:
        return MakeFifo(path);
    case Occupant::Folder:
        return QDir().mkdir(path);
    case Occupant::NullDevice:
    case Occupant::ZeroDevice:
        return QFile::link(QLatin1String(DeviceOf(occupant)), path);
    }
    return false;
}

bool OccupantStays(const QString& path, Occupant occupant)
{
    const QFileInfo info(path);
    switch (occupant) {
    case Occupant::Fifo:
        // A FIFO is recognised by what it is not: it exists, yet it is no symlink, no regular file
        // and no folder.
        return info.exists() && !info.isSymLink() && !info.isFile() && !info.isDir();
    case Occupant::Folder:
        // The folder must also still be empty.
        return info.isDir() && !info.isSymLink() && FolderEntries(path).isEmpty();
    case Occupant::NullDevice:
    case Occupant::ZeroDevice:
        return info.isSymLink() && info.symLinkTarget() == QLatin1String(DeviceOf(occupant));
    }
    return false;
}

bool MakeSparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(size);
}

qint64 AllocatedBytes(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // st_blocks counts 512-byte units, so 8 blocks give 4096 bytes.
    return qint64(st.st_blocks) * 512;
}

qint64 BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    // The marker makes a comparison fail visibly instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
