// Decoding of the radio's factory and dealer information block.
#include "link/embeddedinfo.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

// The major number is printed as is and the minor is zero-padded to two digits. Minor 5 gives
// ".05", while 123 keeps all three digits.
TEST(FirmwareVersion, MajorPlainMinorAtLeastTwoDigits)
{
    struct { quint8 major, minor; const char* text; } cases[] = {
        {1, 0, "V1.00"}, {2, 15, "V2.15"}, {0, 5, "V0.05"},
        {1, 123, "V1.123"}, {255, 255, "V255.255"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFirmwareVersion(c.major, c.minor), QString::fromLatin1(c.text));
}

TEST(EmbeddedTexts, ByteTextStopsAtZeroOrFF)
{
    // The field is 4 bytes at 0x10, and the text ends at the first 0x00 or 0xFF byte. ASCII '0'
    // characters are not zero bytes, so "001A" is kept whole. Trailing spaces are trimmed: "A   "
    // gives "A".
    struct { QByteArray field; QByteArray text; } cases[] = {
        {QByteArray::fromHex("3132ff41"), "12"},
        {QByteArray::fromHex("31320041"), "12"},
        {QByteArray("001A"), "001A"},
        {QByteArray("A   "), "A"},
        {QByteArray::fromHex("ffffffff"), ""},
    };
    for (const auto& c : cases) {
        // A zeroed block means that every byte after the 4-byte field is 0x00.
        QByteArray block(256, '\0');
        block.replace(0x10, 4, c.field);
        EXPECT_EQ(EmbeddedByteText(block, 0x10, 4), c.text) << c.field.toHex().constData();
    }
}

// Unlike the byte text, 0xFF is kept as text. A NUL is always appended. The width caps the read,
// so the field written right after a full-width field never joins it.
TEST(EmbeddedTexts, CodePageTextStopsAtZeroKeepsFFAndEndsInNul)
{
    QByteArray block(256, '\0');
    block.replace(0x20, 16, "1234567890123456");  // serial number, full width
    block.replace(0x30, 10, "2024-01-02");          // production date, then zeros
    block.replace(0x40, 8, "ABCDEFGH");             // batch code, full width
    block.replace(0x48, 8, "NEXTDOOR");             // the unread field after it
    block.replace(0x50, 16, QByteArray(16, '\xff'));
    block.replace(0x60, 6, "D 1   ");
    EXPECT_EQ(EmbeddedCodePageText(block, 0x20, 16), QByteArray("1234567890123456\0", 17));
    EXPECT_EQ(EmbeddedCodePageText(block, 0x30, 16), QByteArray("2024-01-02\0", 11));
    EXPECT_EQ(EmbeddedCodePageText(block, 0x40, 8), QByteArray("ABCDEFGH\0", 9));
    EXPECT_EQ(EmbeddedCodePageText(block, 0x50, 16), QByteArray(16, '\xff') + QByteArray(1, '\0'));
    // "D 1   " loses its trailing spaces before the appended NUL.
    EXPECT_EQ(EmbeddedCodePageText(block, 0x60, 16), QByteArray("D 1\0", 4));
    // A serial number with a zero after 10 bytes keeps the first 10.
    block[0x2A] = '\0';
    // 10 characters plus the appended NUL make 11 bytes.
    EXPECT_EQ(EmbeddedCodePageText(block, 0x20, 16), QByteArray("1234567890\0", 11));
}

TEST(EmbeddedTexts, AShortBlockReadsAsZerosPastItsEnd)
{
    const QByteArray block("0123456789");
    // Offset 0xA0 lies wholly past the 10-byte block, so only the appended NUL remains. Bytes
    // 8..11 hold only '8' and '9', then the block ends.
    EXPECT_EQ(EmbeddedCodePageText(block, 0xA0, 96), QByteArray(1, '\0'));
    EXPECT_EQ(EmbeddedByteText(block, 8, 4), QByteArray("89"));
}
