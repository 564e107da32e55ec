#pragma once
// The frames exchanged with the radio, the checks of its replies and the
// radio's display character code. Pure functions over bytes.
//
// A frame: 0xEE 0x01, the payload (1..32 bytes), a checksum (the sum of the
// 0x01 and the payload bytes, modulo 256), then 0x45 0x01 0xFE. A payload of
// n bytes gives a frame of n + 6 bytes. The only unframed reply is the
// one-byte acknowledgement 0x06.

#include <QByteArray>
#include <QString>

struct ChannelRecord;

namespace Frame {
constexpr int MaxPayload = 32;
constexpr char Ack = 0x06;
// Reply lengths of the requests (whole reply, in bytes).
constexpr int ProgramReplyLength = 9;
constexpr int IdentifyReplyLength = 22;
constexpr int BlockReplyOverhead = 11;  // a block reply is the block's length + 11
constexpr int AckReplyLength = 1;
// The 16-byte block holding the radio password, and where the password lies in it.
constexpr int PasswordBlockAddress = 0x7A10;
constexpr int PasswordOffset = 8;
constexpr int PasswordLength = 4;
}  // namespace Frame

// The whole frame for `payload`; empty when the payload is empty or longer
// than 32 bytes.
QByteArray BuildFrame(const QByteArray& payload);

// The sum of bytes[first..last] modulo 256; indexes outside the bytes count 0.
int ByteSum(const QByteArray& bytes, int first, int last);
// True when ByteSum(first, last) equals the byte at `at` (false when `at` lies
// outside the bytes).
bool CheckSum(const QByteArray& bytes, int first, int last, int at);
// Framing and checksum of a frame of `length` bytes starting at `offset`;
// false when the bytes are too short to hold it.
bool CheckFrame(const QByteArray& bytes, int length, int offset);
// Exactly `expectedLength` bytes forming one valid frame.
bool CheckReplyFrame(const QByteArray& bytes, int expectedLength);
// Exactly one byte, 0x06.
bool IsAckReply(const QByteArray& bytes);

// Payloads of the requests.
QByteArray ProgramPayload();                                   // "PROGRAM"
QByteArray IdentifyPayload();                                  // 0x02
QByteArray ReadPayload(int address, int length);               // "R", high, low, length
QByteArray WritePayload(int address, const QByteArray& data);  // "W", high, low, length, data, 0x06
QByteArray EndPayload();                                       // "END"

// The answer to "PROGRAM": 9 bytes whose bytes 2..4 are "K", "V", 0x06.
bool IsProgramReply(const QByteArray& bytes);

// What the radio says about itself in its identify reply.
struct RadioIdentity {
    QString model;    // ASCII, ending at the first 0xFF or 0x00
    int bandByte = 0;  // the raw band byte
    int band = 0;      // the band after RadioBandOf
    QString version;  // ASCII, 0xFF and 0x00 bytes left out wherever they stand
};
// A 22-byte reply whose byte 2 is "I" and byte 17 is 0x06; fills `out`.
bool ParseIdentifyReply(const QByteArray& bytes, RadioIdentity* out);
// The band number the program uses for the radio's band byte: the byte
// itself, or 7 when its low nibble is above 7 or the byte is above 0x37.
int RadioBandOf(int bandByte);
// True when the build's band table holds `band`.
bool IsBuildBand(int band);

// A block reply: "W", address, length, the data, 0x06 inside a frame.
struct BlockReply {
    int address = 0;
    int length = 0;
    QByteArray data;
};
// True when byte 2 is "W", the reply is the length byte + 11 long (at least
// 11 bytes) and the byte before the checksum is 0x06; fills `out`. The
// framing is checked separately (CheckReplyFrame).
bool ParseBlockReply(const QByteArray& bytes, BlockReply* out);
// The radio password held in a 16-byte password block: its bytes 8..11 as
// ASCII up to the first 0xFF or 0x00, trailing blanks removed.
QString PasswordOfBlock(const QByteArray& block);
// The password of `block` is empty or equals `entered` exactly.
bool IsRadioPasswordAccepted(const QByteArray& block, const QString& entered);

// The radio's display character code: "0".."9" 0..9, "A".."Z" 10..35, ":" 36,
// "-" 37, anything else 38 (a space).
quint8 CharToRadioCode(QChar c);
QString RadioCodeToChar(quint8 code);

// True when the record carries a memory channel number, 1..512 (the VFO's
// 513 and 0 are not channel numbers).
bool IsChannelNumber(const ChannelRecord& record);
