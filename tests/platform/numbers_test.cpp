/*
 * Checks the numeric helpers: which texts count as numbers, locale-free conversion to and from
 * doubles, half-to-even and half-away-from-zero rounding to scaled integers and pattern texts,
 * exact decimal-text-to-units conversion, tone values and program-folder paths. Most tests run a
 * table of cases through one helper and stream the input into the failure message, so a failing
 * row names itself. The locale test restores LC_NUMERIC and the program-folder test clears the
 * folder it set, so later tests see the defaults.
 */
#include "platform/numbers.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <clocale>
#include <gtest/gtest.h>

TEST(Numbers, NumericTextIsAPlainDecimalNumber)
{
    struct Case { const char* text; bool numeric; };
    // Spaces around a number are taken but not inside it; a lone sign or point has no digit and
    // fails; a comma, an exponent, an "&H" prefix and hex letters are all rejected.
    const Case cases[] = {
        {"445.125", true}, {"445", true}, {"-5", true}, {"+0.5", true}, {".5", true},
        {"5.", true}, {" 12 ", true}, {"044512500", true},
        {"", false}, {" ", false}, {".", false}, {"-", false}, {"1.2.3", false},
        {"1,5", false}, {"1e5", false}, {"&H10", false}, {"12a", false}, {"FFFFFFFFF", false},
        {"1 2", false}, {"--1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumericText(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

TEST(Numbers, GeneralNumericTextAlsoTakesAnExponent)
{
    struct Case { const char* text; bool numeric; };
    // Unlike the plain check, an exponent marked D or E in either case is taken, but it needs
    // digits after it: "1E" and "1D+" fail, as do "E" and "D" alone.
    const Case cases[] = {
        {"123", true}, {"1D2", true}, {"1d2", true}, {"1E2", true}, {"-1.5e+3", true}, {" 7 ", true},
        {"000", true}, {".5", true},
        {"", false}, {"1A2", false}, {"*", false}, {"#12", false}, {"E", false}, {"D", false},
        {"1E", false}, {"1D+", false}, {"A456", false}, {".", false}, {"1.2.3", false}, {"1 2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGeneralNumericText(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

TEST(Numbers, ConversionsIgnoreTheCLibraryLocale)
{
    // A locale with a decimal comma, where one is installed, must not matter.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The pointer setlocale returns may be overwritten by a later call, so the name is copied
    // before switching; a null result falls back to "C".
    std::string saved = old ? old : "C";
    // Where this locale is not installed the call fails and leaves the current one, and the checks
    // still run.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(TextToDouble(QStringLiteral("489.995")), 489.995);
    EXPECT_EQ(NumberText(173.9975), QStringLiteral("173.9975"));
    EXPECT_EQ(FormatNumber(87.5, QStringLiteral("#0.00")), QStringLiteral("87.50"));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, TextToDoubleReportsNonNumericTexts)
{
    bool ok = true;
    // A comma is not a decimal point here, so "1,5" gives 0.0 with ok cleared rather than 1 or
    // 1.5.
    EXPECT_EQ(TextToDouble(QStringLiteral("1,5"), &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral("Off"), 7.0), 7.0);
    EXPECT_EQ(TextToDoubleOr(QStringLiteral(" -2.25 "), 7.0), -2.25);
}

TEST(Numbers, NumberTextIsShortestWithoutExponent)
{
    EXPECT_EQ(NumberText(400.0), QStringLiteral("400"));
    EXPECT_EQ(NumberText(489.995), QStringLiteral("489.995"));
    EXPECT_EQ(NumberText(-0.0), QStringLiteral("0"));
    EXPECT_EQ(NumberText(1e20), QStringLiteral("100000000000000000000"));
}

TEST(Numbers, IntegerConversionsRoundHalfToEven)
{
    struct Case { double value; int decimals; qint64 expected; };
    const Case cases[] = {
        {62.5, 0, 62}, {187.5, 0, 188}, {0.5, 0, 0}, {1.5, 0, 2}, {-2.5, 0, -2},
        {6.25, 1, 62}, {18.75, 1, 188}, {12.54, 1, 125},
        // decimal digits, not the binary value: 1.015 is below 1.015 in binary
        {1.015, 2, 102}, {87.525, 2, 8752}, {87.53, 2, 8753},
    };
    // Worked example: 6.25 at one decimal scales to 62.5, whose even neighbour is 62; 87.525 at
    // two gives 8752.5 and goes down to 8752, while 1.015 gives 101.5 and goes up to 102 although
    // the stored double lies just below 1.015.
    for (const Case& c : cases)
        EXPECT_EQ(ScaledRound(c.value, c.decimals, HalfRounding::ToEven), c.expected)
            << c.value << " x10^" << c.decimals;
    EXPECT_EQ(RoundHalfEven(2.5), 2);
}

TEST(Numbers, PatternsRoundHalfAwayFromZero)
{
    struct Case { double value; const char* pattern; const char* expected; };
    // Halves go away from zero here, unlike ScaledRound: 0.125 becomes 0.13 and -1.005 becomes
    // -1.01; zeros in a pattern pad the integer part, "#" adds none, and a negative value that
    // rounds to zero loses its sign.
    const Case cases[] = {
        {445.125, "000.00000", "445.12500"},
        {44.5, "000.00000", "044.50000"},
        {87.5, "#0.00", "87.50"},
        {0.0, "#0.00", "0.00"},
        {0.125, "#0.00", "0.13"},
        {2.675, "#0.00", "2.68"},      // binary 2.67499..., decimal 2.675
        {37987.5, "#0.00", "37987.50"},
        {76.0, "#0.0000", "76.0000"},
        {44512500.000000004, "000000000", "044512500"},
        {445.0, "0000", "0445"},
        {875000.0, "00000000", "00875000"},
        {-0.001, "#0.00", "0.00"},    // no "-0.00"
        {-1.005, "#0.00", "-1.01"},
        {0.5, "#", "1"},
        {9.9999, "0.00", "10.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
}

TEST(Numbers, EnteredTextsConvertExactlyFromTheirDigits)
{
    struct Case { const char* text; int decimals; bool ok; qint64 units; };
    // 0.000005 at five decimals is half a unit and becomes 1, "-1.5" at none becomes -2, and a
    // 19-digit text is refused.
    const Case cases[] = {
        {"445.125", 5, true, 44512500},
        {"145.9975", 5, true, 14599750},
        {"0.000005", 5, true, 1},      // half away from zero
        {"0.0000049", 5, true, 0},
        {"-1.5", 0, true, -2},
        {"87.5", 4, true, 875000},
        {"1234567890123456789", 0, false, 0},  // beyond 18 digits
        {"abc", 2, false, 0},
    };
    for (const Case& c : cases) {
        // The -99 start value is compared only when the conversion reports success.
        qint64 units = -99;
        bool ok = DecimalTextToUnits(QString::fromLatin1(c.text), c.decimals,
                                     HalfRounding::AwayFromZero, &units);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(units, c.units) << c.text;
        }
    }
    // FormatUnits reads an integer as units of ten to the minus decimals: 44512500 at five
    // decimals is 445.125, and -5 at one decimal is -0.5, shown with its sign.
    EXPECT_EQ(FormatUnits(44512500, 5, QStringLiteral("000.00000")), QStringLiteral("445.12500"));
    EXPECT_EQ(FormatUnits(-5, 1, QStringLiteral("#0.00")), QStringLiteral("-0.50"));
}

TEST(ProgramFolder, NamesBelowItTakeEitherSeparator)
{
    SetProgramFolder(QStringLiteral("/opt/zr"));
    EXPECT_EQ(ProgramFilePath(QStringLiteral("\\language\\english.ini")),
              QStringLiteral("/opt/zr/language/english.ini"));
    EXPECT_EQ(ProgramFilePath(QStringLiteral("Init/ZR512H_2.dat")),
              QStringLiteral("/opt/zr/Init/ZR512H_2.dat"));
    // An empty folder restores the default, the application's own directory.
    SetProgramFolder(QString());
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

TEST(Numbers, ToneWordsAndTimerWords)
{
    // Tones are kept in tenths with halves to the even neighbour; the timer
    // word is truncated, never rounded.
    struct Case { double hz; qint64 tenths; qint64 timer; };
    const Case cases[] = {
        {321.7, 3217, 14920}, {928.1, 9281, 5171}, {321.25, 3212, 14941}, {321.75, 3218, 14918},
        {280.0, 2800, 17142}, {3106.0, 31060, 1545}, {2043.8, 20438, 2348},
        {0.0, 0, 0}, {-5.0, -50, 0},
    };
    for (const Case& c : cases) {
        // Examples: 321.25 Hz is 3212.5 tenths and goes to the even 3212, 321.75 Hz to 3218; a
        // negative frequency gives negative tenths but a timer word of 0, as 0 Hz does.
        EXPECT_EQ(ToneTenths(c.hz), c.tenths) << c.hz;
        EXPECT_EQ(ToneTimerWord(c.hz), c.timer) << c.hz;
    }
    // A 2-tone table entry divides by 16 x hz: 193 at 3106 Hz, 2083 at 288 Hz.
    EXPECT_EQ(ToneTimerWord(3106.0, 16), 193);
    EXPECT_EQ(ToneTimerWord(288.0, 16), 2083);
    EXPECT_EQ(ToneTimerWord(321.7, 16), 1865);
    // One decimal, "." whatever the locale, a half away from zero.
    struct Text { double value; const char* shown; };
    const Text texts[] = {{0.0, "0.0"}, {2.5, "2.5"}, {25.0, "25.0"}, {2043.8, "2043.8"}, {0.05, "0.1"}, {1.0 / 3, "0.3"}};
    for (const Text& t : texts)
        EXPECT_EQ(OneDecimalText(t.value), QString::fromLatin1(t.shown)) << t.value;
}
