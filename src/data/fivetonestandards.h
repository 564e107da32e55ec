#pragma once
// The 14 fixed 5-tone signalling standards. The records keep a standard as
// its index 0..13 in this table; the tone texts exist only for display.

#include <QString>
#include <QStringList>
#include <array>

struct FiveToneStandard {
    const char* name;
    // The tone text of the digits 0..9, A..F, as written ("652.0" keeps its
    // ".0", "825/885" is one text); nullptr for a digit without a tone.
    std::array<const char*, 16> tones;
    int defaultToneLengthMs;  // 40, 70 or 100
};

inline constexpr int FiveToneStandardCount = 14;
const std::array<FiveToneStandard, FiveToneStandardCount>& FiveToneStandards();

// The 14 names in table order (the items of every standard list).
QStringList FiveToneStandardNames();
// The index of the first standard whose name equals `name` exactly; -1 for
// any other text.
int FiveToneStandardIndex(const QString& name);

// The labels of the info text, in order: the frequency header, the tone
// length, the "A" line and the "E" line.
struct StandardInfoLabels {
    QString frequency;
    QString toneLength;
    QString digitA;
    QString digitE;
};
// The info text of a selected name, every line ending in CR LF: the name,
// the frequency header + "(Hz)", then for a standard its 16 digit lines
// ("5 652.0", "B " for a digit without tone), the tone length line
// (label + "(ms) " + default), and the label + " A" and label + " E" lines.
QString StandardInfoText(const QString& name, const StandardInfoLabels& labels);
