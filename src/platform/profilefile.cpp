#include "platform/profilefile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace {

QString sectionName(const QString& trimmedLine)
{
    // "[name]" -> "name"; a line without the closing bracket takes the rest.
    int end = trimmedLine.indexOf(QLatin1Char(']'));
    QString inner = end < 0 ? trimmedLine.mid(1) : trimmedLine.mid(1, end - 1);
    return inner.trimmed();
}

// The lines of the last file read, reused while the file holds the same
// bytes: a dialog reads a hundred captions from one language file as it
// loads, and reading the bytes costs little beside decoding and splitting
// them.
struct CachedFile {
    QString path;
    QByteArray bytes;
    QStringList lines;
    QString eol;
};

CachedFile& Cache()
{
    static CachedFile cache;
    return cache;
}

bool readLines(const QString& path, QStringList& lines, QString& eol)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    CachedFile& c = Cache();
    if (c.path == path && c.bytes == bytes) {
        lines = c.lines;
        eol = c.eol;
        return true;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    c = {path, bytes, lines, eol};
    return true;
}

// The file's lines as stored (line ends removed), for a rewrite that keeps
// every line it does not change byte for byte, whatever its encoding.
bool readRawLines(const QString& path, QList<QByteArray>& lines, QString& eol)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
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

}  // namespace

namespace Profile {

QString readString(const QString& path, const QString& section, const QString& key,
                   const QString& def, int bufferSize)
{
    QStringList lines;
    QString eol;
    QString value = def;
    if (readLines(path, lines, eol)) {
        KeyLine k = findKey(lines, section, key);
        if (k.keyLine >= 0) {
            const QString& line = lines[k.keyLine];
            value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
            if (value.size() >= 2) {
                QChar q = value.front();
                if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && value.back() == q)
                    value = value.mid(1, value.size() - 2);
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
    QList<QByteArray> raw;
    QString eol = QStringLiteral("\r\n");
    if (QFile::exists(path) && !readRawLines(path, raw, eol))
        return false;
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
    const QByteArray lineEnd = eol.toLatin1();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(raw.join(lineEnd) + lineEnd);
    return f.commit();
}

}  // namespace Profile
