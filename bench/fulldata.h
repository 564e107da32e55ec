#pragma once
// A full data set for the benchmarks and the printed report's tests: all 512
// channels with varied settings, the VFO and all 100 FM presets in use, every
// 2-tone pair and 5-tone call-list entry in use, every info code and DTMF
// code, a full communication book and the embedded information; English
// texts.

#include "benchstart.h"
#include "data/channeltable.h"
#include "data/datafile.h"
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
        c.OffsetFreq = 500000;
        c.OffsetDir = qint16(n % 3);
        c.CtcssIndex2 = qint16((n * 7) % 51);
        c.DtmfCodeNo = qint16(n % 16);
        c.TwoToneCodeNo = qint16(n % 32);
        c.FiveToneCodeNo = qint16(n % 100);
        c.Bandwidth = qint16(n % 3);
        c.TxPower = qint16(n % 3);
        c.ScanAdd = qint16(n % 2);
        c.Compander = qint16((n / 2) % 2);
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
    SignallingRecord& s = RadioData.Signalling;
    // Every 2-tone entry holds the default pair of entry 0.
    for (int i = 0; i < TwoToneRecord::EntryCount; ++i) {
        TwoToneEntry& e = s.TwoTone.Entries[size_t(i)];
        e = s.TwoTone.Entries[0];
        e.EmptyFlag = 0;
        e.EntryName = QStringLiteral("TT%1").arg(i);
    }
    for (int i = 0; i < FiveToneRecord::EntryCount; ++i) {
        FiveToneEntry& e = s.FiveTone.Entries[size_t(i)];
        e.EmptyFlag = 0;
        e.Standard = quint8(i % 14);
        e.CodeLength = 5;
        e.ToneLength = quint8(3 + i % 8);
        e.Code = QStringLiteral("%1").arg(12000 + i);
        e.Name = QStringLiteral("FT%1").arg(i);
    }
    for (int i = 0; i < 8; ++i) {
        InfoCodeRecord& c = s.FiveTone.InfoCodes[size_t(i)];
        c.DecodeFunction = quint8(i % 7);
        c.DecodeResponse = quint8(i % 3);
        c.CodeLength = 5;
        c.Code = QStringLiteral("%1").arg(54320 + i);
        c.Name = QStringLiteral("INFO%1").arg(i + 1);
    }
    for (int i = 0; i < 16; ++i) {
        DtmfCodeEntry& c = s.Dtmf.Codes[size_t(i)];
        c.Text = QStringLiteral("%1E%2F").arg(100 + i).arg(i % 10);
        c.Length = 6;
    }
    for (int i = 0; i < CommBookSize; ++i) {
        CommBookEntry& e = RadioData.CommBook[size_t(i)];
        e.BookIndex = qint16(i);
        e.BookCallId = QStringLiteral("%1").arg(10000 + i);
        e.BookName = QStringLiteral("NAME%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    EmbeddedInfo.InfoBandIndex = 0;
    EmbeddedInfo.SerialNumber = "SN-0012345";
    EmbeddedInfo.ProductionDate = "2025-03-04";
    EmbeddedInfo.MaintenanceDate = "2026-01-02";
    EmbeddedInfo.MaintenanceReason = "Replaced the antenna";
    EmbeddedInfo.AreaCode = QStringLiteral("0086");
    EmbeddedInfo.ManufactureCode = "BATCH-07";
    EmbeddedInfo.UserCode = "12";
    EmbeddedInfo.DealerCode = "DLR-01";
    EmbeddedInfo.StockDate = "2025-04-01";
    EmbeddedInfo.SellDate = "2025-05-01";
    EmbeddedInfo.Seller = "Wang";
    EmbeddedInfo.RfFirmwareVersion = QStringLiteral("V2.05");
    EmbeddedInfo.LcdFirmwareVersion = QStringLiteral("V1.123");
}
