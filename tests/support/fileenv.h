#pragma once
// The environments of the file-failure tests, which scripts/test.sh prepares:
//   ZR_FULL_DISK_DIR     a folder on a 128 KiB tmpfs of its own;
//   ZR_UNPRIVILEGED_DIR  a scratch folder owned by the unprivileged user the
//                        test program then runs as (the user running the
//                        script, or uid 65534 when that is root);
//   ZR_REQUIRE_TEST_ENV  "1": a missing environment fails the test instead of
//                        skipping it, so the script never passes without them.
// Run by hand without them, those tests skip.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// True when a missing environment must fail the test.
bool TestEnvironmentRequired();

// Skips the test (or fails it, when required) unless `ready` holds.
#define ZR_NEED_ENVIRONMENT(ready, what)                                          \
    do {                                                                          \
        if (!(ready)) {                                                           \
            if (TestEnvironmentRequired())                                        \
                FAIL() << (what) << " is not set up";                             \
            GTEST_SKIP() << (what) << " is not set up (run scripts/test.sh)";     \
        }                                                                         \
    } while (0)

// The unprivileged cases run in scripts/test.sh's own pass under a user who
// is not root (and in its main pass when the script's user is not root); run
// as root (whom no permission stops) they skip.
#define ZR_NEED_UNPRIVILEGED(scratch)                                             \
    do {                                                                          \
        if (RunsAsRoot())                                                         \
            GTEST_SKIP() << "runs in the unprivileged pass of scripts/test.sh";   \
        ZR_NEED_ENVIRONMENT((scratch).ready(), "ZR_UNPRIVILEGED_DIR");            \
    } while (0)

bool RunsAsRoot();

// A folder of its own on the small tmpfs, held exclusively (test programs
// run in parallel share the one file system) and removed afterwards.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool ready() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;
    // Takes every free byte of the file system; true when it is then full.
    bool fill();

private:
    int m_lockFd = -1;
    QString m_mount;
    QString m_folder;
};

// A folder of its own below ZR_UNPRIVILEGED_DIR, when the test runs as a
// user other than root (whom no permission stops); removed afterwards, with
// the write permissions a test took away given back first.
class UnprivilegedScratch {
public:
    UnprivilegedScratch();
    ~UnprivilegedScratch();
    UnprivilegedScratch(const UnprivilegedScratch&) = delete;
    UnprivilegedScratch& operator=(const UnprivilegedScratch&) = delete;

    bool ready() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    QString filePath(const QString& name) const;

private:
    QString m_folder;
};

// Makes a FIFO at `path`; false when that fails.
bool MakeFifo(const QString& path);

// Watches code that must refuse FIFOs at once. Should it block in opening or
// reading one of them anyway, the watch opens their other ends after
// ReleaseMs, so the test fails (released() holds) instead of hanging. Code
// that blocks past any hope (reading a device without end) ends the test
// program with a message 10 seconds later. ReleaseMs is far longer than the
// slowest machine needs for code that does not block, and code that does
// not block never waits for it.
class FifoWatch {
public:
    static constexpr int ReleaseMs = 20000;

    explicit FifoWatch(const QStringList& fifos);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    qint64 elapsedMs() const;
    // Whether the watch had to open the other ends: the code held on.
    bool released() const;

private:
    struct Impl;
    Impl* d;
};

// What may stand where the program expects a lock file of its own: a FIFO,
// a folder, and devices (reached through symlinks, as a user can place them).
enum class Occupant { Fifo, Folder, NullDevice, ZeroDevice };
inline constexpr Occupant AllOccupants[] = {Occupant::Fifo, Occupant::Folder, Occupant::NullDevice,
                                            Occupant::ZeroDevice};
const char* OccupantName(Occupant occupant);
// Puts `occupant` at `path`; false when that fails.
bool PlaceOccupant(const QString& path, Occupant occupant);
// True when `occupant` still stands at `path`, untouched.
bool OccupantStays(const QString& path, Occupant occupant);

// A sparse file of `size` bytes (holding almost no disk space).
bool MakeSparseFile(const QString& path, qint64 size);
// The disk space a file takes, in bytes; -1 when it cannot be seen.
qint64 AllocatedBytes(const QString& path);
// The bytes this process has read from files so far (the system's count);
// -1 when the system keeps none. The difference across a call shows whether
// it read a file, however busy the machine.
qint64 BytesReadSoFar();

// The bytes of a file as it now is ("<unreadable>" when it cannot be read).
QByteArray FileBytes(const QString& path);
// Creates or replaces the file with `bytes`; false when it cannot be written
// whole.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// Every name in a folder, hidden ones included (a left-over temporary shows).
QStringList FolderEntries(const QString& folder);

// chmod on a file or folder; false when it fails.
bool SetMode(const QString& path, unsigned mode);
