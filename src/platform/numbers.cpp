/*
 * Numbers are parsed into a sign plus integer and fraction digit strings, and all rounding is done
 * on those digit strings rather than in binary. The results are then turned into scaled integers
 * or formatted by a digit pattern. Doubles first pass through NumberText's shortest decimal text,
 * so rounding sees the digits a user would see.
 */
#include "platform/numbers.h"

#include <QLocale>

#include <cmath>

namespace {

// A decimal number split into its sign and digits: intDigits.fracDigits.
struct Decimal {
    bool negative = false;
    QString intDigits;   // at least one digit
    QString fracDigits;  // may be empty
};

// Reads an optional sign and digits with at most one "." from t[i] on,
// stopping at the first other character; false when no digit was read.
bool scanDecimal(QStringView t, qsizetype& i, Decimal* out)
{
    // The scan leaves i at the first character it did not take, which lets IsGeneralNumericText go
    // on to read an exponent from there.
    Decimal d;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        d.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // A second "." ends the number like any other character, so "1.2.3" scans as "1.2" and
        // then fails the whole-text check.
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (point ? d.fracDigits : d.intDigits).append(c);
        else
            break;
    }
    if (d.intDigits.isEmpty() && d.fracDigits.isEmpty())
        return false;
    // A number without integer digits, such as "-.5", gets "0", so later code may rely on
    // intDigits never being empty.
    if (d.intDigits.isEmpty())
        d.intDigits = QStringLiteral("0");
    if (out)
        *out = d;
    return true;
}

bool parseDecimal(const QString& text, Decimal* out)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    // The number must take up the whole trimmed text, so trailing characters such as "12abc" are
    // rejected.
    return scanDecimal(t, i, out) && i == t.size();
}

bool isZeroDigits(const QString& digits)
{
    for (QChar c : digits)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Adds one to a digit string ("199" -> "200", "99" -> "100").
QString incrementDigits(QString digits)
{
    int i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    return digits;
}

// The magnitude of d times 10^decimals, rounded to an integer, as digits.
QString roundedDigits(const Decimal& d, int decimals, HalfRounding mode)
{
    // For 1.015 with 2 decimals: kept is "101" and rest is "5" followed by nothing else, so it is
    // an exact half; ToEven sees an odd last digit 1 and rounds up to "102". For 62.5 with 0
    // decimals, kept is "62", which is even, so the result stays 62.
    QString frac = d.fracDigits;
    if (frac.size() < decimals)
        frac.append(QString(decimals - frac.size(), QLatin1Char('0')));
    QString kept = d.intDigits + frac.left(decimals);
    const QString rest = frac.mid(decimals);
    bool up = false;
    if (!rest.isEmpty()) {
        const QChar first = rest[0];
        if (first > QLatin1Char('5')) {
            up = true;
        } else if (first == QLatin1Char('5')) {
            if (!isZeroDigits(rest.mid(1)))
                up = true;
            else if (mode == HalfRounding::AwayFromZero)
                up = true;
            else
                up = (kept.back().unicode() - '0') % 2 == 1;
        }
    }
    if (up)
        kept = incrementDigits(kept);
    // Leading zeros from intDigits or the fraction are stripped, but one digit always remains, so
    // zero comes out as "0".
    while (kept.size() > 1 && kept[0] == QLatin1Char('0'))
        kept.remove(0, 1);
    return kept;
}

bool unitsFromDecimal(const Decimal& d, int decimals, HalfRounding mode, qint64* units)
{
    const QString digits = roundedDigits(d, decimals, mode);
    // Any 18-digit string fits in a qint64; a 19-digit one may not, so it is refused.
    if (digits.size() > 18)
        return false;
    qint64 v = digits.toLongLong();
    if (units)
        *units = d.negative ? -v : v;
    return true;
}

struct Pattern {
    int minIntDigits = 0;
    int decimals = 0;
};

Pattern parsePattern(const QString& pattern)
{
    Pattern p;
    // For "#0.00", minIntDigits is 1 and decimals is 2. A "#" before the point adds nothing, and
    // after the point "0" and "#" both count as fixed decimals.
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? pattern : pattern.left(point);
    const QString fracPart = point < 0 ? QString() : pattern.mid(point + 1);
    for (QChar c : intPart)
        if (c == QLatin1Char('0'))
            ++p.minIntDigits;
    for (QChar c : fracPart)
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++p.decimals;
    return p;
}

QString formatDecimal(const Decimal& d, const QString& pattern)
{
    const Pattern p = parsePattern(pattern);
    // For 0.125 with "#0.00": the digits round away from zero to "13" and are padded to "013".
    // That splits into "0" and "13", and the output is "0.13".
    QString digits = roundedDigits(d, p.decimals, HalfRounding::AwayFromZero);
    // digits holds the value x 10^decimals; split it again at the point.
    if (digits.size() < p.decimals + 1)
        digits.prepend(QString(p.decimals + 1 - digits.size(), QLatin1Char('0')));
    QString intPart = digits.left(digits.size() - p.decimals);
    const QString fracPart = digits.right(p.decimals);
    while (intPart.size() > 1 && intPart[0] == QLatin1Char('0'))
        intPart.remove(0, 1);
    // With no "0" before the point, a zero integer part is dropped, so 0.5 with "#.##" formats as
    // ".50".
    if (intPart == QLatin1String("0") && p.minIntDigits == 0)
        intPart.clear();
    if (intPart.size() < p.minIntDigits)
        intPart.prepend(QString(p.minIntDigits - intPart.size(), QLatin1Char('0')));
    QString out = intPart;
    if (p.decimals > 0)
        out += QLatin1Char('.') + fracPart;
    // The result is empty only for a pattern with no decimals and no integer zeros and a value
    // that rounds to 0.
    if (out.isEmpty())
        out = QStringLiteral("0");
    // The sign is judged on the rounded digits, so -0.001 with "#0.00" gives "0.00" rather than
    // "-0.00".
    const bool zero = isZeroDigits(digits);
    if (d.negative && !zero)
        out.prepend(QLatin1Char('-'));
    return out;
}

}  // namespace

bool IsNumericText(const QString& text)
{
    return parseDecimal(text, nullptr);
}

bool IsGeneralNumericText(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (!scanDecimal(t, i, nullptr))
        return false;
    if (i == t.size())
        return true;
    const QChar e = t.at(i).toUpper();
    if (e != QLatin1Char('E') && e != QLatin1Char('D'))
        return false;
    ++i;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

double TextToDouble(const QString& text, bool* ok)
{
    // Checking IsNumericText first means QLocale's parser never accepts an exponent, separators or
    // other forms this module rejects; on any failure the value is 0.
    bool good = IsNumericText(text);
    double v = 0.0;
    if (good)
        v = QLocale::c().toDouble(text.trimmed(), &good);
    if (!good)
        v = 0.0;
    if (ok)
        *ok = good;
    return v;
}

double TextToDoubleOr(const QString& text, double def)
{
    bool ok = false;
    double v = TextToDouble(text, &ok);
    return ok ? v : def;
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return QString();
    // The shortest 'f' form reads back as the same double and never uses an exponent. A negative
    // zero is written as "0", so callers never see "-0".
    QString t = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

bool DecimalTextToUnits(const QString& text, int decimals, HalfRounding mode, qint64* units)
{
    Decimal d;
    if (!parseDecimal(text, &d))
        return false;
    return unitsFromDecimal(d, decimals, mode, units);
}

qint64 ScaledRound(double value, int decimals, HalfRounding mode)
{
    qint64 units = 0;
    // A value that is not finite gives an empty text, which fails to parse, so it ends here as 0,
    // as does a result over 18 digits.
    if (!DecimalTextToUnits(NumberText(value), decimals, mode, &units))
        return 0;
    return units;
}

QString FormatNumber(double value, const QString& pattern)
{
    Decimal d;
    if (!parseDecimal(NumberText(value), &d))
        return QString();
    return formatDecimal(d, pattern);
}

QString FormatNumberText(const QString& text, const QString& pattern)
{
    Decimal d;
    if (!parseDecimal(text, &d))
        return QString();
    return formatDecimal(d, pattern);
}

QString FormatUnits(qint64 units, int decimals, const QString& pattern)
{
    Decimal d;
    d.negative = units < 0;
    // The magnitude as digits, without overflowing on the lowest value.
    QString digits = QString::number(units).remove(QLatin1Char('-'));
    if (digits.size() < decimals + 1)
        digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
    d.intDigits = digits.left(digits.size() - decimals);
    d.fracDigits = digits.right(decimals);
    return formatDecimal(d, pattern);
}

qint64 ToneTimerWord(double hz, int timesHz)
{
    // Writing the test as !(hz > 0.0) also rejects NaN. For 1000 Hz with factor 16, the result is
    // 9600000 / 16000 = 600.
    if (!(hz > 0.0) || !std::isfinite(hz) || timesHz <= 0)
        return 0;
    return qint64(std::trunc(9600000.0 / (double(timesHz) * hz)));
}
