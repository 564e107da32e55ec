/*
 * Checks the five-tone helpers through table-driven gtest cases. The cases cover the standards
 * table and its names, the per-standard info text, and data-call composing and decoding. They also
 * cover the record rules: clamping loaded entries, deciding each call-list row's kind, normalising
 * codes on save and refreshing codes after an own-ID change. Small helpers build entries and
 * labels, so each case differs only in the fields under test. Some tests call functions in the
 * order the editor does (save, then refresh, then save again) and check what each pass leaves, so
 * that order is part of what they pin down.
 */
#include "data/fivetonecode.h"
#include "data/fivetonerecord.h"
#include "data/fivetonestandards.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Converts a Latin-1 literal to a QString. Every literal passed to it in this file is plain ASCII,
// so the text arrives unchanged.
QString L(const char* s) { return QString::fromLatin1(s); }

// EmptyFlag defaults to 0 and CodeLength is narrowed to 8 bits, so a test can hand in an
// out-of-range length such as 45 for the clamp to reject. ToneLength starts at 7, the value the
// clamp and save tests expect to find afterwards.
FiveToneEntry Entry(const char* code, int codeLength, int empty = 0)
{
    FiveToneEntry e;
    e.EmptyFlag = qint16(empty);
    e.Code = code;
    e.CodeLength = quint8(codeLength);
    e.ToneLength = 7;
    return e;
}

// Each label is followed by its unit or value in the info text: "Freq" becomes "Freq(Hz)", "Len"
// becomes "Len(ms) 40", "Rep" becomes "Rep A" and "Grp" becomes "Grp E".
const StandardInfoLabels kLabels{L("Freq"), L("Len"), L("Rep"), L("Grp")};

}  // namespace

// The table holds 14 standards, from "ZVEI1" first to "CCITT" last. Each case pins a standard's
// index and its default tone length, for example "EEA" at index 9 with 40 ms.
TEST(FiveToneStandards, TableAndNames)
{
    const QStringList names = FiveToneStandardNames();
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names.first(), L("ZVEI1"));
    EXPECT_EQ(names.last(), L("CCITT"));
    struct Case { const char* name; int index; int ms; };
    const Case cases[] = {
        {"ZVEI1", 0, 70}, {"DZVEI", 4, 70}, {"CCIR1", 6, 100}, {"CCIR2", 7, 70}, {"PCCIR", 8, 100},
        {"EEA", 9, 40}, {"EURO SIGNAL", 10, 100}, {"MODAT", 12, 40}, {"CCITT", 13, 70},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FiveToneStandardIndex(L(c.name)), c.index) << c.name;
        // The size_t index is in range only because the size check above has already asserted 14
        // entries, which covers every case index up to 13.
        EXPECT_EQ(FiveToneStandards()[size_t(c.index)].defaultToneLengthMs, c.ms) << c.name;
    }
    // Exact names only.
    for (const char* other : {"", "zvei1", "ZVEI1 ", "EURO  SIGNAL", "CCIR"})
        EXPECT_EQ(FiveToneStandardIndex(L(other)), -1) << other;
}

TEST(FiveToneStandards, InfoTextLines)
{
    const QStringList eea = StandardInfoText(L("EEA"), kLabels).split(L("\r\n"));
    ASSERT_EQ(eea.size(), 22);  // 21 lines, each ended by CR LF
    EXPECT_EQ(eea[0], L("EEA"));
    EXPECT_EQ(eea[1], L("Freq(Hz)"));
    EXPECT_EQ(eea[2], L("0 1981"));
    EXPECT_EQ(eea[11], L("9 1860"));
    EXPECT_EQ(eea[12], L("A 1055"));
    EXPECT_EQ(eea[17], L("F 2247"));
    EXPECT_EQ(eea[18], L("Len(ms) 40"));
    EXPECT_EQ(eea[19], L("Rep A"));
    EXPECT_EQ(eea[20], L("Grp E"));
    EXPECT_EQ(eea[21], QString());

    // A digit with no frequency shows as the digit and a blank, as for ZVEI3's B, C, D and F. Some
    // standards show one decimal ("5 652.0"), and DZVEI's "A" shows two frequencies joined by a
    // slash.
    struct Line { const char* name; int line; const char* text; };
    const Line lines[] = {
        {"ZVEI3", 13, "B "}, {"ZVEI3", 14, "C "}, {"ZVEI3", 15, "D "}, {"ZVEI3", 17, "F "},
        {"EURO SIGNAL", 12, "A "}, {"EURO SIGNAL", 7, "5 652.0"}, {"MODAT", 16, "E 487.5"},
        {"PDZVEI", 17, "F "}, {"PCCIR", 17, "F "}, {"DZVEI", 12, "A 825/885"},
        {"CCITT", 17, "F 0.0"}, {"CCITT", 12, "A 1900.0"}, {"CCIR1", 18, "Len(ms) 100"},
    };
    for (const Line& l : lines)
        EXPECT_EQ(StandardInfoText(L(l.name), kLabels).split(L("\r\n"))[l.line], L(l.text)) << l.name;

    // A name that is no standard: the name and the header only; empty labels
    // still leave the rest of their lines.
    EXPECT_EQ(StandardInfoText(L("XYZ"), kLabels), L("XYZ\r\nFreq(Hz)\r\n"));
    EXPECT_EQ(StandardInfoText(L("CCIR2"), StandardInfoLabels()).split(L("\r\n"))[18], L("(ms) 70"));
}

// DataCallPrefix wraps the ID as "E1" + id + "E". Each message character becomes the two
// hexadecimal digits of its code: 'A' gives "41", '0' gives "30" and 'Z' gives "5A". An empty
// message gives an empty string.
TEST(FiveToneCode, DataCallsComposeAndDecode)
{
    EXPECT_EQ(DataCallPrefix(L("23456")), L("E123456E"));
    EXPECT_EQ(DataCallMessageDigits(L("AB09Z")), L("414230395A"));
    EXPECT_EQ(DataCallMessageDigits(QString()), QString());
    // Composed, coded and decoded again.
    const QString stored = EncodeRepeatDigitsPlain(DataCallPrefix(L("12344")) + DataCallMessageDigits(L("AB")));
    EXPECT_EQ(stored, L("E1E234EE4142"));
    // Decoding undoes the repeat coding and takes the ID between "E1" and the next "E". It then
    // turns each following pair of hexadecimal digits into a character. A last unpaired digit is
    // dropped, and a pair that is not hexadecimal ("ZZ", "-1") is skipped while the pairs after it
    // still decode.
    struct Case { const char* code; const char* id; const char* message; };
    const Case cases[] = {
        {"E1E234EE4142", "12344", "AB"},
        {"E1E234EE4142   ", "12344", "AB"},  // trailing blanks of the field
        {"E123456E", "23456", ""},
        {"E123456E414", "23456", "A"},      // a last odd digit is ignored
        {"E123456EZZ42", "23456", "B"},     // a pair that is not hexadecimal
        {"E123456E-142", "23456", "B"},
    };
    for (const Case& c : cases) {
        const DataCallText t = DecodeDataCall(L(c.code));
        EXPECT_EQ(t.id, L(c.id)) << c.code;
        EXPECT_EQ(t.message, L(c.message)) << c.code;
    }
}

// Clamping resets a CodeLength out of range (45, 41) and a Standard out of range (14 is one past
// the last index, 200) to 0. A call-list entry's ToneLength of 2 goes back to 7. The PTT-ID clamp
// leaves its ToneLength of 11 as it is.
TEST(FiveToneRecordRules, LoadClampsAndCodeDisplay)
{
    FiveToneEntry e = Entry("123", 45);
    e.Standard = 14;
    e.ToneLength = 2;
    ClampCallListEntry(e);
    EXPECT_EQ(e.CodeLength, 0);
    EXPECT_EQ(e.Standard, 0);
    EXPECT_EQ(e.ToneLength, 7);
    FiveToneEntry ptt = Entry("123", 41);
    ptt.Standard = 200;
    ptt.ToneLength = 11;
    ClampPttIdEntry(ptt);
    EXPECT_EQ(ptt.CodeLength, 0);
    EXPECT_EQ(ptt.Standard, 0);
    EXPECT_EQ(ptt.ToneLength, 11);  // the PTT-ID list shows "70" and keeps it

    // CodeToLength pads with "E" up to the length, or cuts down to it. A length of 0 gives an
    // empty string.
    EXPECT_EQ(CodeToLength(L("123"), 5), L("123EE"));
    EXPECT_EQ(CodeToLength(L("12345"), 3), L("123"));
    EXPECT_EQ(CodeToLength(L("123"), 0), QString());
}

// The kind comes from each row's own code and the own ID passed in. "E1" codes of 8 or more
// characters are data calls, and "E6" codes of 6 or more are PTT-ID rows, shown empty. A code that
// ends in the own ID, or in "SelfID", after a "D" separator is ANI, shown as the part up to the
// separator with the repeat coding undone ("1E1E1D" shows "11111D"). With own ID "1234" the same
// code is plain. A data call shows the ID padded with blanks, then the label and the message.
TEST(FiveToneRecordRules, CallListRowsDecideTheirKindPerRow)
{
    const QString label = L("Data:");
    struct Case { const char* code; int length; const char* own; CallListRowText::Kind kind; const char* shown; };
    const Case cases[] = {
        {"1E23", 4, "12345", CallListRowText::Plain, "1E23"},
        {"123", 5, "12345", CallListRowText::Plain, "123EE"},
        {"E", 1, "12345", CallListRowText::Plain, "E"},
        {"E1234", 5, "12345", CallListRowText::Plain, "E1234"},      // "E1" below 8 characters
        {"E6123", 5, "12345", CallListRowText::Plain, "E6123"},      // "E6" below 6 characters
        {"E612345", 7, "12345", CallListRowText::PttId, ""},
        {"E6SelfID", 8, "12345", CallListRowText::PttId, ""},
        {"E2123456", 8, "12345", CallListRowText::Plain, "E2123456"},
        {"E1E234EE4142", 12, "12345", CallListRowText::DataCall, "12344        Data:AB"},
        {"23456DSelfID", 12, "12345", CallListRowText::Ani, "23456D"},
        {"1E1E1D12345", 11, "12345", CallListRowText::Ani, "11111D"},
        {"1E1E1D12345", 11, "1234", CallListRowText::Plain, "1E1E1D12345"},
    };
    for (const Case& c : cases) {
        const CallListRowText row = CallListRow(Entry(c.code, c.length), L(c.own), label);
        EXPECT_EQ(row.kind, c.kind) << c.code;
        EXPECT_EQ(row.code, L(c.shown)) << c.code;
    }
}

// On save, "SelfID" and the ID after "E6", "E2" or an ANI separator are replaced by the own ID
// ("E2999" becomes "E213579"). Plain codes get the repeat coding ("1123" becomes "1E23"), and each
// CodeLength is recounted from the stored text.
TEST(FiveToneRecordRules, SaveNormalisesCallListCodes)
{
    FiveToneRecord r;
    r.OwnId = "13579";
    struct Case { const char* code; const char* stored; int length; };
    const Case cases[] = {
        {"E6SelfID", "E613579", 7},
        {"E2999", "E213579", 7},
        {"23456DSelfID", "23456D13579", 11},
        {"1123", "1E23", 4},
        {"11", "11", 2},  // one or two characters stay as they are
        {"E1E234EE4142", "E1E234EE4142", 12},
        {"", "", 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        r.Entries[i] = Entry(cases[i].code, 0);
    r.Entries[0].ToneLength = 11;
    NormalizeCallListCodes(r, L("13579"), QString());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(r.Entries[i].Code.text().trimmed(), L(cases[i].stored)) << cases[i].code;
        EXPECT_EQ(r.Entries[i].CodeLength, cases[i].length) << cases[i].code;
    }
    // Normalising also resets the 11 set on the first entry back to 7.
    EXPECT_EQ(r.Entries[0].ToneLength, 7);

    // Saving twice changes nothing more.
    const FiveToneRecord once = r;
    NormalizeCallListCodes(r, L("13579"), QString());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(r.Entries[i].Code, once.Entries[i].Code) << cases[i].code;
}

TEST(FiveToneRecordRules, OwnIdChangeKeepsAniCodesAni)
{
    // Own ID 51234 -> 12399. The ANI code's separator "5" equals the id's
    // last digit and its first own-ID digit: coded as a plain code it would
    // become "E" and the code would stop being an ANI code.
    FiveToneRecord r;
    r.OwnId = "12399";
    r.Entries[0] = Entry("67895551234", 11);
    r.Entries[1] = Entry("E651234", 7);
    r.Entries[2] = Entry("12345A12345", 11);  // carries neither own ID
    r.PttIdBegin = Entry("E251234", 7);
    r.PttIdEnd = Entry("98765A51234", 11);
    // The own-ID box's save, then the refresh, as leaving the box does.
    NormalizeCallListCodes(r, L("12399"), L("51234"));
    RefreshOwnIdCodes(r, L("12399"), L("51234"));
    EXPECT_EQ(r.Entries[0].Code.text().trimmed(), L("67895512399"));
    EXPECT_EQ(r.Entries[1].Code.text().trimmed(), L("E612399"));
    EXPECT_EQ(r.Entries[2].Code.text().trimmed(), L("12345A12345"));
    EXPECT_EQ(r.PttIdBegin.Code.text().trimmed(), L("E212399"));
    EXPECT_EQ(r.PttIdEnd.Code.text().trimmed(), L("98765A12399"));
    // The next save codes the new own ID and the row still shows as ANI.
    NormalizeCallListCodes(r, L("12399"), L("51234"));
    // "678955" + "12399": the own-ID part is repeat-coded to "1239E", but the ANI part before it
    // keeps both 5s. Had it been coded, it would read "67895E" and the row would no longer parse
    // as ANI.
    EXPECT_EQ(r.Entries[0].Code.text().trimmed(), L("6789551239E"));
    const CallListRowText row = CallListRow(r.Entries[0], L("12399"), QString());
    EXPECT_EQ(row.kind, CallListRowText::Ani);
    EXPECT_EQ(row.code, L("678955"));
}

// In these cases, a slot with function 3 sets killOrStunWithoutWaken unless another slot has
// function 5. The duplicate check is not symmetric: the same two "ABC" codes count in one slot
// order and not in the reversed one. An empty code in use also matches the empty codes of unused
// slots.
TEST(FiveToneRecordRules, InfoCodeCheck)
{
    struct Info { int function; const char* code; };
    struct Case { std::array<Info, 8> infos; bool noWaken; bool twice; };
    // An unused slot has function 0 and an empty code. A record made only of these reports neither
    // problem.
    const Info unused{0, ""};
    auto set = [&](std::initializer_list<std::pair<int, Info>> at) {
        std::array<Info, 8> a;
        a.fill(unused);
        for (const auto& p : at)
            a[size_t(p.first)] = p.second;
        return a;
    };
    const Case cases[] = {
        {set({}), false, false},                                              // fresh defaults
        {set({{0, {3, "1"}}}), true, false},                                  // kill, no waken
        {set({{0, {3, "1"}}, {4, {5, "2"}}}), false, false},                  // a waken lets it pass
        {set({{1, {4, "ABC"}}, {5, {1, "ABC"}}, {6, {5, "9"}}}), false, true},  // a later code of another function
        {set({{5, {4, "ABC"}}, {1, {1, "ABC"}}, {6, {5, "9"}}}), false, false}, // earlier ones are not compared back
        {set({{0, {3, ""}}}), true, true},                                    // empty equals empty
        {set({{0, {3, "7"}}, {1, {3, "7"}}, {2, {5, "8"}}}), false, false},  // same function, same code
        {set({{0, {3, "AB"}}, {1, {5, "ABC"}}}), false, false},              // "AB" and "ABC" differ
        {set({{0, {3, "ABC"}}, {1, {5, "AB"}}}), false, false},
        {set({{0, {3, "AB"}}, {1, {5, "AB"}}}), false, true},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        FiveToneRecord r;
        for (size_t i = 0; i < 8; ++i) {
            r.InfoCodes[i].DecodeFunction = quint8(cases[n].infos[i].function);
            r.InfoCodes[i].Code = cases[n].infos[i].code;
            // CodeLength is taken from the string itself, so it always matches the text, and
            // qstrlen of "" gives 0.
            r.InfoCodes[i].CodeLength = quint8(qstrlen(cases[n].infos[i].code));
        }
        const InfoCodeCheck check = CheckInfoCodes(r);
        EXPECT_EQ(check.killOrStunWithoutWaken, cases[n].noWaken) << "case " << n;
        EXPECT_EQ(check.codeUsedTwice, cases[n].twice) << "case " << n;
    }
}
