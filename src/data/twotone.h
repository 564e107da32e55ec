#pragma once
// The 2-tone settings: the decode formats, the tone rules of the settings
// dialog, and the commits of its tone-pair table. Tones are in hertz; the
// record keeps them in tenths with a timer word beside them.

#include "data/records.h"

#include <QString>
#include <QStringList>

// The 15 decode formats in list order ("A-B" .. "Long C").
QStringList TwoToneDecodeFormats();
// The tone boxes (0 = A .. 3 = D) a decode format takes its first and second
// tone from; second is -1 for the Long formats. Both -1 for a format beyond
// the list.
struct TwoToneFormatBoxes {
    int first;
    int second;
};
TwoToneFormatBoxes DecodeFormatBoxes(int format);

// A tone box left by the user: its number clamped to 288..3106 Hz, written
// as its shortest text; an empty text or one that is not a number counts
// as 0 (so it becomes "288").
QString ToneBoxTextOnLeave(const QString& text);
// A tone box before the settings are saved: "2000" when the text is not a
// number, else the number clamped to 280..3106 Hz as its shortest text.
QString NormalizedToneText(const QString& text);

// The default tones A to D in tenths of a hertz: 321.7, 928.1, 626.5 and
// 2043.8 Hz.
inline constexpr quint16 TwoToneDefaultBoxTenths[4] = {3217, 9281, 6265, 20438};

// Tones A to D with a high byte 0 or 255 get their default.
void RepairTwoToneDefaultTones(TwoToneRecord& record);
// Tone `box` (0 = A .. 3 = D) of the record, in hertz.
double TwoToneBoxTone(const TwoToneRecord& record, int box);
// Stores tone `box` in tenths, low byte first.
void SetTwoToneBoxTone(TwoToneRecord& record, int box, double hz);
// The decode pair and its timer words from the first and second tone (a
// second tone of 0 or less clears the second word and timer).
void SetTwoToneDecodePair(TwoToneRecord& record, double first, double second);

// A table entry's cells: the first tone, the second tone (empty without a
// second timer word) and the name; all empty for an entry not in use or
// without a first timer word.
struct TwoToneEntryCells {
    QString first;
    QString second;
    QString name;
};
TwoToneEntryCells TwoToneEntryTexts(const TwoToneEntry& entry);

// Commits a tone editor's text into column 1 (first tone) or 2 (second
// tone) of an entry. A number is clamped to 288..3106 Hz and stored with its
// timer word; column 1 marks the entry used. A text that is not a number
// empties the second tone, or for column 1 the whole entry (name too).
// Returns the cell's new text ("" when emptied).
QString CommitTwoToneTone(TwoToneEntry& entry, int column, const QString& text);
