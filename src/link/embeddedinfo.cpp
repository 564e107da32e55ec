/*
 * Decodes the radio's information block into the global EmbeddedInfo record. Each field is cut
 * from a fixed offset and zero-padded when the block is short. Short codes stop at the first 0x00
 * or 0xFF and become plain bytes or Latin-1 text. The longer text fields keep their raw bytes,
 * trimmed and NUL-ended, and EmbeddedFieldText later decodes such bytes for display.
 */
#include "link/embeddedinfo.h"

#include "data/state.h"
#include "link/image.h"

#include <QStringDecoder>

namespace {

// The field's bytes; a block shorter than the field reads as zeros past its end.
QByteArray FieldBytes(const QByteArray& block, int offset, int length)
{
    QByteArray field = block.mid(offset, length);
    // The pad is zero bytes when the block covers the field; an offset at or past the end gives
    // `length` zeros.
    field.append(QByteArray(length - field.size(), '\0'));
    return field;
}

QByteArray TrimTrailingSpaces(QByteArray b)
{
    // The cut at the NUL comes first, so only spaces before the first NUL are stripped.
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
    // The minor number is zero-padded to at least two digits: (2, 5) gives "V2.05" and (2, 123)
    // gives "V2.123".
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

void ParseEmbeddedInfo(const QByteArray& block)
{
    // Single bytes read past the block's end give 0, matching FieldBytes.
    auto at = [&block](int offset) { return offset < block.size() ? quint8(block[offset]) : quint8(0); };
    EmbeddedInfoRecord& e = EmbeddedInfo;
    e.InfoBandIndex = qint16(at(0x07));
    e.UserCode = EmbeddedByteText(block, 0x10, 4);
    e.AreaCode = QString::fromLatin1(EmbeddedByteText(block, 0x14, 4));
    e.RfFirmwareVersion = FormatFirmwareVersion(at(0x1C), at(0x1D));
    e.LcdFirmwareVersion = FormatFirmwareVersion(at(0x1E), at(0x1F));
    e.SerialNumber = EmbeddedCodePageText(block, 0x20, 16);
    e.ProductionDate = EmbeddedCodePageText(block, 0x30, 16);
    e.ManufactureCode = EmbeddedCodePageText(block, 0x40, 8);
    e.MaintenanceDate = EmbeddedCodePageText(block, 0x50, 16);
    e.DealerCode = EmbeddedCodePageText(block, 0x60, 16);
    e.StockDate = EmbeddedCodePageText(block, 0x70, 16);
    e.SellDate = EmbeddedCodePageText(block, 0x80, 16);
    e.Seller = EmbeddedCodePageText(block, 0x90, 16);
    e.MaintenanceReason = EmbeddedCodePageText(block, 0xA0, 96);
}

void ParseEmbeddedInfo()
{
    ParseEmbeddedInfo(EmbeddedMessageBytes());
}

QString EmbeddedFieldText(const QByteArray& raw)
{
    QByteArray bytes = raw;
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QStringDecoder decoder("GB18030");
    // Falls back to Latin-1 when the Qt build offers no GB18030 decoder.
    QString text = decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
