// Data files: save and open round trips, every kind of bad file, failed
// saves, and the start-up data files.

#include "datafixture.h"

#include "data/bookfile.h"
#include "data/freqtext.h"
#include "data/modifiedcheck.h"

#include <QFileInfo>
#include <functional>
#include <memory>

namespace {

// Each test starts from NewData's defaults, which hold the VFO and channel 1.
class DataFiles : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        NewData();
    }

    // A valid data file with three channels, saved by the program.
    QByteArray validFile()
    {
        // Channel 1 is copied to slot 2 as channel 7, so the file holds three used records: the
        // VFO, 1 and 7.
        ChannelTable[2] = ChannelTable[1];
        ChannelTable[2].ChannelNo = 7;
        RadioData.ChannelCount = 3;
        DataFileName = path("valid.dat");
        // EXPECT rather than ASSERT, because ASSERT macros only compile in functions returning
        // void.
        EXPECT_TRUE(SaveDataFile());
        return readFile(DataFileName);
    }

    static void setI16(QByteArray& b, int at, int v)
    {
        // Little-endian, low byte first; negative values wrap, so -1 is written as two 0xFF bytes.
        b[at] = char(v & 0xFF);
        b[at + 1] = char((v >> 8) & 0xFF);
    }
};

constexpr int CountAt = 6831;
constexpr int BandAt = 8;
// Record k's channel number: records are 116 bytes apart from 10507, so ChannelNoAt(2) is 10739.
int ChannelNoAt(int k) { return 10507 + 116 * k; }

TEST_F(DataFiles, SaveWritesExactlyOneDataFileWithTheBuildsModel)
{
    // A wrong ModelString must not reach the file; the header is written from the build.
    ModelString = "SOMETHING";
    DataFileName = path("a.dat");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray bytes = readFile(DataFileName);
    ASSERT_EQ(bytes.size(), 70015);
    EXPECT_EQ(bytes.mid(0, 14), QByteArray("ZR512H  \x02\x00V100", 14));
    EXPECT_FALSE(DataIsNew);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(DataFiles, SavedFileReopensEqualAndSavesByteIdentical)
{
    ChannelTable[1].ChannelName = "ABC";
    RadioData.Signalling.Options.EarphoneVolume = 9;
    RadioData.FmChannelTable[3].FmFreq = "00875000";
    const QByteArray first = validFile();
    EXPECT_FALSE(IsDataChanged());

    // Starts again as the UHF build before reopening, so the reopened values can only come from
    // the file.
    StartAs(UhfVariant());
    DataFileName = path("valid.dat");
    ASSERT_TRUE(OpenDataFile());
    EXPECT_FALSE(IsDataChanged());
    EXPECT_FALSE(DataIsNew);
    EXPECT_EQ(RadioData.ChannelCount, 3);
    EXPECT_EQ(ChannelTable[2].ChannelNo, 7);
    EXPECT_EQ(TrimFixedString(ChannelTable[1].ChannelName.text()), "ABC");
    EXPECT_EQ(RadioData.Signalling.Options.EarphoneVolume, 9);

    DataFileName = path("again.dat");
    ASSERT_TRUE(SaveDataFile());
    // Open then save reproduces the first file byte for byte.
    EXPECT_EQ(readFile(DataFileName), first);
}

TEST_F(DataFiles, OpenTakesModelAndBandFromTheFile)
{
    StartAs(VhfVariant());
    BandIndex = 4;
    BandText = BandTextOf(4);
    ParseBandRange();
    NewData();
    DataFileName = path("vhf.dat");
    ASSERT_TRUE(SaveDataFile());

    StartAs(UhfVariant());
    int redraws = 0;
    SetDataRedrawHandler([&] { ++redraws; });
    ASSERT_TRUE(OpenDataFile(path("vhf.dat")));
    EXPECT_EQ(ModelString, "ZR512L");
    EXPECT_EQ(BandIndex, 4);
    // The model and band index come from the file, but the band text and limits are this build's
    // band 4: UHF 420 - 449.995, so the lower limit is 420.0.
    EXPECT_EQ(BandText, UhfVariant().bandTexts[4]);
    EXPECT_EQ(BandLimits[0], 420.0);
    EXPECT_EQ(DataFileName, path("vhf.dat"));
    EXPECT_EQ(redraws, 1);
}

TEST_F(DataFiles, SavingOverALongerFileLeavesNoTail)
{
    DataFileName = path("long.dat");
    writeFile(DataFileName, QByteArray(80000, 'x'));
    ASSERT_TRUE(SaveDataFile());
    // The save truncates the old 80000-byte file to the 70015 bytes written.
    EXPECT_EQ(QFileInfo(DataFileName).size(), 70015);
    ASSERT_TRUE(OpenDataFile());
}

// A save that cannot write: the file-error message, the old file whole, the
// data still modified and DataIsNew as it was.
TEST_F(DataFiles, FailedSaveChangesNothing)
{
    const QString old = path("old.dat");
    DataFileName = old;
    ASSERT_TRUE(SaveDataFile());
    const QByteArray oldBytes = readFile(old);
    DataIsNew = true;
    ChannelTable[1].ScanAdd = 0;
    ASSERT_TRUE(IsDataChanged());
    const QByteArray saved = SavedBytes();

    // A missing directory, a directory itself and an empty name each fail to open for writing.
    for (const QString& target : {path("missing/dir/x.dat"), dir.path(), QString()}) {
        Script().clear();
        DataFileName = target;
        EXPECT_FALSE(SaveDataFile());
        ASSERT_EQ(Script().texts(), QStringList{"file error."}) << target.toStdString();
        EXPECT_TRUE(IsDataChanged());
        EXPECT_TRUE(DataIsNew);
        // The snapshot of saved data is untouched, so the data still counts as modified.
        EXPECT_EQ(SavedBytes(), saved);
    }
    EXPECT_EQ(readFile(old), oldBytes);
    // The failed save creates no directories on the way.
    EXPECT_FALSE(QFileInfo::exists(path("missing")));
}

TEST_F(DataFiles, FileErrorTextFollowsTheLanguage)
{
    LangIndex = 2;
    DataFileName = path("no/such.dat");
    EXPECT_FALSE(SaveDataFile());
    EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("文件错误。")});
}

// Every bad file: "File Data Error!" and nothing changes.
TEST_F(DataFiles, BadFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = validFile();
    struct Case { const char* what; std::function<void(QByteArray&)> spoil; };
    // Refusals cover a size other than 70015, a count outside 1..513, a band outside 0..5, a
    // channel number outside 1..513, and a number used twice; "VFO twice" renumbers record 1 to
    // 513, which record 0 already holds.
    const std::vector<Case> cases = {
        {"one byte short", [](QByteArray& b) { b.chop(1); }},
        {"one byte long", [](QByteArray& b) { b.append('\0'); }},
        {"80,000 bytes", [](QByteArray& b) { b.append(QByteArray(80000 - b.size(), 'x')); }},
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"count 0", [](QByteArray& b) { setI16(b, CountAt, 0); }},
        {"count 514", [](QByteArray& b) { setI16(b, CountAt, 514); }},
        {"count -1", [](QByteArray& b) { setI16(b, CountAt, -1); }},
        {"band 6", [](QByteArray& b) { setI16(b, BandAt, 6); }},
        {"band -1", [](QByteArray& b) { setI16(b, BandAt, -1); }},
        {"channel number 0", [](QByteArray& b) { setI16(b, ChannelNoAt(1), 0); }},
        {"channel number 514", [](QByteArray& b) { setI16(b, ChannelNoAt(2), 514); }},
        {"channel number -7", [](QByteArray& b) { setI16(b, ChannelNoAt(2), -7); }},
        {"number twice", [](QByteArray& b) { setI16(b, ChannelNoAt(2), 1); }},
        {"VFO twice", [](QByteArray& b) { setI16(b, ChannelNoAt(1), 513); }},
    };
    // The state the refused opens must leave alone: other data, another band.
    BandIndex = 3;
    // A state unlike the file's (band 3, a channel named KEEP) so any partial load would show in
    // the checks below.
    BandText = BandTextOf(3);
    ParseBandRange();
    NewData();
    ChannelTable[1].ChannelName = "KEEP";
    const QString keepName = path("current.dat");
    DataFileName = keepName;
    DataIsNew = true;
    const QByteArray current = CurrentBytes();
    const QByteArray saved = SavedBytes();
    const auto limits = BandLimits;

    for (const Case& c : cases) {
        QByteArray bad = good;
        c.spoil(bad);
        const QString file = path("bad.dat");
        writeFile(file, bad);
        Script().clear();
        EXPECT_FALSE(OpenDataFile(file)) << c.what;
        EXPECT_EQ(Script().texts(), QStringList{"File Data Error!"}) << c.what;
        EXPECT_EQ(CurrentBytes(), current) << c.what;
        EXPECT_EQ(SavedBytes(), saved) << c.what;
        EXPECT_EQ(BandIndex, 3) << c.what;
        EXPECT_EQ(BandLimits, limits) << c.what;
        EXPECT_EQ(ModelString, "ZR512H") << c.what;
        EXPECT_TRUE(DataIsNew) << c.what;
        EXPECT_EQ(DataFileName, keepName) << c.what;
    }
    // The same checks hold through OpenDataFile() on DataFileName.
    DataFileName = path("bad.dat");
    EXPECT_FALSE(OpenDataFile());
    EXPECT_EQ(CurrentBytes(), current);
}

TEST_F(DataFiles, EdgesOfTheChecksLoad)
{
    QByteArray full = validFile();
    // 513 used records: every number 1..513 once, in any order.
    setI16(full, CountAt, 513);
    // Numbers run from 513 down to 1, so the VFO need not come first; band 5 is the last UHF band.
    for (int k = 0; k < 513; ++k)
        setI16(full, ChannelNoAt(k), 513 - k);
    setI16(full, BandAt, 5);
    writeFile(path("full.dat"), full);
    ASSERT_TRUE(OpenDataFile(path("full.dat")));
    EXPECT_EQ(RadioData.ChannelCount, 513);
    EXPECT_EQ(BandIndex, 5);
    // Only the VFO.
    QByteArray vfoOnly = validFile();
    // A count of 1 leaves only record 0, the VFO, in use; records behind the count are ignored.
    setI16(vfoOnly, CountAt, 1);
    writeFile(path("vfo.dat"), vfoOnly);
    ASSERT_TRUE(OpenDataFile(path("vfo.dat")));
    EXPECT_EQ(RadioData.ChannelCount, 1);
    EXPECT_TRUE(Script().shown.isEmpty());
}

// Data whose VFO row was cut (files of earlier versions) open with the
// default VFO record added, as File New makes it, so a write never lacks it.
TEST_F(DataFiles, AFileWithoutVfoGetsTheDefaultVfo)
{
    QByteArray noVfo = validFile();
    // Record 0 renumbered to 9, so none of the three records is the VFO.
    setI16(noVfo, ChannelNoAt(0), 9);
    writeFile(path("novfo.dat"), noVfo);
    ASSERT_TRUE(OpenDataFile(path("novfo.dat")));
    // The default VFO is appended in the first free slot, index 3, raising the count from 3 to 4.
    EXPECT_EQ(RadioData.ChannelCount, 4);
    EXPECT_EQ(ChannelTable[0].ChannelNo, 9);
    ASSERT_EQ(ChannelTable[3].ChannelNo, 513);
    // The record's bytes are the default VFO's.
    auto defaults = std::make_unique<ChannelTableArray>();
    (*defaults)[3] = DefaultVfoRecord();
    // Only the 116-byte slice of record 3 is compared, against a table holding the default VFO at
    // the same index, so the other records do not matter.
    EXPECT_EQ(DataFileBytes(RadioData, ChannelTable).mid(ChannelNoAt(3), 116),
              DataFileBytes(RadioData, *defaults).mid(ChannelNoAt(3), 116));
    // The added VFO counts as loaded data, not as a change.
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(Script().shown.isEmpty());
    // Saved, the file holds it.
    ASSERT_TRUE(SaveDataFile());
    ASSERT_TRUE(OpenDataFile(path("novfo.dat")));
    EXPECT_EQ(RadioData.ChannelCount, 4);
    // The file is fixed-size, so the extra record only changes bytes inside it.
    EXPECT_EQ(readFile(path("novfo.dat")).size(), noVfo.size());
}

TEST_F(DataFiles, MissingOrUnreadableFileGetsTheFileError)
{
    const QByteArray current = CurrentBytes();
    DataFileName = path("current.dat");
    for (const QString& file : {path("missing.dat"), dir.path()}) {
        Script().clear();
        EXPECT_FALSE(OpenDataFile(file));
        // An unreadable path gives the file error, not the data error.
        EXPECT_EQ(Script().texts(), QStringList{"file error."});
        EXPECT_EQ(CurrentBytes(), current);
        EXPECT_EQ(DataFileName, path("current.dat"));
    }
    // Opening never creates the file.
    EXPECT_FALSE(QFileInfo::exists(path("missing.dat")));
}

// Start-up data files: the model-and-band file, the fallback, and bad ones.
TEST_F(DataFiles, StartupFileOfModelAndBandBringsItsChannels)
{
    putInitFile(UhfVariant(), 2);
    QByteArray file = readFile(path("Init/ZR512H_2.dat"));
    // Record 1's receive frequency field, 6 bytes into the record and 9 characters long, is
    // patched so a load of this file is visible.
    file.replace(10507 + 116 + 6, 9, "044612500");
    writeFile(path("Init/ZR512H_2.dat"), file);
    NewData();
    EXPECT_EQ(RadioData.ChannelCount, 2);
    EXPECT_EQ(ChannelTable[1].RxFreq.text(), "044612500");
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(DataIsNew);
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(DataFiles, FallbackStartupFileKeepsOnlyTheVfo)
{
    // Only the fallback file (band 2) exists; the current band is 0.
    putInitFile(UhfVariant(), 2);
    QByteArray file = readFile(path("Init/ZR512H_2.dat"));
    file.replace(8235 + 7, 7, "FRIEND ");  // a book name travels with it
    writeFile(path("Init/ZR512H_2.dat"), file);
    BandIndex = 0;
    BandText = BandTextOf(0);
    ParseBandRange();
    NewData();
    EXPECT_EQ(RadioData.ChannelCount, 1);
    EXPECT_EQ(ChannelTable[0].ChannelNo, 513);
    // The UHF VFO default comes from the band limits: band 0 is 400 - 429.995, and its middle is
    // 415.0.
    EXPECT_EQ(ChannelTable[0].RxFreq.text(), "041500000");
    EXPECT_EQ(BandIndex, 0);
    EXPECT_EQ(RadioData.DataBand, 0);
    EXPECT_EQ(TrimFixedString(RadioData.CommBook[0].BookName.text()), "FRIEND");
    EXPECT_FALSE(IsDataChanged());
}

// Both models' start-up files lie side by side; after opening the other
// model's data, File New does not take that model's channels.
TEST_F(DataFiles, StartupFileOfTheOtherModelIsNotThisPrograms)
{
    putInitFile(UhfVariant(), 2);
    putInitFile(VhfVariant(), 2);
    ModelString = QStringLiteral("ZR512L");
    NewData();
    EXPECT_EQ(RadioData.ChannelCount, 1);  // the fallback file: only the VFO
    EXPECT_EQ(ChannelTable[0].RxFreq.text(), "044500000");
    // ModelString returns to the build's model after File New.
    EXPECT_EQ(ModelString, "ZR512H");
    EXPECT_FALSE(IsDataChanged());
}

TEST_F(DataFiles, BadStartupFileKeepsTheDefaultsSilently)
{
    QDir(dir.path()).mkpath("Init");
    // Neither a file one byte short nor a full-size file of zeros is taken, and neither shows a
    // message; the defaults remain, band 2 with channel 1 at 445.0.
    for (const QByteArray& bytes : {QByteArray(70014, '\0'), QByteArray(70015, '\0')}) {
        writeFile(path("Init/ZR512H_2.dat"), bytes);
        NewData();
        EXPECT_EQ(RadioData.ChannelCount, 2);
        EXPECT_EQ(ChannelTable[1].RxFreq.text(), "044500000");
        EXPECT_FALSE(IsDataChanged());
        EXPECT_EQ(BandIndex, 2);
        EXPECT_TRUE(Script().shown.isEmpty());
    }
    // A bad fallback file, too.
    QFile::remove(path("Init/ZR512H_2.dat"));
    writeFile(path("Init/ZR512H_2.dat"), QByteArray(10, '\0'));
    BandIndex = 1;
    BandText = BandTextOf(1);
    ParseBandRange();
    NewData();
    EXPECT_EQ(RadioData.ChannelCount, 2);
    EXPECT_FALSE(IsDataChanged());
    // Band 1 has no start-up file and the fallback is bad; defaults remain and no file is written.
    EXPECT_FALSE(QFileInfo::exists(path("Init/ZR512H_1.dat")));
}

TEST_F(DataFiles, NewDataFileRedraws)
{
    int redraws = 0;
    SetDataRedrawHandler([&] { ++redraws; });
    ChannelTable[1].ScanAdd = 0;
    // File New resets channel 1's ScanAdd to 1 and redraws once.
    NewDataFile();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(ChannelTable[1].ScanAdd, 1);
    EXPECT_FALSE(IsDataChanged());
}

}  // namespace

// Names as long as the file system takes (255 bytes) are saved, saved over
// and opened again: a data file and a book file.
TEST_F(DataFiles, NamesOfTheLongestLengthAreSavedAndOpened)
{
    // 247 plus 8 ASCII characters ("test.dat" or "bookx.cb") makes exactly 255 bytes.
    const QString base = QString(247, QLatin1Char('n'));  // + ".dat" / ".cb"
    const QString dataPath = path(base + QStringLiteral("test.dat"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(dataPath).fileName()).size(), 255);
    DataFileName = dataPath;
    ASSERT_TRUE(SaveDataFile());
    ChannelTable[1].ChannelName = "CHANGED";
    ASSERT_TRUE(SaveDataFile());
    // Taken after the second save, so the reopened data must match the overwritten file.
    const QByteArray saved = CurrentBytes();
    NewData();
    ASSERT_TRUE(OpenDataFile(dataPath));
    EXPECT_EQ(CurrentBytes(), saved);
    EXPECT_EQ(Script().texts(), QStringList());

    const QString bookPath = path(base + QStringLiteral("bookx.cb"));
    ASSERT_EQ(QFile::encodeName(QFileInfo(bookPath).fileName()).size(), 255);
    auto book = std::make_unique<CommBookArray>();
    (*book)[5].BookCallId = "12345";
    ASSERT_TRUE(SaveBookFile(bookPath, *book));
    auto loaded = std::make_unique<CommBookArray>();
    ASSERT_TRUE(LoadBookFile(bookPath, *loaded));
    EXPECT_EQ(BookToBytes(*loaded), BookToBytes(*book));
    // Exactly the data file and the book file remain; neither save left a temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";
}
