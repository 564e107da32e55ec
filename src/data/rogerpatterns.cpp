/*
 * Maps pattern numbers onto RadioData's roger-beep table and judges whether each pattern can play.
 * RogerPattern is the bounds check every lookup goes through, and ValidPatternNo is the single
 * validity test that both CountValidPatterns and ValidateChannelPatterns rely on.
 */
#include "data/rogerpatterns.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/state.h"

RogerBeepPattern* RogerPattern(int n)
{
    if (n < 1 || n > RogerBeepPatternCount)
        return nullptr;
    // Numbers are 1-based, so pattern 1 is table entry 0.
    return &RadioData.RogerBeepTable[size_t(n - 1)];
}

int GetPatternLength(int n)
{
    const RogerBeepPattern* p = RogerPattern(n);
    if (!p)
        return 0;
    // Durations are stored in 10 ms units: tones of 3, 0 and 5 give 80 ms.
    int ms = 0;
    // Negative lengths from odd files would cancel real tones out of the sum.
    for (const RogerBeepTone& t : p->Tones)
        if (t.Duration > 0)
            ms += t.Duration * 10;
    return ms;
}

int ValidPatternNo(int n)
{
    const RogerBeepPattern* p = RogerPattern(n);
    // A pattern repeated fewer than once plays nothing, so its tones are not looked at.
    if (!p || p->RepeatCount < 1)
        return 0;
    for (const RogerBeepTone& t : p->Tones)
        if (t.Duration > 0)
            return n;
    return 0;
}

int CountValidPatterns()
{
    int count = 0;
    for (int n = 1; n <= RogerBeepPatternCount; ++n)
        count += ValidPatternNo(n) != 0;
    return count;
}

QString PatternNoText(int n)
{
    if (n < 1 || n > RogerBeepPatternCount)
        return GetBuiltinText(29200);
    return QString::number(n);
}

void ValidateChannelPatterns()
{
    // Only the first UsedChannelCount records are visited; a channel naming pattern 3 whose tones
    // all have Duration 0 gets 0.
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        ChannelRecord& c = ChannelTable[size_t(i)];
        c.CallTonePattern = qint16(ValidPatternNo(c.CallTonePattern));
        c.RogerPattern = qint16(ValidPatternNo(c.RogerPattern));
    }
}
