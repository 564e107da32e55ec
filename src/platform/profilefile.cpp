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

bool readLines(const QString& path, QStringList& lines, QString& eol)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    eol = text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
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
    QStringList lines;
    QString eol = QStringLiteral("\r\n");
    if (QFile::exists(path) && !readLines(path, lines, eol))
        return false;
    const QString entry = key + QLatin1Char('=') + value;
    KeyLine k = findKey(lines, section, key);
    if (k.keyLine >= 0) {
        lines[k.keyLine] = entry;
    } else if (k.sectionLine >= 0) {
        lines.insert(k.lastLine + 1, entry);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((lines.join(eol) + eol).toUtf8());
    return f.commit();
}

}  // namespace Profile
