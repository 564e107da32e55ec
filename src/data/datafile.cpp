#include "data/datafile.h"

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/messages.h"
#include "data/recordio.h"
#include "data/state.h"
#include "platform/messageservice.h"
#include "platform/programfolder.h"
#include "platform/safefile.h"
#include "variants/variant.h"

#include <bitset>
#include <memory>

namespace {

// The number of used records, limited to the table (a count out of range
// never indexes past it).
int UsedCount(const RadioDataRecord& data)
{
    return qBound(0, int(data.ChannelCount), ChannelTableSize);
}

// Temporary records for a file being read: the checks run on them before
// anything current changes. Held on the heap (about 75 KB).
struct FileImage {
    RadioDataRecord data;
    ChannelTableArray channels;
};

enum class ReadResult { Ok, Unreadable, BadData };

ReadResult ReadDataFile(const QString& path, FileImage& image)
{
    // Read at most one byte more than a data file holds: enough to tell a
    // longer file without reading all of it. A FIFO or device is refused.
    const std::optional<QByteArray> bytes = ReadRegularFile(path, DataFileSize + 1);
    if (!bytes)
        return ReadResult::Unreadable;
    return CheckDataFileBytes(*bytes, image.data, image.channels) ? ReadResult::Ok : ReadResult::BadData;
}

// Reads a start-up data file into the saved copies; false when it is
// missing, unreadable or fails its checks (saved copies untouched).
bool ReadStartupFile(const QString& path)
{
    auto image = std::make_unique<FileImage>();
    if (ReadDataFile(path, *image) != ReadResult::Ok)
        return false;
    SavedRadioData = image->data;
    SavedChannelTable = image->channels;
    return true;
}

// Files of earlier versions may hold no VFO record; such data gets the
// default one, as File New makes it, in the current data and the saved
// copies alike, so the VFO is never missing from the grid or a write.
void AddMissingVfoRecord()
{
    if (ChannelExists(VfoChannelNo))
        return;
    const int count = UsedCount(RadioData);
    if (count >= ChannelTableSize)
        return;  // cannot happen: 513 distinct numbers include the VFO's
    const ChannelRecord vfo = DefaultVfoRecord();
    ChannelTable[size_t(count)] = vfo;
    RadioData.ChannelCount = qint16(count + 1);
    SavedChannelTable[size_t(count)] = vfo;
    SavedRadioData.ChannelCount = qint16(count + 1);
}

}  // namespace

QString FileDataErrorText()
{
    return QStringLiteral("File Data Error!");
}

bool CheckDataFileBytes(const QByteArray& bytes, RadioDataRecord& data, ChannelTableArray& channels)
{
    if (bytes.size() != DataFileSize)
        return false;
    auto image = std::make_unique<FileImage>();
    if (!ParseDataFileBytes(bytes, image->data, image->channels))
        return false;
    const int count = image->data.ChannelCount;
    if (count < 1 || count > ChannelTableSize)
        return false;
    const int band = image->data.DataBand;
    if (band < 0 || band >= CurrentVariant().bandTexts.size())
        return false;
    std::bitset<ChannelTableSize + 1> seen;
    for (int i = 0; i < count; ++i) {
        const int no = image->channels[size_t(i)].ChannelNo;
        if (no < 1 || no > VfoChannelNo || seen.test(size_t(no)))
            return false;
        seen.set(size_t(no));
    }
    // No record numbered 513 is needed: data files of earlier versions, in
    // which the VFO row could be cut, may hold none, and every record is
    // found by its number.
    data = image->data;
    channels = image->channels;
    return true;
}

void PrepareFileCopy()
{
    RadioData.DataModel = CurrentVariant().modelCode;
    RadioData.DataVersion = "V100";
    RadioData.DataBand = qint16(BandIndex);
    SavedRadioData = RadioData;
    const int count = UsedCount(RadioData);
    for (int i = 0; i < count; ++i)
        SavedChannelTable[size_t(i)] = ChannelTable[size_t(i)];
}

void ApplyFileCopy()
{
    RadioData = SavedRadioData;
    ModelString = TrimFixedString(RadioData.DataModel.text());
    BandIndex = RadioData.DataBand;
    BandText = BandTextOf(BandIndex);
    ParseBandRange();
    const int count = UsedCount(RadioData);
    for (int i = 0; i < count; ++i)
        ChannelTable[size_t(i)] = SavedChannelTable[size_t(i)];
}

bool SaveDataFile()
{
    // Build the file from the current data as PrepareFileCopy would, without
    // touching the saved copies until the file is safely written.
    auto image = std::make_unique<FileImage>();
    image->data = RadioData;
    image->data.DataModel = CurrentVariant().modelCode;
    image->data.DataVersion = "V100";
    image->data.DataBand = qint16(BandIndex);
    image->channels = SavedChannelTable;  // records from ChannelCount on as the saved copy holds them
    const int count = UsedCount(RadioData);
    for (int i = 0; i < count; ++i)
        image->channels[size_t(i)] = ChannelTable[size_t(i)];
    const QByteArray bytes = DataFileBytes(image->data, image->channels);

    // Replaces the old file whole, or leaves it as it was.
    if (!SaveFileSafely(DataFileName, bytes)) {
        ShowFileError();
        return false;
    }
    PrepareFileCopy();
    DataIsNew = false;
    return true;
}

bool OpenDataFile()
{
    return OpenDataFile(DataFileName);
}

bool OpenDataFile(const QString& path)
{
    auto image = std::make_unique<FileImage>();
    switch (ReadDataFile(path, *image)) {
    case ReadResult::Unreadable:
        ShowFileError();
        return false;
    case ReadResult::BadData:
        ShowMessage(FileDataErrorText());
        return false;
    case ReadResult::Ok:
        break;
    }
    DataFileName = path;
    SavedRadioData = image->data;
    SavedChannelTable = image->channels;
    ApplyFileCopy();
    AddMissingVfoRecord();
    DataIsNew = false;
    RequestDataRedraw();
    return true;
}

void LoadInitDataFile(const QString& path)
{
    if (ReadStartupFile(path)) {
        ApplyFileCopy();
        AddMissingVfoRecord();
    } else
        PrepareFileCopy();  // the defaults become the saved state
}

void LoadDefaultDataFile(const QString& path)
{
    if (!ReadStartupFile(path)) {
        PrepareFileCopy();
        return;
    }
    SavedRadioData.DataModel = CurrentVariant().modelCode;
    SavedRadioData.DataBand = qint16(BandIndex);
    SavedRadioData.DataVersion = "V100";
    ApplyFileCopy();
    RadioData.ChannelCount = 1;  // only the VFO stays
    InitVfoRecord();
    PrepareFileCopy();
}

void NewData()
{
    GridClipboardFlags.fill(0);
    DataIsNew = true;
    DataFileName = QStringLiteral("new.dat");
    BookFileName = QStringLiteral("new.cb");
    InitDefaultData();
    LoadStartupDataFile();
}

QString StartupDataFilePath()
{
    return ProgramFilePath(QStringLiteral("Init/%1_%2.dat").arg(ModelString).arg(BandIndex));
}

void LoadStartupDataFile()
{
    // Both programs' start-up files lie in one Init folder, so the file of
    // the other model (ModelString after opening its data) is not this
    // program's: such data take the fallback path, as they would in a
    // folder holding this program's files only.
    const QString path = StartupDataFilePath();
    if (ModelString == CurrentVariant().modelCode && IsRegularFile(path))
        LoadInitDataFile(path);
    else
        LoadDefaultDataFile(ProgramFilePath(QStringLiteral("Init/") + CurrentVariant().fallbackInitFile));
}

void NewDataFile()
{
    NewData();
    RequestDataRedraw();
}
