#include "data/texthelpers.h"

#include <QFileInfo>

#include "platform/numbers.h"

#include <limits>

qint16 VariantByIndex(qint16 index, qint16 value)
{
    if (index == 0 || index == 1)
        return index;
    return value;
}

double LeadingNumber(const QString& text, double def)
{
    int n = 0;
    // Only ASCII digits count, so a sign or a leading point gives def: "-5" and ".5" both return
    // def, while "12.5 kHz" gives 12.
    while (n < text.size() && text[n] >= QLatin1Char('0') && text[n] <= QLatin1Char('9'))
        ++n;
    if (n == 0)
        return def;
    return TextToDouble(text.left(n));
}

double ValOrDefault(const QString& text, double def)
{
    return TextToDoubleOr(text, def);
}

qint32 LongOrDefault(const QString& text, qint32 def)
{
    if (text.isEmpty())
        return def;
    qint64 v = 0;
    // Rounded to whole units with halves going to the even neighbour: "2.5" gives 2, "3.5" gives
    // 4.
    if (!DecimalTextToUnits(text, 0, HalfRounding::ToEven, &v))
        return def;
    // The 64-bit result is range-checked before narrowing, so "3000000000" returns def instead of
    // wrapping.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        return def;
    return qint32(v);
}

int HexDigitValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

QString ByteToHex2(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString FileNameOfPath(const QString& path)
{
    // Whichever separator comes later wins: "C:\data/new.dat" gives "new.dat".
    const int cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString DtmfToDisplay(const QString& stored)
{
    QString s = stored;
    s.replace(QLatin1Char('E'), QLatin1Char('*'));
    s.replace(QLatin1Char('F'), QLatin1Char('#'));
    return s;
}

QString DtmfFromDisplay(const QString& shown)
{
    QString s = shown;
    s.replace(QLatin1Char('*'), QLatin1Char('E'));
    s.replace(QLatin1Char('#'), QLatin1Char('F'));
    return s;
}

QString FolderOfPath(const QString& path)
{
    const QFileInfo info(path);
    return info.isAbsolute() ? info.absolutePath() : QString();
}
