/*
 * Builds the display texts of channel grid cells from a record's fields. ChannelCellText picks the
 * column and passes the work to the per-field helpers. The caller reads the language texts once
 * into a CellTexts and passes that, together with the CTCSS and DCS lists, to every cell of a
 * redraw. A tone index outside its list falls back to the list's first item through
 * ListItemOrFirst.
 */
#include "data/cellformat.h"

#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/rogerpatterns.h"

const QStringList& DcsCodeTexts()
{
    // The list is built on the first call and kept for the rest of the run; each entry is the
    // octal text at the same index with N appended.
    static const QStringList texts = [] {
        QStringList list;
        list.reserve(512);
        for (int i = 0; i < 512; ++i)
            list << DcsOctalTexts()[i] + QLatin1Char('N');
        return list;
    }();
    return texts;
}

CellTexts CellTexts::Current()
{
    return {GetLangText(1205), GetLangText(1221), GetLangText(1204), GetLangText(1206)};
}

QString ListItemOrFirst(const QStringList& items, int index)
{
    if (items.isEmpty())
        return {};
    if (index < 0 || index >= items.size())
        index = 0;
    return items.at(index);
}

QString BandwidthCellText(int bandwidth)
{
    switch (bandwidth) {
    case 0: return QStringLiteral("12.5K");
    case 1: return QStringLiteral("20K");
    // Every value other than 0 and 1, negative ones included, shows 25K.
    default: return QStringLiteral("25K");
    }
}

QString PowerCellText(int power, const CellTexts& texts)
{
    if (power < 0)
        return {};
    if (power == 0)
        return texts.powerLow;
    if (power == 1)
        return texts.powerMiddle;
    // Any value of 2 or more shows the high text.
    return texts.powerHigh;
}

QString ToneCellText(int toneType, int ctcssIndex, int dcsCode, int dcsInvert,
                     const QStringList& ctcssTexts, const QStringList& dcsTexts,
                     const CellTexts& texts)
{
    if (toneType == 1)
        return ListItemOrFirst(ctcssTexts, ctcssIndex);
    if (toneType == 2) {
        QString text = QLatin1Char('D') + ListItemOrFirst(dcsTexts, dcsCode);
        // The last character is replaced by I, so D023N becomes D023I, for any invert value of 1
        // or more. The size check skips a lone "D", which comes from an empty list.
        if (dcsInvert >= 1 && text.size() > 1)
            text[text.size() - 1] = QLatin1Char('I');
        return text;
    }
    return texts.none;
}

QString SignallingCellText(const ChannelRecord& ch, const CellTexts& texts)
{
    switch (ch.SignallingType) {
    // DtmfCodeNo is 0-based and shown from M1, while the 2-tone and 5-tone numbers are shown as
    // stored.
    case 1: return QStringLiteral("DTMF M%1").arg(int(ch.DtmfCodeNo) + 1);
    case 2: return QStringLiteral("2tone %1").arg(int(ch.TwoToneCodeNo));
    case 3: return QStringLiteral("5tone %1").arg(int(ch.FiveToneCodeNo));
    default: return texts.none;
    }
}

QString ChannelCellText(const ChannelRecord& ch, int column, const QStringList& ctcssTexts,
                        const QStringList& dcsTexts, const CellTexts& texts)
{
    switch (column) {
    case 1: return StoredToFreqText(ch.RxFreq.text());
    case 2: return StoredToFreqText(ch.TxFreq.text());
    case 3: return TrimFixedString(ch.ChannelName);
    case 4: return PatternNoText(ch.CallTonePattern);
    case 5: return BandwidthCellText(ch.Bandwidth);
    case 6: return PatternNoText(ch.RogerPattern);
    case 7: return PowerCellText(ch.TxPower, texts);
    case 8:
        return ToneCellText(ch.ToneType1, ch.CtcssIndex1, ch.DcsCode1, ch.DcsInvert1,
                            ctcssTexts, dcsTexts, texts);
    case 9:
        return ToneCellText(ch.ToneType2, ch.CtcssIndex2, ch.DcsCode2, ch.DcsInvert2,
                            ctcssTexts, dcsTexts, texts);
    case 10: return SignallingCellText(ch, texts);
    default: return {};
    }
}
