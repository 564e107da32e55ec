#pragma once
// Validity of the eight roger-beep patterns that channels name as their call
// tone and roger beep. Pattern n (1..8) is valid when its RepeatCount is at
// least 1 and one of its tones has a Duration above 0; frequencies play no
// part.

#include <QString>

struct RogerBeepPattern;

// Pattern n (1..8) of RadioData's table; nullptr for any other n.
RogerBeepPattern* RogerPattern(int n);

// The sum of the positive tone lengths of pattern n, in ms (0 outside 1..8).
int GetPatternLength(int n);
// n when pattern n is valid, else 0 (also for n outside 1..8).
int ValidPatternNo(int n);
// How many of the patterns 1..8 are valid.
int CountValidPatterns();
// The channel grid's text of a pattern number: the off text (built-in text
// 29200) outside 1..8, else the number. Validity is not tested.
QString PatternNoText(int n);
// Every used channel, the VFO included, names only valid patterns: a
// CallTonePattern or RogerPattern that is not valid becomes 0.
void ValidateChannelPatterns();
