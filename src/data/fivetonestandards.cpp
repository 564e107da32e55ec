/*
 * Holds the fixed table of the 14 standards and serves it three ways: as the array itself, as a
 * name list, and as an info text for a selected name. The name list and the index lookup both walk
 * the table in its own order, so an index from FiveToneStandardIndex is the position of that name
 * in FiveToneStandardNames and in the array. StandardInfoText builds on the index lookup, and the
 * table is constant, so no call order matters.
 */
#include "data/fivetonestandards.h"

namespace {

// Marks a digit without a tone; StandardInfoText writes nothing after that digit's space.
constexpr const char* kNone = nullptr;

// The position of each entry is the index the records store, so moving an entry changes the
// standard of every stored index.
const std::array<FiveToneStandard, FiveToneStandardCount> kStandards = {{
    {"ZVEI1", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "2800", "810", "970", "885", "2600", "680"}, 70},
    {"ZVEI2", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "885", "810", "740", "680", "970", "2600"}, 70},
    {"ZVEI3", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
               "885", kNone, kNone, kNone, "2400", kNone}, 70},
    {"PZVEI", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "970", "810", "2800", "885", "2600", "680"}, 70},
    {"DZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
               "825/885", "740", "2600", "885", "2400", "680"}, 70},
    {"PDZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                "825", "886", "2600", "856", "2400", kNone}, 70},
    {"CCIR1", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "2400", "930", "2247", "991", "2110", "1055"}, 100},
    {"CCIR2", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "2400", "930", "2247", "991", "2110", "1055"}, 70},
    {"PCCIR", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "1050", "930", "2400", "991", "2110", kNone}, 100},
    {"EEA", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
             "1055", "930", "2400", "991", "2110", "2247"}, 40},
    {"EURO SIGNAL", {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7",
                     "470.8", kNone, kNone, kNone, kNone, "1062.9", kNone}, 100},
    {"NATEL", {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477",
               "1995", "571", "2205", "2437", "1805", "2694"}, 70},
    {"MODAT", {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5",
               "1987.5", kNone, kNone, kNone, kNone, "487.5", kNone}, 40},
    {"CCITT", {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0",
               "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70},
}};

// Every line of the info text ends with CR LF, the last one included.
const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

const std::array<FiveToneStandard, FiveToneStandardCount>& FiveToneStandards()
{
    return kStandards;
}

QStringList FiveToneStandardNames()
{
    QStringList names;
    for (const FiveToneStandard& s : kStandards)
        names << QString::fromLatin1(s.name);
    return names;
}

int FiveToneStandardIndex(const QString& name)
{
    for (int i = 0; i < FiveToneStandardCount; ++i) {
        // The match is exact and case-sensitive, and the first equal name wins.
        if (name == QLatin1String(kStandards[size_t(i)].name))
            return i;
    }
    return -1;
}

QString StandardInfoText(const QString& name, const StandardInfoLabels& labels)
{
    QString text = name + kLineEnd + labels.frequency + QStringLiteral("(Hz)") + kLineEnd;
    const int index = FiveToneStandardIndex(name);
    // A name outside the table still gets its name line and the frequency header line, but no
    // digit, tone length, A or E lines.
    if (index < 0)
        return text;
    const FiveToneStandard& s = kStandards[size_t(index)];
    for (int digit = 0; digit < 16; ++digit) {
        // The digit is one upper-case hex character, so 10..15 show as A..F. For EURO SIGNAL,
        // digit 5 gives "5 652.0"; for ZVEI3, digit 11 has kNone and gives "B " with nothing after
        // the space.
        text += QString::number(digit, 16).toUpper() + QLatin1Char(' ');
        if (s.tones[size_t(digit)])
            text += QLatin1String(s.tones[size_t(digit)]);
        text += kLineEnd;
    }
    // For CCIR1 this line ends in "(ms) 100".
    text += labels.toneLength + QStringLiteral("(ms) ") + QString::number(s.defaultToneLengthMs) + kLineEnd;
    text += labels.digitA + QStringLiteral(" A") + kLineEnd;
    text += labels.digitE + QStringLiteral(" E") + kLineEnd;
    return text;
}
