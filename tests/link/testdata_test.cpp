// Factory marker file, test data files and the model's display name.
#include "link/testdata.h"
#include "platform/programfolder.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes the bytes to a file in the temporary folder and returns its path; a failed open is
// recorded as a test failure, but the path is still returned.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Returns an empty array when the file can't be opened, so a size check then fails rather than
// reading garbage.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One marker-file case: `what` labels a failure, `vhf` picks the build variant, and `expected` is
// the answer IsFactoryMarkerFile must give.
struct MarkerCase {
    const char* what;
    QByteArray content;
    bool vhf;
    bool expected;
};

}  // namespace

TEST(FactoryMarker, OnlyTheBuildsMarkerCutAtNulOrSpacesEnablesTheMode)
{
    const QByteArray uhf = "ZR512H_8264_Fixture_BenchProfile";
    const QByteArray vhf = "ZR512L_8264_Fixture_BenchProfile";
    // The marker is 32 bytes, so the first 128 bytes are the marker and 96 spaces; the tail text
    // lies wholly past byte 128.
    QByteArray longTail = uhf + QByteArray(200, ' ') + "tail past the first 128 bytes";
    const MarkerCase cases[] = {
        {"marker alone", uhf, false, true},
        {"marker and spaces", uhf + "     ", false, true},
        {"marker, NUL, anything", uhf + QByteArray(1, '\0') + "garbage\r\n", false, true},
        {"spaces to 128 bytes then more", longTail, false, true},
        {"marker and CR LF", uhf + "\r\n", false, false},
        {"marker and LF", uhf + "\n", false, false},
        {"lower case", uhf.toLower(), false, false},
        {"leading space", " " + uhf, false, false},
        {"cut short", uhf.left(31), false, false},
        {"empty file", QByteArray(), false, false},
        {"other build's marker", vhf, false, false},
        {"VHF marker in the VHF build", vhf, true, true},
        {"UHF marker in the VHF build", uhf, true, false},
        {"marker after the first 128 bytes", QByteArray(128, ' ') + uhf, false, false},
    };
    // One folder serves all cases; each case rewrites the same TestData.ini, and opening it
    // write-only truncates the previous content.
    QTemporaryDir dir;
    for (const MarkerCase& c : cases) {
        // The accepted marker depends on the selected variant, so it is set before each check.
        SelectVariant(c.vhf ? VhfVariant() : UhfVariant());
        const QString path = WriteFile(dir, QStringLiteral("TestData.ini"), c.content);
        EXPECT_EQ(IsFactoryMarkerFile(path), c.expected) << c.what;
    }
    // A missing file and a folder path must both be refused rather than read.
    EXPECT_FALSE(IsFactoryMarkerFile(dir.filePath(QStringLiteral("missing.ini"))));
    EXPECT_FALSE(IsFactoryMarkerFile(dir.path())) << "a folder is not a marker file";
}

TEST(FactoryMarker, CheckZeroesTheValuesAndReadsTheProgramFolder)
{
    QTemporaryDir dir;
    // Points the program folder at an empty temporary folder; it is reset to an empty path at the
    // end so later tests don't see it.
    SetProgramFolder(dir.path());
    // Non-zero values and a true flag make it visible that CheckFactoryMode clears both, even when
    // no file exists.
    TestValues.fill(7);
    TestModeAvailable = true;
    CheckFactoryMode();  // no TestData.ini
    EXPECT_FALSE(TestModeAvailable);
    for (qint32 v : TestValues)
        EXPECT_EQ(v, 0);
    WriteFile(dir, QStringLiteral("TestData.ini"), "ZR512H_8264_Fixture_BenchProfile");
    CheckFactoryMode();
    EXPECT_TRUE(TestModeAvailable);
    // Only the lower-case name remains after the next line, and the check must not accept it.
    WriteFile(dir, QStringLiteral("testdata.ini"), "ZR512H_8264_Fixture_BenchProfile");
    QFile::remove(dir.filePath(QStringLiteral("TestData.ini")));
    CheckFactoryMode();
    EXPECT_FALSE(TestModeAvailable) << "the name is exact";
    SetProgramFolder(QString());
}

TEST(TestDataFile, RoundTripIsExactly128LittleEndianBytes)
{
    TestDataRecord values{};
    for (int i = 0; i < TestValueCount; ++i)
        values[i] = (i % 2 ? -1 : 1) * (i * 1000 + 7);
    values[31] = INT32_MIN;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ted"));
    // Cleared so that the saved path being stored on success is observable.
    TestDataFileName.clear();
    ASSERT_TRUE(SaveTestDataFile(path, values));
    EXPECT_EQ(TestDataFileName, path);
    const QByteArray bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 128);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("07000000"));
    EXPECT_EQ(bytes.mid(4, 4), QByteArray::fromHex("11fcffff"));  // -1007
    // Entry 31 starts at byte offset 31 × 4 = 124, and INT32_MIN in little-endian order has only
    // its top bit set.
    EXPECT_EQ(bytes.mid(124, 4), QByteArray::fromHex("00000080"));

    TestDataRecord back{};
    TestDataFileName.clear();
    ASSERT_TRUE(LoadTestDataFile(path, back));
    EXPECT_EQ(back, values);
    EXPECT_EQ(TestDataFileName, path);
}

TEST(TestDataFile, SaveReplacesALongerFileWithExactly128Bytes)
{
    QTemporaryDir dir;
    // A 300-byte file beforehand shows that saving truncates it, leaving only the 128 encoded
    // bytes.
    const QString path = WriteFile(dir, QStringLiteral("old.ted"), QByteArray(300, 'x'));
    TestDataRecord values{};
    values[0] = 5;
    ASSERT_TRUE(SaveTestDataFile(path, values));
    EXPECT_EQ(ReadFile(path), EncodeTestDataRecord(values));
}

TEST(TestDataFile, AFailedSaveKeepsTheOldFileAndTheName)
{
    QTemporaryDir dir;
    // A name set beforehand shows that neither a bad folder nor an empty path overwrites it.
    TestDataFileName = QStringLiteral("before.ted");
    TestDataRecord values{};
    EXPECT_FALSE(SaveTestDataFile(dir.filePath(QStringLiteral("no/such/folder/x.ted")), values));
    EXPECT_FALSE(SaveTestDataFile(QString(), values));
    EXPECT_EQ(TestDataFileName, QStringLiteral("before.ted"));
}

TEST(TestDataFile, AShortFileReadsItsMissingBytesAsZero)
{
    QTemporaryDir dir;
    // Value 0 = -1, value 1 = 0x0302 with its upper bytes missing, nothing more.
    const QString path = WriteFile(dir, QStringLiteral("short.ted"), QByteArray::fromHex("ffffffff0203"));
    TestDataRecord values;
    // Filling with 99 shows that missing entries become zero rather than keeping their old values.
    values.fill(99);
    ASSERT_TRUE(LoadTestDataFile(path, values));
    EXPECT_EQ(values[0], -1);
    // The two bytes 02 03, read little-endian, give 0x0302.
    EXPECT_EQ(values[1], 0x0302);
    for (int i = 2; i < TestValueCount; ++i)
        EXPECT_EQ(values[i], 0) << i;
}

TEST(TestDataFile, BytesPast128AreNotRead)
{
    TestDataRecord values{};
    values[31] = 42;
    // Four extra bytes past the 128 encoded ones must be ignored by the decoder.
    const QByteArray bytes = EncodeTestDataRecord(values) + QByteArray::fromHex("01020304");
    EXPECT_EQ(DecodeTestDataRecord(bytes), values);
}

TEST(TestDataFile, AMissingFileChangesNothing)
{
    QTemporaryDir dir;
    TestDataFileName = QStringLiteral("kept.ted");
    TestDataRecord values;
    values.fill(3);
    // Both a missing file and a folder must fail without touching the values or the stored file
    // name.
    EXPECT_FALSE(LoadTestDataFile(dir.filePath(QStringLiteral("none.ted")), values));
    EXPECT_FALSE(LoadTestDataFile(dir.path(), values)) << "a folder";
    for (qint32 v : values)
        EXPECT_EQ(v, 3);
    EXPECT_EQ(TestDataFileName, QStringLiteral("kept.ted"));
}

TEST(TestValueRanges, FollowTheValueTable)
{
    // Each row gives a value index, whether it has a limit, the maximum, and whether it is a wide
    // value.
    struct { int i; bool limited; int max; bool wide; } cases[] = {
        {0, true, 255, false},  {4, true, 255, false},  {5, false, 0, false},
        {6, true, 1023, true},  {8, true, 1023, true},  {9, true, 63, false},
        {14, true, 63, false},  {15, false, 0, false},  {16, false, 0, false},
        {17, true, 255, false}, {18, true, 1023, true}, {22, true, 1023, true},
    };
    for (const auto& c : cases) {
        const TestValueRange r = TestValueRangeOf(c.i);
        EXPECT_EQ(r.hasLimit, c.limited) << c.i;
        EXPECT_EQ(r.max, c.max) << c.i;
        EXPECT_EQ(IsWideTestValue(c.i), c.wide) << c.i;
    }
    // Index 23 is one past the last wide index checked above.
    EXPECT_FALSE(IsWideTestValue(23));
}

TEST(DisplayModelName, HyphenatesOnlyTheBuildsOwnModel)
{
    // Trailing spaces and anything from a NUL on are cut; only the selected build's own model gets
    // the hyphen, and leading spaces stay.
    struct { bool vhf; QString in; QString out; } cases[] = {
        {false, "ZR512H", "ZR-512H"},
        {false, "ZR512H  ", "ZR-512H"},
        {false, QStringLiteral("ZR512H") + QChar(0) + "xx", "ZR-512H"},
        {false, "ZR512L", "ZR512L"},
        {true, "ZR512L", "ZR-512L"},
        {true, "ZR512H", "ZR512H"},
        {false, "AB12  ", "AB12"},
        {false, "  lead", "  lead"},
        {false, "", ""},
    };
    for (const auto& c : cases) {
        SelectVariant(c.vhf ? VhfVariant() : UhfVariant());
        EXPECT_EQ(GetDisplayModelName(c.in), c.out) << c.in.toStdString();
    }
}
