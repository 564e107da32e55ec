#include "link/embeddedinfo.h"

namespace {

// The field's bytes; a block shorter than the field reads as zeros past its end.
QByteArray FieldBytes(const QByteArray& block, int offset, int length)
{
    QByteArray field = block.mid(offset, length);
    field.append(QByteArray(length - field.size(), '\0'));
    return field;
}

QByteArray TrimTrailingSpaces(QByteArray b)
{
    const int nul = b.indexOf('\0');
    if (nul >= 0)
        b.truncate(nul);
    while (b.endsWith(' '))
        b.chop(1);
    return b;
}

}  // namespace

QString FormatFirmwareVersion(quint8 major, quint8 minor)
{
    return QStringLiteral("V%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

QByteArray EmbeddedByteText(const QByteArray& block, int offset, int length)
{
    const QByteArray field = FieldBytes(block, offset, length);
    QByteArray out;
    for (char c : field) {
        if (c == '\0' || c == '\xFF')
            break;
        out.append(c);
    }
    return TrimTrailingSpaces(out);
}

QByteArray EmbeddedCodePageText(const QByteArray& block, int offset, int length)
{
    QByteArray out = TrimTrailingSpaces(FieldBytes(block, offset, length));
    out.append('\0');
    return out;
}
