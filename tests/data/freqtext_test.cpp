/*
 * Tests the conversions between shown MHz text and the stored digit strings: nine digits for
 * channels, eight for FM. Also covered are clamping to the selected band, offset and FM step
 * snapping, the band tables and their parsing, and each build's startup defaults. The fixture
 * resets startup defaults before every test. useBand switches build and band and reparses the
 * limits, which clamping and damaged-value fallbacks read from shared globals. Shown messages
 * collect in Script(), which tests inspect and clear; warnings() counts only those with the
 * warning icon.
 */
#include "data/freqtext.h"
#include "data/state.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <gtest/gtest.h>

namespace {

using Icon = MessageService::Icon;

class FreqText : public ::testing::Test {
protected:
    void SetUp() override { InitStartupDefaults(); }

    // SelectVariant must run before InitStartupDefaults so the defaults come from the chosen
    // build. BandText is then set from that build's table so ParseBandRange can fill BandLimits.
    // The ASSERT only returns from this helper, so a failed parse does not stop the calling test
    // by itself.
    static void useBand(const Variant& build, int band)
    {
        SelectVariant(build);
        InitStartupDefaults();
        BandIndex = band;
        BandText = BandTextOf(band);
        ASSERT_TRUE(ParseBandRange());
    }

    static int warnings()
    {
        int n = 0;
        // A bool adds as 0 or 1, so n is the number of warning-icon messages.
        for (const auto& s : Script().shown)
            n += s.icon == Icon::Warning;
        return n;
    }
};

}  // namespace

// Trailing spaces are removed and the text is cut at its first NUL. Leading and inner blanks stay,
// so "  AB" and "A B" come back unchanged.
TEST_F(FreqText, TrimFixedStringCutsTrailingSpacesThenAtTheFirstNul)
{
    struct Case { QString in; QString out; };
    const Case cases[] = {
        {QStringLiteral("000") + QChar(0) + QStringLiteral(" "), QStringLiteral("000")},
        {QString(QChar(0)) + QStringLiteral("    "), QString()},
        {QStringLiteral("AB  "), QStringLiteral("AB")},
        {QStringLiteral("A B"), QStringLiteral("A B")},
        {QStringLiteral("  AB"), QStringLiteral("  AB")},
        {QStringLiteral("AB") + QChar(0) + QStringLiteral("CD "), QStringLiteral("AB")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimFixedString(c.in), c.out) << qPrintable(c.in);
}

// The stored form counts 10 Hz units in nine digits: 445.1 MHz is 445100000 Hz, which gives
// 44510000 and pads to "044510000". 5 Hz rounds up to one unit, "000000001". Empty, non-numeric,
// negative and too-large input (10000) give an empty string.
TEST_F(FreqText, ChannelFrequenciesConvertBothWays)
{
    struct Case { const char* shown; const char* stored; };
    const Case toStored[] = {
        {"445.1", "044510000"}, {"445", "044500000"}, {"", ""}, {"445.125", "044512500"},
        {"145.9975", "014599750"}, {"445.12345", "044512345"}, {"0.000005", "000000001"},
        {"abc", ""}, {"-1", ""}, {"10000", ""}, {"9999.99999", "999999999"},
    };
    for (const Case& c : toStored)
        EXPECT_EQ(FreqTextToStored(QString::fromLatin1(c.shown)), QString::fromLatin1(c.stored)) << c.shown;

    // Stored text shows with five decimals, and trailing blanks are ignored. All-F, all-blank and
    // empty fields show as empty. None of these post a message.
    const Case toShown[] = {
        {"445.12500", "044512500"}, {"", "FFFFFFFFF"}, {"", "         "}, {"", ""},
        {"144.50000", "014450000"}, {"445.00000", "044500000   "},
    };
    for (const Case& c : toShown)
        EXPECT_EQ(StoredToFreqText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.shown)) << c.stored;
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(FreqText, DamagedStoredFrequencyShowsTheLowLimitAfterAMessage)
{
    // With UHF band 3, a damaged channel field posts "Not IsNumeric" with no icon and shows the
    // band's low limit "410". A damaged FM field shows the FM low limit "76.0000". It posts a
    // second message because no batch is open.
    useBand(UhfVariant(), 3);
    EXPECT_EQ(StoredToFreqText(QStringLiteral("04A512500")), QStringLiteral("410"));
    ASSERT_EQ(Script().shown.size(), 1);
    EXPECT_EQ(Script().shown[0].text, QStringLiteral("Not IsNumeric"));
    EXPECT_EQ(Script().shown[0].icon, Icon::None);
    EXPECT_EQ(FmStoredToFreqText(QStringLiteral("0087X000")), QStringLiteral("76.0000"));
    EXPECT_EQ(Script().shown.size(), 2);
}

// While a FreqTextReportBatch is alive, only the first damaged value is reported. A nested batch
// does not reopen reporting. A new batch after the first one ends reports once more, which brings
// the total to two.
TEST_F(FreqText, DamagedFrequenciesAreReportedOncePerBatch)
{
    {
        FreqTextReportBatch redraw;
        for (int cell = 0; cell < 20; ++cell) {
            StoredToFreqText(QStringLiteral("XXXXXXXXX"));
            FmStoredToFreqText(QStringLiteral("YYYYYYYY"));
        }
        {
            FreqTextReportBatch nested;
            StoredToFreqText(QStringLiteral("XXXXXXXXX"));
        }
        StoredToFreqText(QStringLiteral("XXXXXXXXX"));
    }
    EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("Not IsNumeric")});
    {
        FreqTextReportBatch nextRedraw;
        StoredToFreqText(QStringLiteral("XXXXXXXXX"));
        StoredToFreqText(QStringLiteral("XXXXXXXXX"));
    }
    EXPECT_EQ(Script().shown.size(), 2);
}

// An entry outside the band warns once and falls back to the previous stored value when that value
// parses and lies in range. Otherwise it takes the nearer limit: "399" gives "400.00000" and "490"
// gives "489.99500". Text that does not parse ("4x5") takes the previous value or the low limit.
// Transmit cases use the Tx pair, so VHF band 0 turns "150" into "145.99750". Results round to
// five decimals, so "445.123456" shows "445.12346".
TEST_F(FreqText, ClampFreqTextHoldsEntriesToTheBand)
{
    struct Case {
        const Variant* build; int band; LimitPair pair;
        const char* entered; const char* previous; const char* shown; bool warns;
    };
    const Variant* uhf = &UhfVariant();
    const Variant* vhf = &VhfVariant();
    const Case cases[] = {
        {uhf, 2, LimitPair::Receive, "399", "044500000", "445.00000", true},
        {uhf, 2, LimitPair::Receive, "399", "FFFFFFFFF", "400.00000", true},
        {uhf, 2, LimitPair::Receive, "399", "", "400.00000", true},
        {uhf, 2, LimitPair::Receive, "490", "FFFFFFFFF", "489.99500", true},
        {uhf, 2, LimitPair::Receive, "489.995", "", "489.99500", false},
        {uhf, 2, LimitPair::Receive, "400", "", "400.00000", false},
        {uhf, 2, LimitPair::Receive, "445.123456", "", "445.12346", false},
        {uhf, 2, LimitPair::Receive, "4x5", "043000000", "430.00000", true},
        {uhf, 2, LimitPair::Receive, "4x5", "", "400.00000", true},
        {vhf, 0, LimitPair::Receive, "150", "", "150.00000", false},
        {vhf, 0, LimitPair::Transmit, "150", "014500000", "145.00000", true},
        {vhf, 0, LimitPair::Transmit, "150", "", "145.99750", true},
        {vhf, 0, LimitPair::Transmit, "143", "", "144.00000", true},
        {vhf, 1, LimitPair::Transmit, "173.9975", "", "173.99750", false},
    };
    for (const Case& c : cases) {
        useBand(*c.build, c.band);
        // Cleared after useBand, so only the clamp's own messages are counted. Comparing the size
        // with warnings() shows that no message without the warning icon was posted.
        Script().clear();
        EXPECT_EQ(ClampFreqText(QString::fromLatin1(c.entered), QString::fromLatin1(c.previous), c.pair),
                  QString::fromLatin1(c.shown))
            << qPrintable(c.build->programTitle) << " " << c.entered << " prev " << c.previous;
        EXPECT_EQ(warnings(), c.warns ? 1 : 0) << c.entered;
        EXPECT_EQ(Script().shown.size(), warnings());
    }
}

// Offsets round to multiples of 12.5 and are shown with two decimals. Half a step rounds to the
// nearer even count of steps: 6.25 goes to 0.00 and 18.75 to 25.00. Negative input gives 0.00,
// while empty or non-numeric text gives "0" with no decimals.
TEST_F(FreqText, OffsetsSnapToTwelvePointFiveKilohertz)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"37990", "37987.50"}, {"-5", "0.00"}, {"abc", "0"}, {"12.54", "12.54"},
        {"6.3", "12.50"}, {"6.25", "0.00"}, {"18.75", "25.00"}, {"37987.5", "37987.50"},
        {"600", "600.00"}, {"0", "0.00"}, {"", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStep125Text(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_DOUBLE_EQ(RoundToStep125(12.54), 12.54);
    EXPECT_TRUE(Script().shown.isEmpty());
}

// FM input is held to 76–108 MHz with one warning, and non-numeric text also falls to 76. Values
// snap to 0.05 MHz: 87.53 gives 87.55, while 87.52 and 87.525 give 87.50. Stored FM text is eight
// digits, so 87.5 becomes "00875000". Negative or non-numeric input stores as all F, and an empty
// entry stays empty.
TEST_F(FreqText, FmFrequenciesConvertAndSnapToFiftyKilohertz)
{
    struct Case { const char* in; const char* out; bool warns; };
    const Case formatted[] = {
        {"120", "108.0000", true}, {"70", "76.0000", true}, {"87.53", "87.5500", false},
        {"87.52", "87.5000", false}, {"87.525", "87.5000", false}, {"108", "108.0000", false},
        {"76", "76.0000", false}, {"FM", "76.0000", true},
    };
    for (const Case& c : formatted) {
        Script().clear();
        EXPECT_EQ(FormatFmFreqText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(warnings(), c.warns ? 1 : 0) << c.in;
    }

    const Case stored[] = {{"87.5", "00875000", false}, {"", "", false}, {"FM", "FFFFFFFF", false},
                           {"108.0000", "01080000", false}, {"-1", "FFFFFFFF", false}};
    for (const Case& c : stored)
        EXPECT_EQ(FmFreqTextToStored(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

    const Case shown[] = {{"00875000", "87.50", false}, {"01000000", "100.00", false},
                          {"FFFFFFFF", "", false}, {"", "", false}, {"87.5", "87.50", false},
                          {"875", "875.00", false}};
    Script().clear();
    for (const Case& c : shown)
        EXPECT_EQ(FmStoredToFreqText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    EXPECT_TRUE(Script().shown.isEmpty());
}

// This runs on the fixture's default build, where band 2 has a text but 6 and -1 do not. The VHF
// build has band 4 but not 5.
TEST_F(FreqText, BandTableOfEachBuild)
{
    EXPECT_EQ(BandTextOf(2), QStringLiteral("Rx(400 - 489.99500 MHz) Tx(400 - 489.99500 MHz)"));
    EXPECT_EQ(BandTextOf(6), QString());
    EXPECT_EQ(BandTextOf(-1), QString());
    SelectVariant(VhfVariant());
    EXPECT_EQ(BandTextOf(4), QStringLiteral("Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)"));
    EXPECT_EQ(BandTextOf(5), QString());
}

// ParseBandRange needs both the Rx(...) and Tx(...) parts with numeric limits. On any failure it
// returns false and leaves BandLimits as the last good parse set them, which the loop checks after
// each bad text.
TEST_F(FreqText, ParseBandRangeReadsTheFourLimits)
{
    BandText = QStringLiteral("Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)");
    ASSERT_TRUE(ParseBandRange());
    EXPECT_EQ(BandLimits, (std::array<double, 4>{136, 173.9975, 144, 145.9975}));
    EXPECT_EQ(BandRxText, QStringLiteral("136 - 173.99750 MHz"));
    EXPECT_EQ(BandTxText, QStringLiteral("144 - 145.99750 MHz"));

    for (const char* bad : {"", "Rx(400 - 489.99500 MHz)", "Rx(4o0 - 489 MHz) Tx(400 - 489 MHz)",
                            "Rx(400 - 489.995 MHz Tx(400 - 489.995 MHz"}) {
        BandText = QString::fromLatin1(bad);
        EXPECT_FALSE(ParseBandRange()) << bad;
        EXPECT_EQ(BandLimits, (std::array<double, 4>{136, 173.9975, 144, 145.9975})) << bad;
    }
}

TEST_F(FreqText, StartupDefaultsOfEachBuild)
{
    // These are the values SetUp leaves for the default build. The VHF checks after it need their
    // own InitStartupDefaults call.
    EXPECT_EQ(ModelString, QStringLiteral("ZR512H"));
    EXPECT_EQ(BandIndex, 2);
    EXPECT_EQ(BandLimits, (std::array<double, 4>{400, 489.995, 400, 489.995}));
    EXPECT_EQ(FmBandLimits, (std::array<double, 2>{76.0, 108.0}));
    SelectVariant(VhfVariant());
    InitStartupDefaults();
    EXPECT_EQ(ModelString, QStringLiteral("ZR512L"));
    EXPECT_EQ(ModelDisplayName, QStringLiteral("ZR-512L"));
    EXPECT_EQ(BandText, QStringLiteral("Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"));
    EXPECT_EQ(VersionString, QStringLiteral("V100"));
}
