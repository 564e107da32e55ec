// The frame layer: worked frames, reply checks, identify and band rules, the
// display character code.
#include "link/frame.h"

#include "data/freqtext.h"
#include "data/records.h"

#include "support/testenv.h"
#include "variants/variant.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// An identify reply with the given bytes 3..16; framing and checksum computed.
QByteArray identifyReply(const QByteArray& model7, quint8 band, const QByteArray& version4)
{
    QByteArray payload;
    payload.append('I');
    // The model is cut or padded to exactly 7 bytes with 0xFF. The payload totals 16 bytes, so the
    // frame is 22.
    payload.append(model7.leftJustified(7, char(0xFF), true));
    payload.append(char(band));
    payload.append(version4.leftJustified(4, char(0xFF), true));
    payload.append(2, char(0xFF));
    // This last payload byte, at frame index 17, is the one the parser requires to be 0x06.
    payload.append(char(0x06));
    return BuildFrame(payload);
}

}  // namespace

// A frame is the start byte, the address byte, the payload, one checksum byte and three trailer
// bytes. For ReadPayload(0x4040, 16) the payload is a request byte, 0x40, 0x40, 0x10, and the
// checksum is 0x01+0x52+0x40+0x40+0x10 = 0xE3.
TEST(Frame, WorkedRequestsAreFramedByteForByte)
{
    const struct {
        QByteArray payload;
        const char* frame;
    } cases[] = {
        {ProgramPayload(), "EE0150524F4752414D194501FE"},
        {IdentifyPayload(), "EE0102034501FE"},
        {EndPayload(), "EE01454E44D84501FE"},
        {ReadPayload(0x4040, 16), "EE0152404010E34501FE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuildFrame(c.payload).toHex().toUpper(), QByteArray(c.frame)) << c.frame;
        // Each worked frame also passes the reply check at its own length.
        EXPECT_TRUE(CheckReplyFrame(hex(c.frame), int(hex(c.frame).size())));
    }
}

// Framing adds six bytes, so a 32-byte payload gives 38. An empty payload, or one over 32 bytes,
// gives an empty frame.
TEST(Frame, PayloadLengthLimits)
{
    EXPECT_TRUE(BuildFrame(QByteArray()).isEmpty());
    EXPECT_EQ(BuildFrame(QByteArray(32, 'x')).size(), 38);
    EXPECT_TRUE(BuildFrame(QByteArray(33, 'x')).isEmpty());
    // A block write of 16 bytes has a 21-byte payload.
    EXPECT_EQ(BuildFrame(WritePayload(0x1230, QByteArray(16, char(0xAB)))).size(), 27);
}

TEST(Frame, ChecksumCoversTheAddressByte)
{
    // 0x01 + 0xFE = 0xFF; a payload of 0xFF gives 0x01 + 0xFF = 0x100 -> 0x00.
    EXPECT_EQ(quint8(BuildFrame(hex("FE")).at(3)), 0xFF);
    EXPECT_EQ(quint8(BuildFrame(hex("FF")).at(3)), 0x00);
    // With two payload bytes the checksum sits at index 4: 0x01+0x7F+0x80 = 0x100, kept as 0x00.
    EXPECT_EQ(quint8(BuildFrame(hex("7F80")).at(4)), 0x00);
}

TEST(Frame, ReplyChecksRejectEveryFault)
{
    // The 9 bytes are start 0, address 1, payload 2..4, checksum 5 and trailer 6..8. Each case
    // below spoils exactly one part.
    const QByteArray good = BuildFrame(hex("4B5606"));  // the answer to "PROGRAM"
    ASSERT_TRUE(CheckReplyFrame(good, 9));
    auto flipped = [&](int i) {
        QByteArray b = good;
        // XOR with 0x10 always changes the byte, so each flipped copy differs in exactly one bit.
        b[i] = char(b.at(i) ^ 0x10);
        return b;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } bad[] = {
        {"start byte", flipped(0)},   {"address byte", flipped(1)}, {"payload", flipped(3)},
        {"checksum", flipped(5)},     {"trailer 1", flipped(6)},    {"trailer 2", flipped(7)},
        {"trailer 3", flipped(8)},    {"one byte short", good.left(8)},
        {"one byte long", good + QByteArray(1, char(0xFE))},
        {"empty", QByteArray()},      {"ack", hex("06")},
    };
    for (const auto& c : bad)
        EXPECT_FALSE(CheckReplyFrame(c.bytes, 9)) << c.what;
    // A valid frame one byte longer or shorter than expected is refused too.
    EXPECT_FALSE(CheckReplyFrame(good, 10));
    EXPECT_FALSE(CheckReplyFrame(good, 8));
    // CheckFrame at an offset, and never past the end of the bytes.
    EXPECT_TRUE(CheckFrame(hex("0000") + good, 9, 2));
    // At offset 1 the byte taken as the start byte is the address byte.
    EXPECT_FALSE(CheckFrame(good, 9, 1));
    EXPECT_FALSE(CheckFrame(good, 100, 0));
    EXPECT_FALSE(CheckFrame(good, 3, 0));
}

TEST(Frame, AcknowledgementIsExactlyOneByte)
{
    // An acknowledgement is the single unframed byte 0x06. A doubled 0x06 or a 0x15 is refused,
    // and "0606" is not a frame either.
    EXPECT_TRUE(IsAckReply(hex("06")));
    EXPECT_FALSE(IsAckReply(hex("0606")));
    EXPECT_FALSE(IsAckReply(hex("15")));
    EXPECT_FALSE(IsAckReply(QByteArray()));
    EXPECT_FALSE(CheckReplyFrame(hex("0606"), 2));
}

TEST(Frame, ProgramReply)
{
    // The program reply is a framed 3-byte payload whose last byte is 0x06. A 0x15 there, or a
    // 2-byte payload, is refused.
    EXPECT_TRUE(IsProgramReply(BuildFrame(hex("4B5606"))));
    EXPECT_FALSE(IsProgramReply(BuildFrame(hex("4B5615"))));
    EXPECT_FALSE(IsProgramReply(BuildFrame(hex("4B56"))));
}

// The model ends at the first 0xFF or zero byte. The version ends at a zero byte, and a leading
// 0xFF is skipped. The band cases pin that 0x10 and 0x37 are kept as they are, while 0x0F, 0x38
// and 0xFF read as 7.
TEST(Frame, IdentifyReplyFields)
{
    const struct {
        QByteArray model;
        quint8 band;
        QByteArray version;
        const char* wantModel;
        int wantBand;
        const char* wantVersion;
    } cases[] = {
        {"ZR512H", 2, "V100", "ZR512H", 2, "V100"},
        {QByteArray("A\xFF" "B", 3), 0, "V100", "A", 0, "V100"},
        {QByteArray("ZR5\0" "12", 6), 0, "V100", "ZR5", 0, "V100"},
        {"ZR512L", 1, QByteArray("V\0" "10", 4), "ZR512L", 1, "V10"},
        {"ZR512L", 1, QByteArray("\xFF" "V1\xFF", 4), "ZR512L", 1, "V1"},
        {"ZR512H", 0x10, "V100", "ZR512H", 16, "V100"},
        {"ZR512H", 0x38, "V100", "ZR512H", 7, "V100"},
        {"ZR512H", 0x0F, "V100", "ZR512H", 7, "V100"},
        {"ZR512H", 0x37, "V100", "ZR512H", 0x37, "V100"},
        {"ZR512H", 0xFF, "V100", "ZR512H", 7, "V100"},
    };
    for (const auto& c : cases) {
        RadioIdentity id;
        ASSERT_TRUE(ParseIdentifyReply(identifyReply(c.model, c.band, c.version), &id));
        EXPECT_EQ(id.model, QString::fromLatin1(c.wantModel));
        EXPECT_EQ(id.band, c.wantBand) << int(c.band);
        EXPECT_EQ(id.version, QString::fromLatin1(c.wantVersion));
    }
    QByteArray noI = identifyReply("ZR512H", 2, "V100");
    // Frame index 2 is the first payload byte.
    noI[2] = 'J';
    EXPECT_FALSE(ParseIdentifyReply(noI, nullptr));
    QByteArray noAck = identifyReply("ZR512H", 2, "V100");
    noAck[17] = 0x15;
    EXPECT_FALSE(ParseIdentifyReply(noAck, nullptr));
    // Cutting one byte off the 22-byte frame fails the length check.
    EXPECT_FALSE(ParseIdentifyReply(noAck.left(21), nullptr));
}

TEST(Frame, BandOfTheBuild)
{
    // The variant in force accepts bands 0..5. After the VHF variant is selected, only 0..4 are
    // accepted.
    EXPECT_TRUE(IsBuildBand(0));
    EXPECT_TRUE(IsBuildBand(5));
    EXPECT_FALSE(IsBuildBand(6));
    EXPECT_FALSE(IsBuildBand(7));
    EXPECT_FALSE(IsBuildBand(-1));
    EXPECT_EQ(BandTextOf(2), UhfVariant().bandTexts.at(2));
    // Band 16 has no entry in the variant's band texts, so its text is empty.
    EXPECT_TRUE(BandTextOf(16).isEmpty());
    SelectVariant(VhfVariant());
    EXPECT_TRUE(IsBuildBand(4));
    EXPECT_FALSE(IsBuildBand(5));
}

TEST(Frame, BlockReplyParsingIsBoundsChecked)
{
    QByteArray data(16, char(0x5A));
    // The payload holds a reply byte, the address high then low (0x4040), the length, the 16 data
    // bytes, and the 0x06 at index 20.
    QByteArray payload = hex("57404010") + data + hex("06");
    BlockReply r;
    ASSERT_TRUE(ParseBlockReply(BuildFrame(payload), &r));
    EXPECT_EQ(r.address, 0x4040);
    EXPECT_EQ(r.length, 16);
    EXPECT_EQ(r.data, data);
    // The length byte must match the reply's length, whatever it claims.
    for (quint8 claimed : {quint8(0), quint8(15), quint8(17), quint8(255)}) {
        QByteArray p = payload;
        p[3] = char(claimed);
        EXPECT_FALSE(ParseBlockReply(BuildFrame(p), &r)) << int(claimed);
    }
    QByteArray noAck = payload;
    noAck[20] = 0x00;
    EXPECT_FALSE(ParseBlockReply(BuildFrame(noAck), &r));
    // Three bytes are far short of any frame.
    EXPECT_FALSE(ParseBlockReply(hex("EE0157"), &r));
    EXPECT_FALSE(ParseBlockReply(QByteArray(), &r));
}

TEST(Frame, RadioPassword)
{
    auto block = [](const QByteArray& pw) {
        // A 16-byte block of 0xFF with the stored password from offset 8.
        QByteArray b(16, char(0xFF));
        b.replace(8, pw.size(), pw);
        return b;
    };
    // A first byte of 0xFF or zero means no password, and any entry passes. Otherwise the entry
    // must match exactly and case-sensitively. Trailing spaces and anything after a zero byte are
    // ignored.
    const struct {
        QByteArray stored;
        const char* entered;
        bool accepted;
    } cases[] = {
        {QByteArray("\xFF", 1), "", true},
        {QByteArray("\0", 1), "123", true},
        {"12", "12", true},
        {"12", "123", false},
        {"1234", "1234", true},
        {"abcd", "ABCD", false},
        {"12  ", "12", true},
        {QByteArray("1\0" "34", 4), "1", true},
        {"4321", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRadioPasswordAccepted(block(c.stored), QString::fromLatin1(c.entered)), c.accepted)
            << c.stored.toHex().constData() << " vs " << c.entered;
    // A block too short to hold the password has none.
    EXPECT_TRUE(IsRadioPasswordAccepted(QByteArray(4, 'x'), QString()));
}

TEST(Frame, DisplayCharacterCode)
{
    // '0'-'9' map to 0..9 and 'A'-'Z' to 10..35, ':' is 36 and '-' is 37. Everything else,
    // lowercase letters included, is 38.
    const struct {
        QChar c;
        int code;
    } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'Z', 35}, {':', 36}, {'-', 37},
                 {'a', 38}, {' ', 38}, {'!', 38}, {QChar(0x4E2D), 38}};
    for (const auto& c : cases)
        EXPECT_EQ(CharToRadioCode(c.c), c.code) << c.c.unicode();
    EXPECT_EQ(RadioCodeToChar(0), "0");
    EXPECT_EQ(RadioCodeToChar(35), "Z");
    EXPECT_EQ(RadioCodeToChar(36), ":");
    EXPECT_EQ(RadioCodeToChar(37), "-");
    // Any code of 38 or more reads back as a space, so only codes 0..37 round-trip.
    for (int code : {38, 39, 100, 255})
        EXPECT_EQ(RadioCodeToChar(quint8(code)), " ");
    // Every code below 38 survives the round trip.
    for (int code = 0; code < 38; ++code)
        EXPECT_EQ(CharToRadioCode(RadioCodeToChar(quint8(code)).at(0)), code);
}

TEST(Frame, ChannelNumbers)
{
    ChannelRecord r;
    const struct {
        int no;
        bool channel;
    } cases[] = {{0, false}, {1, true}, {512, true}, {513, false}, {-1, false}, {1000, false}};
    for (const auto& c : cases) {
        r.ChannelNo = qint16(c.no);
        EXPECT_EQ(IsChannelNumber(r), c.channel) << c.no;
    }
}
