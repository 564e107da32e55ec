/*
 * Reads, writes and converts the 128-byte test data record, checks the marker file that enables
 * factory mode, and gives the range each test value may take. A record is 32 signed little-endian
 * 32-bit values, value i at offset 4*i.
 */
#include "link/testdata.h"

#include "data/freqtext.h"
#include "platform/programfolder.h"
#include "platform/safefile.h"
#include "variants/variant.h"

#include <QtEndian>

TestDataRecord TestValues{};
QString TestDataFileName;
bool TestModeAvailable = false;
int TestModeOn = 0;

namespace {

// The marker record: cut at the first NUL, then stripped of trailing spaces.
QString MarkerText(const QString& s)
{
    QString t = s;
    // fromLatin1 maps each byte to one character, so a NUL byte in the file ends the marker here.
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0)
        t.truncate(nul);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

}  // namespace

bool IsFactoryMarkerFile(const QString& path)
{
    // Only the first 128 bytes are read, so anything after them cannot affect the comparison.
    const std::optional<QByteArray> head = ReadRegularFile(path, TestDataFileSize);
    return head && MarkerText(QString::fromLatin1(*head)) == CurrentVariant().factoryMarker;
}

void CheckFactoryMode()
{
    TestValues.fill(0);
    const QString path = ProgramFilePath(QStringLiteral("TestData.ini"));
    TestModeAvailable = IsFactoryMarkerFile(path);
}

TestDataRecord DecodeTestDataRecord(const QByteArray& bytes)
{
    QByteArray full = bytes.left(TestDataFileSize);
    // Padding first lets the loop below always read four bytes at offset 4*i for all 32 values.
    full.append(QByteArray(TestDataFileSize - full.size(), '\0'));
    TestDataRecord values{};
    for (int i = 0; i < TestValueCount; ++i)
        values[i] = qFromLittleEndian<qint32>(full.constData() + 4 * i);
    return values;
}

QByteArray EncodeTestDataRecord(const TestDataRecord& values)
{
    QByteArray out(TestDataFileSize, '\0');
    for (int i = 0; i < TestValueCount; ++i)
        qToLittleEndian<qint32>(values[i], out.data() + 4 * i);
    return out;
}

bool LoadTestDataFile(const QString& path, TestDataRecord& values)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path, TestDataFileSize);
    // On failure, neither values nor TestDataFileName is touched.
    if (!bytes)
        return false;
    values = DecodeTestDataRecord(*bytes);
    TestDataFileName = path;
    return true;
}

bool SaveTestDataFile(const QString& path, const TestDataRecord& values)
{
    if (!SaveFileSafely(path, EncodeTestDataRecord(values)))
        return false;
    TestDataFileName = path;
    return true;
}

TestValueRange TestValueRangeOf(int i)
{
    // The unlimited indices are tested first; after that, i 7 gives 1023, i 10 gives 63 and i 17
    // gives 255.
    if (i == 5 || i == 15 || i == 16 || i < 0 || i > 22)
        return {};
    if (IsWideTestValue(i))
        return {true, 1023};
    if (i >= 9 && i <= 14)
        return {true, 63};
    return {true, 255};
}

bool IsWideTestValue(int i)
{
    return (i >= 6 && i <= 8) || (i >= 18 && i <= 22);
}

QString GetDisplayModelName(const QString& model)
{
    const QString trimmed = TrimFixedString(model);
    const Variant& v = CurrentVariant();
    return trimmed == v.modelCode ? v.modelDisplay : trimmed;
}
