// The full sample data that the simulated radio, the benchmarks and the tests
// share hold, at every model and band, only what a radio of that model and
// band can hold.
#include "data/bandcheck.h"
#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/sample/fulldata.h"
#include "data/state.h"
#include "variants/variant.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

qint64 Units(double mhz)
{
    return qRound64(mhz * 100000);
}

// The stored text as 10 Hz units; -1 when it is not 9 digits.
qint64 StoredUnits(const QString& stored)
{
    bool ok = false;
    const qint64 units = stored.toLongLong(&ok);
    return stored.size() == 9 && ok ? units : -1;
}

// Every channel and the VFO within the current band's receive and transmit
// limits; when `varied`, the receive frequencies over the band on the
// 12.5 kHz grid, and more than one distance to the transmit frequency.
void ExpectEveryFrequencyWithinTheBand(bool varied)
{
    FillFullData();
    ASSERT_EQ(UsedChannelCount(), ChannelTableSize);
    QSet<qint64> receive;
    QSet<qint64> offsets;
    for (int i = 0; i < ChannelTableSize; ++i) {
        const ChannelRecord& c = ChannelTable[size_t(i)];
        ASSERT_EQ(c.ChannelUsed, 1) << c.ChannelNo;
        const qint64 rx = StoredUnits(c.RxFreq.text());
        const qint64 tx = StoredUnits(c.TxFreq.text());
        ASSERT_GE(rx, Units(BandLimits[0])) << c.ChannelNo;
        ASSERT_LE(rx, Units(BandLimits[1])) << c.ChannelNo;
        ASSERT_GE(tx, Units(BandLimits[2])) << c.ChannelNo;
        ASSERT_LE(tx, Units(BandLimits[3])) << c.ChannelNo;
        receive.insert(rx);
        offsets.insert(tx - rx);
    }
    EXPECT_EQ(FindFrequenciesOutsideBand().count, 0);
    if (!varied)
        return;
    const qint64 steps = (Units(BandLimits[1]) - Units(BandLimits[0])) / 1250 + 1;
    EXPECT_EQ(receive.size(), qMin<qint64>(ChannelTableSize, steps));
    EXPECT_GE(offsets.size(), 3);
}

}  // namespace

TEST(SampleData, EveryFrequencyLiesWithinItsBandsLimitsAtEveryModelAndBand)
{
    for (const Variant* build : {&UhfVariant(), &VhfVariant()}) {
        for (int band = 0; band < build->bandTexts.size(); ++band) {
            SCOPED_TRACE(build->programTitle.toStdString() + " band " + std::to_string(band));
            SelectVariant(*build);
            InitStartupDefaults();
            BandIndex = band;
            BandText = BandTextOf(band);
            ASSERT_TRUE(ParseBandRange());
            ExpectEveryFrequencyWithinTheBand(true);
            // Channel 1 on the lowest receive and transmit frequencies plus 12.5 kHz.
            EXPECT_EQ(StoredUnits(ChannelTable[0].RxFreq.text()), Units(BandLimits[0]) + 1250);
            EXPECT_EQ(StoredUnits(ChannelTable[0].TxFreq.text()), Units(BandLimits[2]) + 1250);
        }
    }
    SelectVariant(UhfVariant());
}

// Limits no shipped band has: a transmit window whose low limit lies off the
// receive frequencies' 12.5 kHz grid, and windows narrower than a step or
// than the channels need.
TEST(SampleData, EveryFrequencyLiesWithinLimitsOffTheGrid)
{
    const struct {
        const char* text;
        bool varied;  // wide enough for the channels to vary
    } cases[] = {
        {"Rx(136 - 173.99750 MHz) Tx(144.006 - 145.99750 MHz)", true},
        {"Rx(136.0031 - 173.99 MHz) Tx(144.0011 - 144.0088 MHz)", false},
        {"Rx(400 - 400.02 MHz) Tx(400.0001 - 400.0124 MHz)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        InitStartupDefaults();
        BandText = QLatin1String(c.text);
        ASSERT_TRUE(ParseBandRange());
        ExpectEveryFrequencyWithinTheBand(c.varied);
    }
}
