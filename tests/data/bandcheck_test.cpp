/*
 * Checks FindFrequenciesOutsideBand() against channel tables written directly at a chosen build
 * and band. Each case compares the whole report: the count, the first channel outside the band,
 * its frequency text, whether that text read as a number, and which pair of limits it failed. Each
 * case also checks that the search changes no data and shows no message. A second test runs the
 * default data of every band of both builds through the same search.
 */
#include "data/bandcheck.h"

#include "datafixture.h"

#include <vector>

namespace {

// One record as a case lists it; used and txInhibit default to 1 and 0, so most cases leave them
// out.
struct Channel {
    int number;
    const char* rx;
    const char* tx;
    int used = 1;
    int txInhibit = 0;
};

class BandCheck : public DataTest {
protected:
    // Exactly these records in table order, at `band` of the build.
    void Load(const Variant& build, int band, const std::vector<Channel>& channels)
    {
        // Band index and text must agree, and the range must parse, before the search has any
        // limits to compare against.
        StartAs(build);
        BandIndex = band;
        BandText = BandTextOf(band);
        ASSERT_TRUE(ParseBandRange());
        int i = 0;
        for (const Channel& c : channels) {
            // Records fill from index 0 in list order, each starting as EmptyChannel() so any
            // field not set keeps the empty-channel value.
            ChannelRecord& r = ChannelTable[size_t(i++)];
            r = EmptyChannel(c.number);
            r.ChannelUsed = qint16(c.used);
            r.RxFreq = c.rx;
            r.TxFreq = c.tx;
            r.TxInhibit = qint16(c.txInhibit);
        }
        // The count is just the number of listed records, so a case without a VFO row has no VFO.
        RadioData.ChannelCount = qint16(i);
    }
};

}  // namespace

TEST_F(BandCheck, NamesTheFirstChannelOutsideInChannelOrderAndCountsThemAll)
{
    // The second case, traced at UHF band 1 (400 - 469.995): the VFO at 136 is outside receive,
    // channel 9 receives at 470.0 and channel 3 transmits at 399.99999, making 3 in all. Channel 3
    // is reported first, ahead of 9 and the VFO, although the VFO sits first in the table.
    const struct {
        const char* name;
        const Variant* build;
        int band;
        std::vector<Channel> channels;
        int count;
        int first;
        const char* text;
        bool number;
        LimitPair pair;
    } cases[] = {
        {"all within, ends included", &UhfVariant(), 1,
         {{VfoChannelNo, "044500000", "044500000"}, {1, "040000000", "046999500"}, {2, "046999500", "040000000"}},
         0, 0, "", true, LimitPair::Receive},
        {"the VFO comes after the channels, table order does not count", &UhfVariant(), 1,
         {{VfoChannelNo, "013600000", "013600000"}, {9, "047000000", "044500000"}, {3, "044500000", "039999999"}},
         3, 3, "399.99999", true, LimitPair::Transmit},
        {"only the VFO", &VhfVariant(), 0,
         {{VfoChannelNo, "014450000", "014600000"}, {1, "017399750", "014599750"}},
         1, VfoChannelNo, "146.00000", true, LimitPair::Transmit},
        {"receive within its wider limits, transmit outside its own", &VhfVariant(), 0,
         {{VfoChannelNo, "014450000", "014450000"}, {4, "015000000", "015050000"}},
         1, 4, "150.50000", true, LimitPair::Transmit},
        {"no number", &VhfVariant(), 1,
         {{VfoChannelNo, "014450000", "014450000"}, {7, "01445000A", "014450000"}},
         1, 7, "01445000A", false, LimitPair::Receive},
        {"no frequency is not outside; nor is a channel out of use", &UhfVariant(), 2,
         {{VfoChannelNo, "FFFFFFFFF", "FFFFFFFFF"}, {1, "044500000", "FFFFFFFFF"}, {2, "", ""},
          {3, "013600000", "013600000", 0}},
         0, 0, "", true, LimitPair::Receive},
        // What a radio at VHF band 0 gives back: a receive-only channel reads
        // back transmitting on its receive frequency; transmit may be inhibited.
        {"transmit on the receive frequency, blank or inhibited: receive limits only", &VhfVariant(), 0,
         {{VfoChannelNo, "016255000", "016255000"}, {1, "016255000", "016255000"}, {2, "016255000", ""},
          {3, "015000000", "016255000", 1, 1}, {4, "014500000", "015000000"}},
         1, 4, "150.00000", true, LimitPair::Transmit},
        {"transmit on the receive frequency, receive outside", &VhfVariant(), 2,
         {{VfoChannelNo, "014450000", "014450000"}, {6, "015000000", "015000000"}},
         1, 6, "150.00000", true, LimitPair::Receive},
        {"transmit inhibited, receive outside", &VhfVariant(), 3,
         {{VfoChannelNo, "017400000", "014450000", 1, 1}},
         1, VfoChannelNo, "174.00000", true, LimitPair::Receive},
        {"a transmit text that is no number", &VhfVariant(), 0,
         {{VfoChannelNo, "014450000", "014450000"}, {8, "015000000", "15000000X"}},
         1, 8, "15000000X", false, LimitPair::Transmit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(*c.build, c.band, c.channels);
        // Clears recorded messages so the emptiness check below sees only what the search itself
        // showed.
        Script().clear();
        // Byte snapshot to prove the search only reads the data.
        const QByteArray before = CurrentBytes();
        const OutOfBandReport r = FindFrequenciesOutsideBand();
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.firstChannelNo, c.first);
        EXPECT_EQ(r.firstFreqText, QLatin1String(c.text));
        EXPECT_EQ(r.firstIsNumber, c.number);
        EXPECT_EQ(r.firstPair, c.pair);
        EXPECT_EQ(CurrentBytes(), before);
        EXPECT_TRUE(Script().shown.isEmpty());
    }
}

TEST_F(BandCheck, TheDefaultDataOfEveryBandOfBothProgramsPass)
{
    for (const Variant* build : {&UhfVariant(), &VhfVariant()}) {
        // Six bands for UHF and five for VHF, taken from the build's table.
        for (int band = 0; band < build->bandTexts.size(); ++band) {
            SCOPED_TRACE(build->programTitle.toStdString() + " band " + std::to_string(band));
            Load(*build, band, {});
            // Default data is built for the band just loaded, so each band's defaults are checked
            // against that band's own limits.
            InitDefaultData();
            ASSERT_GE(UsedChannelCount(), 2);  // the VFO and the first channel
            EXPECT_EQ(FindFrequenciesOutsideBand().count, 0);
        }
    }
}
