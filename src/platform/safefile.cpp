#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The file a save really replaces: the target of a symlink that points at an
// existing file (so the user's link survives), otherwise the path itself.
QString SaveTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

#ifdef Q_OS_UNIX

int OpenRetrying(const QByteArray& name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The longest name of an entry `folder` takes, in bytes.
qsizetype NameLimit(const QByteArray& folder)
{
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : 255;
}

// Creates a new file beside `target` under a name nobody else holds (O_EXCL,
// so an existing file or symlink of that name is never opened). The name is
// ".<name>.tmp-<random>"; where that would be longer than the folder takes,
// <name> is cut, at the start of a character, so it fits whenever the
// target's own name does.
int CreateUniqueTemporary(const QString& target, QByteArray& nameOut)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray name = QFile::encodeName(info.fileName());
    const QByteArray tag(".tmp-");
    constexpr qsizetype RandomChars = 13;  // 64 bits in base 36
    const qsizetype room = NameLimit(folder) - 1 - tag.size() - RandomChars;
    if (name.size() > room) {
        qsizetype cut = std::max<qsizetype>(room, 0);
        while (cut > 0 && (uchar(name.at(cut)) & 0xC0) == 0x80)
            --cut;  // not inside a UTF-8 sequence
        name.truncate(cut);
    }
    const QByteArray prefix = folder + '/' + '.' + name + tag;
    for (int attempt = 0; attempt < 100; ++attempt) {
        nameOut = prefix + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = OpenRetrying(nameOut, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool SaveUnix(const QString& target, const QByteArray& bytes)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool hadFile = ::stat(targetName.constData(), &old) == 0;
    if (hadFile && !S_ISREG(old.st_mode))
        return false;  // never replace a folder, FIFO or device
    if (hadFile && ::access(targetName.constData(), W_OK) != 0)
        return false;  // a file the user may not write stays, though the folder would allow it

    QByteArray tempName;
    const int fd = CreateUniqueTemporary(target, tempName);
    if (fd < 0)
        return false;
    if (hadFile)
        (void)::fchmod(fd, old.st_mode & 07777);  // best effort: the data matters more
    bool ok = WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    // close() reports write-back errors some file systems keep until then.
    if (::close(fd) != 0)
        ok = false;
    ok = ok && ::rename(tempName.constData(), targetName.constData()) == 0;
    if (!ok) {
        ::unlink(tempName.constData());
        return false;
    }
    // Make the rename itself durable; the data is already safe, so a folder
    // that cannot be synced does not fail the save.
    const int dirFd = OpenRetrying(QFile::encodeName(QFileInfo(target).absolutePath()), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

#endif

}  // namespace

bool SaveFileSafely(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QString target = SaveTarget(path);
#ifdef Q_OS_UNIX
    return SaveUnix(target, bytes);
#else
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return false;
    // Unbuffered, so a write that fails reports it here and not at commit.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;  // the uncommitted temporary is removed with `file`
    return file.commit();
#endif
}

bool PathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool IsRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

std::optional<QByteArray> ReadSettingsFile(const QString& path)
{
    if (!IsRegularFile(path) || QFileInfo(path).size() > MaxSettingsFileBytes)
        return std::nullopt;
    // One byte more than allowed: a file grown past the limit since the look
    // above is refused too.
    std::optional<QByteArray> bytes = ReadRegularFile(path, MaxSettingsFileBytes + 1);
    if (bytes && bytes->size() > MaxSettingsFileBytes)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    if (!IsRegularFile(path))
        return std::nullopt;
#ifdef Q_OS_UNIX
    // O_NONBLOCK: should the path have become a FIFO since the check above,
    // the open returns at once and fstat below refuses it.
    const int fd = OpenRetrying(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    const qint64 limit = maxBytes >= 0 ? maxBytes : std::numeric_limits<qint64>::max();
    if (st.st_size > 0)
        bytes.reserve(int(std::min<qint64>(st.st_size, std::min<qint64>(limit, 1 << 30))));
    char chunk[65536];
    bool ok = true;
    while (bytes.size() < limit) {
        const size_t want = size_t(std::min<qint64>(sizeof chunk, limit - bytes.size()));
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        bytes.append(chunk, int(n));
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = maxBytes >= 0 ? file.read(maxBytes) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
#endif
}
