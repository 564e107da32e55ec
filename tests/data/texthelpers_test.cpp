/*
 * Checks the text helpers that read numbers with a fallback, write hex, split paths and swap DTMF
 * symbols, and then the five-tone repeat-digit coding. That coding has a plain form and a self-ID
 * form. EncodeRepeatDigits chooses between them through IsSelfIdCode and the own ID, and
 * Mid5ToneNoE undoes the coding for display.
 */
#include "data/fivetonecode.h"
#include "data/texthelpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, NumbersWithDefaults)
{
    // A negative index returns the second argument. With a second argument of 0, even index 2
    // gives 0.
    EXPECT_EQ(VariantByIndex(0, 5), 0);
    EXPECT_EQ(VariantByIndex(1, 5), 1);
    EXPECT_EQ(VariantByIndex(-1, 5), 5);
    EXPECT_EQ(VariantByIndex(2, 0), 0);

    // Only digits at the very start count, so a leading space or a word falls back to the default.
    EXPECT_EQ(LeadingNumber(QStringLiteral("25 s"), -1), 25);
    EXPECT_EQ(LeadingNumber(QStringLiteral("10 min"), -1), 10);
    EXPECT_EQ(LeadingNumber(QStringLiteral("Off"), -1), -1);
    EXPECT_EQ(LeadingNumber(QStringLiteral(" 5"), -1), -1);
    EXPECT_EQ(LeadingNumber(QString(), 3), 3);

    // The whole text must be a number, so a trailing unit gives the default.
    EXPECT_EQ(ValOrDefault(QStringLiteral("2.5"), 9), 2.5);
    EXPECT_EQ(ValOrDefault(QStringLiteral("2.5 s"), 9), 9);

    struct Case { const char* text; qint32 expected; };
    // Halves round to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2). A value past the qint32
    // maximum, a comma as decimal mark, or empty text gives the default 7.
    const Case longs[] = {
        {"", 7}, {"12", 12}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"x", 7},
        {"2147483647", 2147483647}, {"2147483648", 7}, {"1,5", 7},
    };
    for (const Case& c : longs)
        EXPECT_EQ(LongOrDefault(QString::fromLatin1(c.text), 7), c.expected) << c.text;
}

TEST(TextHelpers, HexPathAndDtmfTexts)
{
    EXPECT_EQ(ByteToHex2(10), QStringLiteral("0A"));
    EXPECT_EQ(ByteToHex2(255), QStringLiteral("FF"));
    EXPECT_EQ(ByteToHex2(0), QStringLiteral("00"));
    // '/' and 'G' sit just outside the digit and letter ranges, and lower-case hex digits are
    // accepted.
    for (const auto& [c, v] : {std::pair{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'G', -1}, {' ', -1}, {'/', -1}})
        EXPECT_EQ(HexDigitValue(QLatin1Char(c)), v) << c;
    EXPECT_EQ(FileNameOfPath(QStringLiteral("plain.dat")), QStringLiteral("plain.dat"));
    // Both backslash and slash separate folders. The folder comes back without its trailing
    // separator, and is empty when the path has no separator.
    EXPECT_EQ(FileNameOfPath(QStringLiteral("C:\\data\\a.dat")), QStringLiteral("a.dat"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("/home/u/b.dat")), QStringLiteral("b.dat"));
    EXPECT_EQ(FolderOfPath(QStringLiteral("/home/u/b.dat")), QStringLiteral("/home/u"));
    EXPECT_EQ(FolderOfPath(QStringLiteral("new.dat")), QString());
    // Only upper-case E and F map to * and #, so lower-case text passes unchanged.
    EXPECT_EQ(DtmfToDisplay(QStringLiteral("12EF")), QStringLiteral("12*#"));
    EXPECT_EQ(DtmfToDisplay(QStringLiteral("ef")), QStringLiteral("ef"));
    EXPECT_EQ(DtmfFromDisplay(QStringLiteral("*0#")), QStringLiteral("E0F"));
}

TEST(FiveToneCode, RepeatDigitsAlternateAgainstTheWrittenText)
{
    struct Case { const char* code; const char* plain; const char* selfId; };
    // A digit equal to the one before it is written as E, and that E breaks the run, so 111
    // becomes 1E1. Positions count from 1.
    const Case cases[] = {
        {"", "", ""},
        {"1", "1", "1"},
        {"12234", "12E34", "12E34"},
        {"111", "1E1", "1E1"},
        {"1111", "1E1E", "1E1E"},
        // positions 6 and 7 are never coded in the self-ID form
        {"12345A55678", "12345A5E678", "12345A5E678"},
        {"1234566", "123456E", "1234566"},
        {"1234567788", "1234567E8E", "1234567E8E"},
        // a data call keeps its message from position 9 on
        {"E1234567889", "E1234567889", "E12345678E9"},
        {"E1223344556", "E12E3E4E556", "E12E334E5E6"},
        // coding a stored code again changes nothing
        {"1E1E", "1E1E", "1E1E"},
        {"1EE", "1EE", "1EE"},
        {"123457SelfID", "123457SelfID", "123457SelfID"},
        // an ANI code with the own ID 11111: the separator and the first
        // own-ID digit are exempt only in the self-ID coding
        {"12345511111", "12345E1E1E1", "1234551E1E1"},
        // a data call: id 12344, separator E, message 4142 ("AB")
        {"E112344E4142", "E1E234EE4142", "E1E2344E4142"},
    };
    // Both codings run on every code, so rows whose two results differ show which positions each
    // form leaves alone. For example, in 1234566 the repeat at position 7 stays 6 only in the
    // self-ID form.
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeRepeatDigitsPlain(QString::fromLatin1(c.code)), QString::fromLatin1(c.plain)) << c.code;
        EXPECT_EQ(EncodeRepeatDigitsSelfId(QString::fromLatin1(c.code)), QString::fromLatin1(c.selfId)) << c.code;
    }
}

TEST(FiveToneCode, SelfIdCodesChooseTheirCoding)
{
    struct Case { const char* code; const char* ownId; bool selfId; };
    // The own ID may match in its entered form or its coded form. A 10-character code never counts
    // as self-ID.
    const Case cases[] = {
        {"123456SelfID", "12345", true},
        {"123456SelfID", "1234", false},
        {"123456SelfID", "SelfID", true},
        {"12345A11223", "11223", true},    // own ID as entered
        {"12345A1E2E3", "11223", true},    // own ID as coded
        {"12345A11224", "11223", false},
        {"1234511223", "11223", false},    // 10 characters
        {"SelfID", "12345", false},
        {"1234551E1E1", "11111", true},    // own ID in its coded form
        {"1234551E1E1", "1111", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSelfIdCode(QString::fromLatin1(c.code), QString::fromLatin1(c.ownId)), c.selfId)
            << c.code << " / " << c.ownId;

    // Position 7 repeats position 6 and stays uncoded only in the self-ID form.
    EXPECT_EQ(EncodeRepeatDigits(QStringLiteral("11111AA2345"), QStringLiteral("A2345")),
              QStringLiteral("1E1E1AA2345"));
    // With own ID 12345 the code is not a self-ID one, so the plain coding turns the repeated A at
    // position 7 into E.
    EXPECT_EQ(EncodeRepeatDigits(QStringLiteral("11111AA2345"), QStringLiteral("12345")),
              QStringLiteral("1E1E1AE2345"));
}

TEST(FiveToneCode, Mid5ToneNoEUndoesTheCodingForDisplay)
{
    struct Case { const char* code; int start; int length; const char* shown; };
    // Start counts from 1, and each E becomes the character before it, even when that character
    // lies before the window. In E1E234EE4142 from 3 for 5, the E at position 3 takes the 1 at
    // position 2, giving 12344. A start of 0 uses up one character of the length, and a start past
    // the end or a negative length gives empty text.
    const Case cases[] = {
        {"1E1E", 1, 4, "1111"},
        {"12E34", 1, 5, "12234"},
        {"12E34", 3, 2, "23"},
        {"12E34", 4, 10, "34"},
        {"12E34", 6, 2, ""},
        {"E1", 1, 2, "E1"},   // nothing before the first character
        {"123", 0, 2, "1"},
        {"123", 2, -1, ""},
        {"E1E234EE4142", 3, 5, "12344"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mid5ToneNoE(QString::fromLatin1(c.code), c.start, c.length), QString::fromLatin1(c.shown))
            << c.code << " " << c.start << "," << c.length;
}
