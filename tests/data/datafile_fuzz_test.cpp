// Random and damaged data files against the open routine: each is either
// refused with nothing changed, or loaded completely and saved back to the
// same bytes. Run under the sanitizers this also shows that no file reads or
// writes out of bounds.

#include "datafixture.h"

#include "data/modifiedcheck.h"

#include <QRandomGenerator>
#include <memory>

namespace {

class DataFileFuzz : public DataTest {
protected:
    void setI16(QByteArray& b, int at, int v)
    {
        b[at] = char(v & 0xFF);
        b[at + 1] = char((v >> 8) & 0xFF);
    }

    static int ChannelCountOf(const QByteArray& b)
    {
        return qint16(quint16(quint8(b[6831]) | quint8(b[6832]) << 8));
    }

    // A damaged copy of `good`, or random bytes.
    QByteArray mutate(const QByteArray& good)
    {
        QByteArray b = good;
        switch (rng.bounded(7)) {
        case 0: {  // random bytes, mostly of the right size
            const int size = rng.bounded(4) == 0 ? int(rng.bounded(DataFileSize + 200)) : DataFileSize;
            b = QByteArray(size, '\0');
            for (auto& c : b)
                c = char(rng.bounded(256));
            break;
        }
        case 1:  // flipped bytes anywhere
            for (int k = int(rng.bounded(1, 60)); k > 0; --k)
                b[int(rng.bounded(DataFileSize))] = char(rng.bounded(256));
            break;
        case 2:  // any channel count
            setI16(b, 6831, int(rng.bounded(-10, 700)));
            break;
        case 3:  // any band
            setI16(b, 8, int(rng.bounded(-3, 10)));
            break;
        case 4:  // channel numbers of used and free records
            for (int k = int(rng.bounded(1, 6)); k > 0; --k)
                setI16(b, 10507 + 116 * int(rng.bounded(513)), int(rng.bounded(-2, 520)));
            break;
        case 5:  // cut or lengthened
            if (rng.bounded(2))
                b.truncate(int(rng.bounded(DataFileSize)));
            else
                b.append(QByteArray(int(rng.bounded(1, 100)), 'x'));
            break;
        default:  // every field of the signalling block and tables at random
            for (int at = 14; at < 10507; ++at)
                if (rng.bounded(8) == 0)
                    b[at] = char(rng.bounded(256));
            break;
        }
        return b;
    }

    QRandomGenerator rng{20261212};
};

TEST_F(DataFileFuzz, EveryFileIsRefusedUntouchedOrLoadedWhole)
{
    // A valid starting file with many channels.
    NewData();
    for (int n = 2; n <= 300; ++n) {
        ChannelTable[size_t(n)] = ChannelTable[1];
        ChannelTable[size_t(n)].ChannelNo = qint16(n);
    }
    RadioData.ChannelCount = 301;
    DataFileName = path("good.dat");
    ASSERT_TRUE(SaveDataFile());
    const QByteArray good = readFile(DataFileName);

    // The state a refused file must leave.
    BandIndex = 1;
    BandText = BandTextOf(1);
    ParseBandRange();
    NewData();
    DataFileName = path("current.dat");
    const auto baseData = std::make_unique<RadioDataRecord>(RadioData);
    const auto baseSaved = std::make_unique<RadioDataRecord>(SavedRadioData);
    const auto baseTable = std::make_unique<ChannelTableArray>(ChannelTable);
    const auto baseSavedTable = std::make_unique<ChannelTableArray>(SavedChannelTable);
    const QByteArray current = CurrentBytes();
    const QByteArray saved = SavedBytes();

    int loaded = 0, refused = 0;
    const QString file = path("fuzz.dat");
    for (int round = 0; round < 400; ++round) {
        const QByteArray bytes = mutate(good);
        writeFile(file, bytes);
        Script().clear();
        if (OpenDataFile(file)) {
            ++loaded;
            ASSERT_TRUE(Script().shown.isEmpty()) << round;
            ASSERT_GE(RadioData.ChannelCount, 1) << round;
            ASSERT_LE(RadioData.ChannelCount, 513) << round;
            ASSERT_FALSE(IsDataChanged()) << round;
            ASSERT_EQ(BandText, BandTextOf(BandIndex)) << round;
            ASSERT_TRUE(ChannelExists(513)) << round;
            // Saved again, the file comes back byte for byte (the header
            // becomes the build's), unless it lacked the VFO, which the open
            // added.
            const bool hadVfo = (RadioData.ChannelCount == ChannelCountOf(bytes));
            DataFileName = path("resaved.dat");
            ASSERT_TRUE(SaveDataFile()) << round;
            const QByteArray resaved = readFile(DataFileName);
            QByteArray expect = bytes;
            expect.replace(0, 14, resaved.left(14));
            if (!hadVfo) {
                // One more record, the VFO, in the first free place.
                const int count = ChannelCountOf(bytes);
                const int at = 10507 + 116 * count;
                setI16(expect, 6831, count + 1);
                expect.replace(at, 116, resaved.mid(at, 116));
                ASSERT_EQ(ChannelTable[size_t(count)].ChannelNo, 513) << round;
            }
            ASSERT_EQ(resaved, expect) << round;
        } else {
            ++refused;
            ASSERT_EQ(Script().texts(), QStringList{"File Data Error!"}) << round;
            ASSERT_EQ(CurrentBytes(), current) << round;
            ASSERT_EQ(SavedBytes(), saved) << round;
            ASSERT_EQ(BandIndex, 1) << round;
            ASSERT_EQ(ModelString, "ZR512H") << round;
            ASSERT_TRUE(DataIsNew) << round;
            ASSERT_EQ(DataFileName, path("current.dat")) << round;
        }
        // Back to the starting state for the next file.
        RadioData = *baseData;
        SavedRadioData = *baseSaved;
        ChannelTable = *baseTable;
        SavedChannelTable = *baseSavedTable;
        ModelString = QStringLiteral("ZR512H");
        BandIndex = 1;
        BandText = BandTextOf(1);
        ParseBandRange();
        DataIsNew = true;
        DataFileName = path("current.dat");
    }
    // Both outcomes were exercised.
    EXPECT_GT(loaded, 20);
    EXPECT_GT(refused, 100);
}

}  // namespace
