#pragma once
// A full data set for the benchmarks: all 512 channels, the VFO and all 100
// FM presets in use, every 2-tone and 5-tone entry in use, English texts.

#include "benchstart.h"
#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"

#include <QString>

inline void FullData()
{
    StartInEnglish();
    NewData();
    ChannelRecord vfo = ChannelTable[0];
    vfo.ChannelNo = VfoChannelNo;
    ChannelTable[0] = vfo;
    for (int n = 1; n <= 512; ++n) {
        ChannelRecord c = EmptyChannel(n);
        c.ChannelUsed = 1;
        const QString f = QStringLiteral("0%1").arg(40000000 + n * 1250, 8, 10, QLatin1Char('0'));
        c.RxFreq = f;
        c.TxFreq = f;
        c.ChannelName = QStringLiteral("CH%1").arg(n);
        c.ToneType1 = qint16(n % 3);
        c.CtcssIndex1 = qint16(n % 51);
        c.DcsCode1 = qint16(n % 512);
        c.ToneType2 = qint16((n + 1) % 3);
        c.DcsCode2 = qint16(n % 512);
        c.DcsInvert2 = qint16(n % 2);
        c.SignallingType = qint16(n % 4);
        c.CallTonePattern = qint16(n % 9);
        c.RogerPattern = qint16(n % 9);
        ChannelTable[size_t(n)] = c;
    }
    RadioData.ChannelCount = 513;
    for (int j = 0; j < FmChannelCount; ++j) {
        FmChannelRecord& f = RadioData.FmChannelTable[size_t(j)];
        f.FmChannelNo = qint16(j);
        f.FmChannelUsed = 1;
        f.FmFreq = QStringLiteral("%1").arg(760000 + j * 3000, 8, 10, QLatin1Char('0'));
        f.FmScanAdd = qint16(j % 2);
    }
    for (auto& e : RadioData.Signalling.TwoTone.Entries)
        e.EmptyFlag = 0;
    for (auto& e : RadioData.Signalling.FiveTone.Entries)
        e.EmptyFlag = 0;
}
