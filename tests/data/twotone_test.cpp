// The 2-tone rules: decode formats, tone texts, the decode pair and the
// table commits.
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/recordio.h"
#include "data/state.h"
#include "data/twotone.h"

#include <gtest/gtest.h>

TEST(TwoTone, DecodeFormatsNameTheirToneBoxes)
{
    // There are 15 formats. Indexes 0–11 are the ordered pairs of two different boxes A–D, and
    // 12–14 use one box with no second. Anything from 15 up, or below 0, gives -1 for both boxes.
    const QStringList formats = TwoToneDecodeFormats();
    ASSERT_EQ(formats.size(), 15);
    struct Case { int format; int first; int second; };
    const Case cases[] = {
        {0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 1, 0}, {4, 1, 2}, {5, 1, 3}, {6, 2, 0}, {7, 2, 1},
        {8, 2, 3}, {9, 3, 0}, {10, 3, 1}, {11, 3, 2}, {12, 0, -1}, {13, 1, -1}, {14, 2, -1},
        {15, -1, -1}, {255, -1, -1}, {-1, -1, -1},
    };
    const char letters[] = "ABCD";
    for (const Case& c : cases) {
        const TwoToneFormatBoxes b = DecodeFormatBoxes(c.format);
        EXPECT_EQ(b.first, c.first) << c.format;
        EXPECT_EQ(b.second, c.second) << c.format;
        // Only the pair formats have an X-Y name to compare.
        if (c.format >= 0 && c.format < 12) {
            EXPECT_EQ(formats[c.format], QStringLiteral("%1-%2").arg(letters[c.first]).arg(letters[c.second]));
        }
    }
}

TEST(TwoTone, ToneBoxTexts)
{
    struct Case { const char* text; const char* onLeave; const char* onSave; };
    // Leaving the box clamps the value into 288–3106, and empty or unreadable text becomes 288.
    // Saving clamps the low end to 280 instead, so 285 is kept, and empty or unreadable text
    // becomes 2000. Both drop a trailing zero decimal.
    const Case cases[] = {
        {"", "288", "2000"},        {"5000", "3106", "3106"},   {"321.7", "321.7", "321.7"},
        {"250", "288", "280"},      {"285", "288", "285"},      {"100", "288", "280"},
        {".", "288", "2000"},       {"1.2.3", "288", "2000"},   {"928.10", "928.1", "928.1"},
        {"3106", "3106", "3106"},   {"288", "288", "288"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToneBoxTextOnLeave(QLatin1String(c.text)), QLatin1String(c.onLeave)) << c.text;
        EXPECT_EQ(NormalizedToneText(QLatin1String(c.text)), QLatin1String(c.onSave)) << c.text;
    }
}

TEST(TwoTone, DecodePairOfTheDefaultTonesAndALongFormat)
{
    TwoToneRecord r;
    // Tone words hold tenths of a hertz, high byte first: 321.7 → 3217 = 0x0C91 → 0x0C,0x91, the
    // first two bytes checked.
    SetTwoToneDecodePair(r, 321.7, 928.1);
    const QByteArray bytes = RecordToBytes(r);
    EXPECT_EQ(bytes.left(9), QByteArray("\x0c\x91\x24\x41\x00\x3a\x48\x14\x33", 9));  // 12,145,36,65,0,58,72,20,51
    // A second tone of 0 sets both second words to 0, while the first timer word is still derived
    // from the first tone.
    SetTwoToneDecodePair(r, 626.5, 0);
    EXPECT_EQ(WordHighFirst(r.DecodeToneWord1), 6265);
    EXPECT_EQ(WordHighFirst(r.DecodeTimerWord1), 7661);
    EXPECT_EQ(WordHighFirst(r.DecodeToneWord2), 0);
    EXPECT_EQ(WordHighFirst(r.DecodeTimerWord2), 0);
    // Halves go to the even neighbour; tones A..D are kept low byte first.
    SetTwoToneBoxTone(r, 0, 321.25);
    // 321.75 → 3217.5 → 3218, stored low byte first in ToneD, while 321.25 → 3212.5 → 3212.
    SetTwoToneBoxTone(r, 3, 321.75);
    EXPECT_EQ(WordLowFirst(r.ToneA), 3212);
    EXPECT_EQ(r.ToneD[0], quint8(3218 & 0xFF));
    EXPECT_EQ(r.ToneD[1], quint8(3218 >> 8));
}

TEST(TwoTone, TonesWithAHighByteOfZeroOr255TakeTheirDefault)
{
    TwoToneRecord r;
    // Each pair is {low, high}. {200, 0} has a high byte of 0 and is replaced, while {0, 5} is 5 ×
    // 256 = 1280 tenths and stays.
    r.ToneA = {200, 0};    // 20.0 Hz
    r.ToneB = {1, 255};
    r.ToneC = {0, 5};      // 128.0 Hz: kept
    r.ToneD = {214, 0};
    RepairTwoToneDefaultTones(r);
    // The defaults read as 12 × 256 + 145 = 3217 (321.7 Hz) and 36 × 256 + 65 = 9281 (928.1 Hz).
    EXPECT_EQ(r.ToneA, (BytePair{145, 12}));
    EXPECT_EQ(r.ToneB, (BytePair{65, 36}));
    EXPECT_EQ(r.ToneC, (BytePair{0, 5}));
    EXPECT_EQ(r.ToneD, (BytePair{214, 79}));
    EXPECT_DOUBLE_EQ(TwoToneBoxTone(r, 0), 321.7);
}

TEST(TwoTone, EntryCells)
{
    TwoToneEntry e;
    e.EmptyFlag = 0;
    SetWordHighFirst(e.TimerWord1, 1865);
    SetWordHighFirst(e.ToneWord1, 3217);
    e.EntryName = "TAXI";
    // Tones are shown from tenths with one decimal. A second timer word of zero leaves the second
    // cell blank.
    TwoToneEntryCells cells = TwoToneEntryTexts(e);
    EXPECT_EQ(cells.first, QStringLiteral("321.7"));
    EXPECT_EQ(cells.second, QString());
    EXPECT_EQ(cells.name, QStringLiteral("TAXI"));
    SetWordHighFirst(e.TimerWord2, 646);
    SetWordHighFirst(e.ToneWord2, 20000);
    // 20000 tenths is shown as 2000.0, keeping the trailing zero in the cell.
    EXPECT_EQ(TwoToneEntryTexts(e).second, QStringLiteral("2000.0"));
    // In use by its flag but without a first timer word: shown blank.
    e.TimerWord1 = {0, 0};
    EXPECT_EQ(TwoToneEntryTexts(e).first, QString());
    EXPECT_EQ(TwoToneEntryTexts(e).name, QString());
    // An entry flagged empty shows no name, even though its first timer word is set.
    e.EmptyFlag = 1;
    SetWordHighFirst(e.TimerWord1, 1865);
    EXPECT_EQ(TwoToneEntryTexts(e).name, QString());
}

TEST(TwoTone, TableCommits)
{
    struct Case { int column; const char* text; const char* shown; int tone; int timer; };
    // Commits clamp like the box text does on leave (5000 → 3106, 100 → 288). They write the tone
    // and timer words high byte first, for example 321.7 → tone 3217 with timer 1865.
    const Case cases[] = {
        {1, "5000", "3106.0", 31060, 193}, {1, "100", "288.0", 2880, 2083}, {1, "321.7", "321.7", 3217, 1865},
        // The cell shows one decimal rounded a half away from zero; the word
        // takes a half to the even neighbour.
        {2, "928.1", "928.1", 9281, 646},  {1, "321.25", "321.3", 3212, 1867},
    };
    for (const Case& c : cases) {
        TwoToneEntry e;
        e.EmptyFlag = 1;
        // CommitTwoToneTone returns the text to show in the cell.
        EXPECT_EQ(CommitTwoToneTone(e, c.column, QLatin1String(c.text)), QLatin1String(c.shown)) << c.text;
        const BytePair& tone = c.column == 1 ? e.ToneWord1 : e.ToneWord2;
        const BytePair& timer = c.column == 1 ? e.TimerWord1 : e.TimerWord2;
        EXPECT_EQ(WordHighFirst(tone), c.tone) << c.text;
        EXPECT_EQ(WordHighFirst(timer), c.timer) << c.text;
        EXPECT_EQ(e.EmptyFlag, c.column == 1 ? 0 : 1) << c.text;  // a second tone marks nothing used
    }
    // A first tone that is no number empties the whole entry, name too; a
    // second one only the second tone.
    TwoToneEntry e;
    // A fresh entry gets two tones and then a name, to show what the empty commits below clear.
    CommitTwoToneTone(e, 1, QStringLiteral("400"));
    CommitTwoToneTone(e, 2, QStringLiteral("500"));
    e.EntryName = "NAME";
    // Empty text in the second column returns an empty cell and clears only ToneWord2.
    EXPECT_EQ(CommitTwoToneTone(e, 2, QString()), QString());
    EXPECT_EQ(WordHighFirst(e.ToneWord2), 0);
    EXPECT_EQ(WordHighFirst(e.ToneWord1), 4000);
    EXPECT_EQ(CommitTwoToneTone(e, 1, QStringLiteral(".")), QString());
    EXPECT_EQ(e.EmptyFlag, 1);
    EXPECT_EQ(WordHighFirst(e.ToneWord1), 0);
    // The cleared name is seven spaces, not NULs.
    EXPECT_EQ(e.EntryName.raw(), QByteArray(7, ' '));
}
