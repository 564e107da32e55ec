/*
 * Builds request frames and checks the radio's replies as pure functions over byte arrays.
 * BuildFrame wraps a payload from one of the payload builders in start, address, checksum and
 * trailer bytes. CheckFrame verifies that layout in a reply, while the parse functions read fields
 * at fixed offsets after it. The `at` helper returns 0 for any index outside the bytes, so checks
 * on a short reply fail instead of reading past its end. The display character code and the
 * password acceptance rule also live here.
 */
#include "link/frame.h"

#include "data/records.h"
#include "variants/variant.h"

namespace {

constexpr quint8 StartByte = 0xEE;
constexpr quint8 AddressByte = 0x01;
constexpr quint8 Trailer[3] = {0x45, 0x01, 0xFE};

quint8 at(const QByteArray& b, int i)
{
    return (i >= 0 && i < b.size()) ? quint8(b.at(i)) : 0;
}

// ASCII bytes up to the first 0xFF or 0x00.
QString textUpToEnd(const QByteArray& b, int first, int count)
{
    QString s;
    for (int i = first; i < first + count && i < b.size(); ++i) {
        const quint8 c = quint8(b.at(i));
        if (c == 0xFF || c == 0x00)
            break;
        s.append(QChar(c));
    }
    return s;
}

}  // namespace

QByteArray BuildFrame(const QByteArray& payload)
{
    if (payload.isEmpty() || payload.size() > Frame::MaxPayload)
        return {};
    QByteArray f;
    f.reserve(payload.size() + 6);
    f.append(char(StartByte));
    f.append(char(AddressByte));
    f.append(payload);
    // The checksum covers the address byte through the last payload byte. For example, payload
    // 'R', 0x7A, 0x10, 0x10 gives 0x01 + 0x52 + 0x7A + 0x10 + 0x10 = 237, so the checksum is 0xED.
    f.append(char(ByteSum(f, 1, int(f.size()) - 1)));
    f.append(reinterpret_cast<const char*>(Trailer), 3);
    return f;
}

int ByteSum(const QByteArray& bytes, int first, int last)
{
    int sum = 0;
    for (int i = first; i <= last; ++i)
        sum += at(bytes, i);
    return sum % 256;
}

bool CheckSum(const QByteArray& bytes, int first, int last, int at)
{
    if (at < 0 || at >= bytes.size())
        return false;
    return ByteSum(bytes, first, last) == quint8(bytes.at(at));
}

bool CheckFrame(const QByteArray& bytes, int length, int offset)
{
    // The smallest frame has one payload byte.
    if (length < 7 || offset < 0 || offset + length > bytes.size())
        return false;
    // For a frame of L bytes at o, the checksum lies at L + o - 4 and covers bytes o + 1 .. L + o
    // - 5; for a 7-byte frame at 0, byte 3 checks bytes 1 and 2.
    const int o = offset;
    const int L = length;
    return at(bytes, o) == StartByte && at(bytes, o + 1) == AddressByte
        && at(bytes, L + o - 3) == Trailer[0] && at(bytes, L + o - 2) == Trailer[1]
        && at(bytes, L + o - 1) == Trailer[2] && CheckSum(bytes, o + 1, L + o - 5, L + o - 4);
}

bool CheckReplyFrame(const QByteArray& bytes, int expectedLength)
{
    return bytes.size() == expectedLength && CheckFrame(bytes, expectedLength, 0);
}

bool IsAckReply(const QByteArray& bytes)
{
    return bytes.size() == 1 && bytes.at(0) == Frame::Ack;
}

QByteArray ProgramPayload()
{
    return QByteArrayLiteral("PROGRAM");
}

QByteArray IdentifyPayload()
{
    return QByteArray(1, char(0x02));
}

QByteArray ReadPayload(int address, int length)
{
    QByteArray p;
    p.append('R');
    p.append(char((address >> 8) & 0xFF));
    p.append(char(address & 0xFF));
    p.append(char(length & 0xFF));
    return p;
}

QByteArray WritePayload(int address, const QByteArray& data)
{
    QByteArray p;
    p.append('W');
    p.append(char((address >> 8) & 0xFF));
    p.append(char(address & 0xFF));
    p.append(char(data.size() & 0xFF));
    p.append(data);
    // The header, length and closing 0x06 take 5 bytes, so within the 32-byte payload limit at
    // most 27 data bytes fit; for more, BuildFrame returns an empty frame.
    p.append(Frame::Ack);
    return p;
}

QByteArray EndPayload()
{
    return QByteArrayLiteral("END");
}

bool IsProgramReply(const QByteArray& bytes)
{
    // Only the size and bytes 2..4 are checked here; the checksum and trailer are not.
    return bytes.size() == Frame::ProgramReplyLength && at(bytes, 2) == 'K' && at(bytes, 3) == 'V'
        && at(bytes, 4) == 0x06;
}

bool ParseIdentifyReply(const QByteArray& bytes, RadioIdentity* out)
{
    // Fixed offsets: model in bytes 3..9, band byte 10, version 11..14, and 0x06 at byte 17.
    if (bytes.size() != Frame::IdentifyReplyLength || at(bytes, 2) != 'I' || at(bytes, 17) != 0x06)
        return false;
    RadioIdentity id;
    id.model = textUpToEnd(bytes, 3, 7);
    id.bandByte = at(bytes, 10);
    id.band = RadioBandOf(id.bandByte);
    for (int i = 11; i <= 14; ++i) {
        const quint8 c = at(bytes, i);
        if (c != 0xFF && c != 0x00)
            id.version.append(QChar(c));
    }
    if (out)
        *out = id;
    return true;
}

int RadioBandOf(int bandByte)
{
    // For example, 0x28 (low nibble 8) and 0x38 (above 0x37) both give 7, while 0x25 is returned
    // as 37.
    if (bandByte % 16 > 7 || bandByte > 0x37)
        return 7;
    return bandByte;
}

bool IsBuildBand(int band)
{
    return band >= 0 && band < CurrentVariant().bandTexts.size();
}

bool ParseBlockReply(const QByteArray& bytes, BlockReply* out)
{
    if (bytes.size() < Frame::BlockReplyOverhead || at(bytes, 2) != 'W')
        return false;
    // A block reply is 0xEE 0x01 'W' high low length, the data, 0x06, the checksum and a 3-byte
    // trailer, so its size is length + 11. A 16-byte block gives 27 bytes with the data at 6..21
    // and 0x06 at 22.
    const int length = at(bytes, 5);
    if (bytes.size() != length + Frame::BlockReplyOverhead)
        return false;
    if (at(bytes, int(bytes.size()) - 5) != 0x06)
        return false;
    if (out) {
        out->address = (at(bytes, 3) << 8) | at(bytes, 4);
        out->length = length;
        out->data = bytes.mid(6, length);
    }
    return true;
}

QString PasswordOfBlock(const QByteArray& block)
{
    QString s = textUpToEnd(block, Frame::PasswordOffset, Frame::PasswordLength);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

bool IsRadioPasswordAccepted(const QByteArray& block, const QString& entered)
{
    const QString radio = PasswordOfBlock(block);
    // An empty radio password accepts any entry.
    return radio.isEmpty() || radio == entered;
}

quint8 CharToRadioCode(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return quint8(u - '0');
    if (u >= 'A' && u <= 'Z')
        return quint8(u - 'A' + 10);
    if (u == ':')
        return 36;
    if (u == '-')
        return 37;
    // Lower-case letters also give 38, and RadioCodeToChar turns every code from 38 upward into a
    // space.
    return 38;
}

QString RadioCodeToChar(quint8 code)
{
    if (code <= 9)
        return QString(QChar('0' + code));
    if (code <= 35)
        return QString(QChar('A' + code - 10));
    if (code == 36)
        return QStringLiteral(":");
    if (code == 37)
        return QStringLiteral("-");
    return QStringLiteral(" ");
}

bool IsChannelNumber(const ChannelRecord& record)
{
    return record.ChannelNo >= 1 && record.ChannelNo <= 512;
}
