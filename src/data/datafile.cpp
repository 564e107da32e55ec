#include "data/datafile.h"

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/messages.h"
#include "data/recordio.h"
#include "data/state.h"
#include "platform/messageservice.h"
#include "variants/variant.h"

#include <QFile>
#include <QSaveFile>
#include <bitset>
#include <memory>

namespace {

void ShowFileError()
{
    ShowMessage(InLanguage(MessageTable.FileErrorText));
}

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))  // never creates the file
        return ReadResult::Unreadable;
    // Read at most one byte more than a data file holds: enough to tell a
    // longer file without reading all of it.
    const QByteArray bytes = file.read(DataFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadResult::Unreadable;
    file.close();
    return CheckDataFileBytes(bytes, image.data, image.channels) ? ReadResult::Ok : ReadResult::BadData;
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

    QSaveFile file(DataFileName);
    bool ok = file.open(QIODevice::WriteOnly);
    ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.commit();  // replaces the old file whole, or leaves it as it was
    if (!ok) {
        file.cancelWriting();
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
    DataIsNew = false;
    RequestDataRedraw();
    return true;
}

void LoadInitDataFile(const QString& path)
{
    if (ReadStartupFile(path))
        ApplyFileCopy();
    else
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

void NewDataFile()
{
    NewData();
    RequestDataRedraw();
}
