/*
 * Range checks, hexadecimal pair parsing and a digit test for the image codec, each failing by
 * throwing ConversionError so an encoder step stops at the first bad value, plus the report that
 * clears WriteDataOk and names the failed step.
 */
#include "link/codecbytes.h"

#include "data/texthelpers.h"
#include "platform/messageservice.h"

namespace CodecBytes {

quint8 ToByte(qint64 value)
{
    if (value < 0 || value > 255)
        throw ConversionError{};
    return quint8(value);
}

int ToBits(qint64 value, int bits)
{
    // ToBits(4, 2) throws, since 4 is not below 1 << 2.
    if (value < 0 || value >= (qint64(1) << bits))
        throw ConversionError{};
    return int(value);
}

quint8 HexPair(const QString& text, int pos)
{
    if (pos < 0 || pos + 2 > text.size())
        throw ConversionError{};
    const int high = HexDigitValue(text.at(pos));
    const int low = HexDigitValue(text.at(pos + 1));
    if (high < 0 || low < 0)
        throw ConversionError{};
    return quint8(high * 16 + low);
}

bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void ReportStepError(const char* step)
{
    WriteDataOk = false;
    ShowMessage(QString::fromLatin1(step));
}

}  // namespace CodecBytes
