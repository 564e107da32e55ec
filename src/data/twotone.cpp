/*
 * Converts 2-tone settings between the texts the editors show and the byte pairs a TwoToneRecord
 * stores. Box selects tone box A..D by index. Box tones are low-byte-first words, while the decode
 * pair and the entries are high-byte-first words, so each field must go through its matching
 * helper. Every word is clamped by Word before it is stored.
 */
#include "data/twotone.h"

#include "data/freqtext.h"
#include "platform/numbers.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// kBoxLow and kHigh bound what the box and entry editors accept; NormalizedToneText lets values
// down to kSaveLow through instead.
constexpr double kBoxLow = 288.0;
constexpr double kSaveLow = 280.0;
constexpr double kHigh = 3106.0;

BytePair& Box(TwoToneRecord& r, int box)
{
    switch (box) {
    case 0: return r.ToneA;
    case 1: return r.ToneB;
    case 2: return r.ToneC;
    default: return r.ToneD;
    }
}

const BytePair& Box(const TwoToneRecord& r, int box)
{
    return Box(const_cast<TwoToneRecord&>(r), box);
}

quint16 Word(qint64 value)
{
    // Values are clamped rather than wrapped: -5 stores 0 and 70000 stores 65535.
    return quint16(std::clamp<qint64>(value, 0, 0xFFFF));
}

}  // namespace

QStringList TwoToneDecodeFormats()
{
    return {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("A-D"), QStringLiteral("B-A"),
            QStringLiteral("B-C"), QStringLiteral("B-D"), QStringLiteral("C-A"), QStringLiteral("C-B"),
            QStringLiteral("C-D"), QStringLiteral("D-A"), QStringLiteral("D-B"), QStringLiteral("D-C"),
            QStringLiteral("Long A"), QStringLiteral("Long B"), QStringLiteral("Long C")};
}

TwoToneFormatBoxes DecodeFormatBoxes(int format)
{
    if (format < 0 || format > 14)
        return {-1, -1};
    if (format >= 12)
        return {format - 12, -1};
    // Formats 0..11 are ordered pairs of distinct boxes, three per first box, and the second index
    // skips the first box. For format 4, first is 1 (B) and second is 4 % 3 = 1; that is >= 1, so
    // it becomes 2 (C), giving B-C.
    const int first = format / 3;
    int second = format % 3;
    if (second >= first)
        ++second;
    return {first, second};
}

QString ToneBoxTextOnLeave(const QString& text)
{
    // A text that is not a number counts as 0 and so comes back as the lowest box tone.
    const double v = TextToDoubleOr(text, 0.0);
    return NumberText(qBound(kBoxLow, v, kHigh));
}

QString NormalizedToneText(const QString& text)
{
    bool ok = false;
    const double v = TextToDouble(text, &ok);
    // An unparseable text becomes 2000 rather than the lower bound.
    if (!ok)
        return QStringLiteral("2000");
    return NumberText(qBound(kSaveLow, v, kHigh));
}

void RepairTwoToneDefaultTones(TwoToneRecord& r)
{
    for (int box = 0; box < 4; ++box) {
        BytePair& p = Box(r, box);
        // A high byte of 0 or 255 marks an unset box; only such boxes get their default, so a set
        // tone is kept.
        if (p[1] == 0 || p[1] == 255)
            SetWordLowFirst(p, TwoToneDefaultBoxTenths[box]);
    }
}

double TwoToneBoxTone(const TwoToneRecord& r, int box)
{
    return WordLowFirst(Box(r, box)) / 10.0;
}

void SetTwoToneBoxTone(TwoToneRecord& r, int box, double hz)
{
    SetWordLowFirst(Box(r, box), Word(ToneTenths(hz)));
}

void SetTwoToneDecodePair(TwoToneRecord& r, double first, double second)
{
    SetWordHighFirst(r.DecodeToneWord1, Word(ToneTenths(first)));
    SetWordHighFirst(r.DecodeTimerWord1, Word(ToneTimerWord(first)));
    // A second tone of 0 or less clears both second words.
    if (second > 0) {
        SetWordHighFirst(r.DecodeToneWord2, Word(ToneTenths(second)));
        SetWordHighFirst(r.DecodeTimerWord2, Word(ToneTimerWord(second)));
    } else {
        r.DecodeToneWord2 = {0, 0};
        r.DecodeTimerWord2 = {0, 0};
    }
}

TwoToneEntryCells TwoToneEntryTexts(const TwoToneEntry& e)
{
    // An entry shows blank when flagged empty or when its first timer word is 0. It shows no
    // second tone when its second timer word is 0.
    if (e.EmptyFlag != 0 || WordHighFirst(e.TimerWord1) == 0)
        return {};
    TwoToneEntryCells cells;
    cells.first = OneDecimalText(WordHighFirst(e.ToneWord1) / 10.0);
    if (WordHighFirst(e.TimerWord2) != 0)
        cells.second = OneDecimalText(WordHighFirst(e.ToneWord2) / 10.0);
    cells.name = TrimFixedString(e.EntryName);
    return cells;
}

QString CommitTwoToneTone(TwoToneEntry& e, int column, const QString& text)
{
    bool ok = false;
    const double typed = TextToDouble(text, &ok);
    if (!ok) {
        // An unparseable text in column 1 empties the whole entry and blanks the name to seven
        // spaces; in any other column it clears only the second tone.
        if (column == 1) {
            e.EmptyFlag = 1;
            e.TimerWord1 = e.TimerWord2 = e.ToneWord1 = e.ToneWord2 = {0, 0};
            e.EntryName = QByteArray(7, ' ');
        } else {
            e.TimerWord2 = e.ToneWord2 = {0, 0};
        }
        return QString();
    }
    // Both words are derived from the clamped value, and the returned text shows that value, so
    // typing 5000 stores and shows kHigh.
    const double v = qBound(kBoxLow, typed, kHigh);
    const quint16 timer = Word(ToneTimerWord(v, 16));
    const quint16 tone = Word(ToneTenths(v));
    if (column == 1) {
        e.EmptyFlag = 0;
        SetWordHighFirst(e.TimerWord1, timer);
        SetWordHighFirst(e.ToneWord1, tone);
    } else {
        SetWordHighFirst(e.TimerWord2, timer);
        SetWordHighFirst(e.ToneWord2, tone);
    }
    return OneDecimalText(v);
}
