#pragma once
// Factory alignment values: the marker file that offers the factory mode, the
// 32 values the radio keeps in its test area, and the test data files (*.ted)
// that hold them on the PC. The packing of values 0 to 23 into the radio's 32
// bytes belongs to the image codec (link/image.h).

#include <QByteArray>
#include <QString>
#include <array>

// The 32 values in index order; a test data file holds them as signed 32-bit
// little-endian integers, 128 bytes, no header.
using TestDataRecord = std::array<qint32, 32>;
constexpr int TestValueCount = 32;
constexpr int TestDataFileSize = 128;

// The values of this run: zero at start, replaced by a read in factory mode
// and by OK in the test dialog; never part of the data files.
extern TestDataRecord TestValues;
// The test data file last loaded or saved ("" at start).
extern QString TestDataFileName;
// Decided once at start-up by CheckFactoryMode.
extern bool TestModeAvailable;
// 1 while the factory mode is on: the test area is then converted and
// transferred with every read and write.
extern int TestModeOn;

// Zeroes TestValues and sets TestModeAvailable from TestData.ini in the
// program folder.
void CheckFactoryMode();
// The marker check itself: the first 128 bytes of the file, cut at the first
// NUL and stripped of trailing spaces, equal the build's marker text. A
// missing or unreadable file gives false.
bool IsFactoryMarkerFile(const QString& path);

// The 128 bytes of a test data file; a shorter input reads its missing bytes
// as 0, bytes past 128 are not read.
TestDataRecord DecodeTestDataRecord(const QByteArray& bytes);
QByteArray EncodeTestDataRecord(const TestDataRecord& values);

// Reads the file into `values` and remembers the path. A missing or
// unreadable file, or one that is no regular file, changes nothing and gives
// false.
bool LoadTestDataFile(const QString& path, TestDataRecord& values);
// Writes exactly 128 bytes, replacing the file through SaveFileSafely, and
// remembers the path. On failure the old file stays as it was and false is returned.
bool SaveTestDataFile(const QString& path, const TestDataRecord& values);

// The range the test dialog allows for value i (0..22): 0..255, 0..1023 or
// 0..63; values 5, 15 and 16 are not limited (hasLimit false).
struct TestValueRange {
    bool hasLimit = false;
    int max = 0;
};
TestValueRange TestValueRangeOf(int i);
// Whether value i takes two bytes in the radio's test area (the 0..1023 ones).
bool IsWideTestValue(int i);

// The caption form of a model code: this build's own code ("ZR512H") gives
// "ZR-512H"; any other text is returned trimmed (cut at the first NUL,
// trailing spaces removed).
QString GetDisplayModelName(const QString& model);
