#include "platform/profilefile.h"

#include "platform/safefile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

QString sectionName(const QString& trimmedLine)
{
    // "[name]" -> "name"; a line without the closing bracket takes the rest.
    int end = trimmedLine.indexOf(QLatin1Char(']'));
    QString inner = end < 0 ? trimmedLine.mid(1) : trimmedLine.mid(1, end - 1);
    return inner.trimmed();
}

// The file's lines as stored (line ends removed), for a rewrite that keeps
// every line it does not change byte for byte, whatever its encoding.
bool readRawLines(const QString& path, QList<QByteArray>& lines, QString& eol)
{
    const std::optional<QByteArray> read = ReadSettingsFile(path);
    if (!read)
        return false;
    const QByteArray& bytes = *read;
    eol = bytes.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
    lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return true;
}

struct KeyLine {
    int sectionLine = -1;  // line of the section header, -1 when missing
    int keyLine = -1;      // line of the key, -1 when missing
    int lastLine = -1;     // last non-blank line of the section
};

KeyLine findKey(const QStringList& lines, const QString& section, const QString& key)
{
    KeyLine r;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            if (inSection)
                break;  // the first matching section wins
            inSection = sectionName(t).compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                r.sectionLine = i;
                r.lastLine = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!t.isEmpty())
            r.lastLine = i;
        int eq = t.indexOf(QLatin1Char('='));
        if (eq < 0 || r.keyLine >= 0)
            continue;
        if (t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            r.keyLine = i;
    }
    return r;
}

// How long a write waits for another program's write of the same file. A
// write holds the lock for milliseconds; a lock still held after this belongs
// to a program that hangs, and the write gives up rather than the user waiting.
constexpr int LockWaitMs = 1000;
constexpr int LockRetryMs = 10;

// True when nothing or a plain regular file stands at `lockPath` (a symlink
// counts as neither). QLockFile opens an existing lock file to read its
// owner: on a FIFO that open waits for a writer for good, a device may read
// without end, and a folder can never be read, so the lock would be retried
// until the wait is over. Anything but a lock file is refused at once.
bool LockPathUsable(const QString& lockPath)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
#else
    const QFileInfo info(lockPath);
    return !info.isSymLink() && (!info.exists() || info.isFile());
#endif
}

// Takes the lock beside `path` within LockWaitMs; false at once when its
// path (or that of the lock QLockFile takes to remove a stale one) holds
// something else, or when the lock cannot be made there at all.
bool TakeLock(QLockFile& lock, const QString& path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (!LockPathUsable(lockPath) || !LockPathUsable(lockPath + QStringLiteral(".rmlock")))
            return false;
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(LockRetryMs);
    }
}

// A profile file parsed once: the value of every key of the first section of
// each name, by case-folded section and key name (the first key of a name
// wins), with the blanks and quotes a lookup removes already removed.
struct ParsedProfile {
    QHash<QString, QHash<QString, QString>> sections;
};

// What tells one version of a file from the next: a save replaces the file
// (a new inode), an edit in place changes its time or size.
struct FileStamp {
    qint64 size = -1;
    qint64 inode = -1;
    qint64 modifiedNs = -1;
    qint64 changedNs = -1;
    bool operator==(const FileStamp& o) const
    {
        return size == o.size && inode == o.inode && modifiedNs == o.modifiedNs && changedNs == o.changedNs;
    }
};

std::optional<FileStamp> StampOf(const QString& path)
{
    if (!IsRegularFile(path))
        return std::nullopt;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    FileStamp s;
    s.size = st.st_size;
    s.inode = qint64(st.st_ino);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
#else
    const QFileInfo info(path);
    FileStamp s;
    s.size = info.size();
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return s;
#endif
}

ParsedProfile Parse(const QByteArray& bytes)
{
    ParsedProfile parsed;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QHash<QString, QString>* current = nullptr;  // null outside a section that counts
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView t = line.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const QString name = sectionName(t.toString()).toCaseFolded();
            // Only the first section of a name is read.
            current = parsed.sections.contains(name) ? nullptr : &parsed.sections[name];
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue;
        const QString key = t.left(eq).trimmed().toString().toCaseFolded();
        if (current->contains(key))
            continue;
        QString value = t.mid(eq + 1).trimmed().toString();
        if (value.size() >= 2) {
            const QChar q = value.front();
            if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && value.back() == q)
                value = value.mid(1, value.size() - 2);
        }
        current->insert(key, value);
    }
    return parsed;
}

// File times come from a coarse clock, so a file changed in place twice
// within one tick, to the same size, keeps its stamp. A version younger than
// this is not trusted: it is read again at each lookup until it has aged.
constexpr qint64 SettleNs = 100 * 1000 * 1000;

bool Settled(const FileStamp& s)
{
    const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1000 * 1000;
    return nowNs - std::max(s.modifiedNs, s.changedNs) > SettleNs;
}

struct CacheEntry {
    FileStamp stamp;
    bool settled = false;
    ParsedProfile parsed;
};

// Lookups of the language texts and settings come by the hundred at start-up
// and with every language switch: each file is read once and kept while it
// stays the same file.
QMutex CacheMutex;
QHash<QString, CacheEntry> ProfileCache;

// The parsed file, read again only when it changed; null when it is missing
// or not a regular file. CacheMutex must be held.
const ParsedProfile* CachedProfile(const QString& path)
{
    const std::optional<FileStamp> stamp = StampOf(path);
    if (!stamp) {
        ProfileCache.remove(path);
        return nullptr;
    }
    auto it = ProfileCache.find(path);
    if (it != ProfileCache.end() && it->settled && it->stamp == *stamp)
        return &it->parsed;
    // A file larger than any settings or language file is damaged: it gives
    // the defaults and is not read at all.
    const std::optional<QByteArray> bytes = ReadSettingsFile(path);
    if (!bytes) {
        ProfileCache.remove(path);
        return nullptr;
    }
    // The file may change between the stamp and the read; the stamp taken
    // before the read then differs from the next one and the file is read again.
    CacheEntry& entry = ProfileCache[path];
    entry.stamp = *stamp;
    entry.settled = Settled(*stamp);
    entry.parsed = Parse(*bytes);
    return &entry.parsed;
}

}  // namespace

namespace Profile {

QString readString(const QString& path, const QString& section, const QString& key,
                   const QString& def, int bufferSize)
{
    QString value = def;
    {
        QMutexLocker lock(&CacheMutex);
        if (const ParsedProfile* parsed = CachedProfile(path)) {
            const auto sec = parsed->sections.constFind(section.toCaseFolded());
            if (sec != parsed->sections.cend()) {
                const auto k = sec->constFind(key.toCaseFolded());
                if (k != sec->cend())
                    value = *k;
            }
        }
    }
    if (bufferSize > 0 && value.size() > bufferSize - 1)
        value.truncate(bufferSize - 1);
    return value;
}

bool writeString(const QString& path, const QString& section, const QString& key,
                 const QString& value)
{
    return writeStrings(path, section, {{key, value}});
}

bool writeStrings(const QString& path, const QString& section, const KeyValues& values)
{
    // Another copy of the program may change the same file: the lock keeps
    // its read-change-write and ours apart, so neither loses the other's keys.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!TakeLock(lock, path))
        return false;
    QList<QByteArray> raw;
    QString eol = QStringLiteral("\r\n");
    if (PathExists(path)) {
        // Never rewrites a FIFO, a device or a file too large to be one of ours.
        if (!readRawLines(path, raw, eol))
            return false;
    }
    for (const auto& [key, value] : values) {
        QStringList lines;  // decoded only to find the section and key
        for (const QByteArray& line : raw)
            lines << QString::fromUtf8(line);
        if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
            lines.first().remove(0, 1);
        const QByteArray entry = (key + QLatin1Char('=') + value).toUtf8();
        KeyLine k = findKey(lines, section, key);
        if (k.keyLine >= 0) {
            raw[k.keyLine] = entry;
        } else if (k.sectionLine >= 0) {
            raw.insert(k.lastLine + 1, entry);
        } else {
            raw << (QLatin1Char('[') + section + QLatin1Char(']')).toUtf8() << entry;
        }
    }
    const QByteArray lineEnd = eol.toLatin1();
    const bool saved = SaveFileSafely(path, raw.join(lineEnd) + lineEnd);
    QMutexLocker cacheLock(&CacheMutex);
    ProfileCache.remove(path);
    return saved;
}

}  // namespace Profile
