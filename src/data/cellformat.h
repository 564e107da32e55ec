#pragma once
// The texts of the main window's grid cells and of the printed report's
// channel values, made from copies of the records; nothing here changes a
// record. Out-of-range values are shown the way the
// grids show them (a tone index outside its list shows the list's first item).

#include "data/records.h"
#include "data/tonetexts.h"

#include <QString>
#include <QStringList>

// The 512 DCS code texts, index = code: three octal digits and "N" ("023N").
const QStringList& DcsCodeTexts();

// The language texts the cells use, read once per redraw: the power texts
// 1205, 1221, 1204 and the "none" text 1206.
struct CellTexts {
    QString powerLow, powerMiddle, powerHigh, none;
    static CellTexts Current();
};

// The item at `index` of a list; item 0 when the index lies outside it, ""
// for an empty list.
QString ListItemOrFirst(const QStringList& items, int index);

QString BandwidthCellText(int bandwidth);  // "12.5K", "20K", else "25K"
QString PowerCellText(int power, const CellTexts& texts);  // "" below 0
// Tone type 1 CTCSS, 2 DCS ("D023N", inverted "D023I"), anything else "none".
QString ToneCellText(int toneType, int ctcssIndex, int dcsCode, int dcsInvert,
                     const QStringList& ctcssTexts, const QStringList& dcsTexts,
                     const CellTexts& texts);
// "DTMF M1", "2tone 3", "5tone 7", else "none".
QString SignallingCellText(const ChannelRecord& ch, const CellTexts& texts);

// The channel grid's text of column 1..10 for a channel; "" for others.
QString ChannelCellText(const ChannelRecord& ch, int column, const QStringList& ctcssTexts,
                        const QStringList& dcsTexts, const CellTexts& texts);
