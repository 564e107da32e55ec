/*
 * FillFullData rebuilds the global RadioData, ChannelTable and EmbeddedInfo from NewData's
 * records. It keeps slot 0 as the VFO, appends channels 1..512 after it, and then fills the FM
 * presets, book, signalling codes and information block in place. Most values come from the loop
 * index modulo a field's range, so neighbouring records differ.
 */
#pragma once
// Data with everything in use: the VFO and 512 channels with varied
// settings, all 100 FM presets, a full communication book, all 2-tone pairs, all 100 5-tone
// call-list entries, every info code and DTMF code, and the embedded
// information. For tests and benchmarks.

#include "data/channeltable.h"
#include "data/defaults.h"
#include "data/state.h"

inline void FillFullData()
{
    // NewData resets everything first, so any field not set below keeps its new-data value.
    NewData();
    // Slot 0 holds the VFO and counts as the first used channel, so numbered channels start at
    // index 1.
    ChannelTable[0].ChannelNo = VfoChannelNo;
    RadioData.ChannelCount = 1;
    for (int n = 1; n <= 512; ++n) {
        ChannelRecord c = EmptyChannel(n);
        c.ChannelUsed = 1;
        // The frequency is nine zero-padded digits: n=1 gives "040001250" and n=512 gives
        // "040640000".
        const QString f = QStringLiteral("%1").arg(40000000 + n * 1250, 9, 10, QLatin1Char('0'));
        c.RxFreq = f;
        c.TxFreq = f;
        c.OffsetFreq = 500000;
        // Each setting cycles through its range as n grows. For example, n=5 gives OffsetDir 2,
        // ToneType1 2 and ToneType2 0.
        c.OffsetDir = qint16(n % 3);
        c.ChannelName = QStringLiteral("CH%1").arg(n);
        c.ToneType1 = qint16(n % 3);
        c.CtcssIndex1 = qint16(n % 51);
        c.DcsCode1 = qint16(n % 512);
        c.ToneType2 = qint16((n + 1) % 3);
        c.CtcssIndex2 = qint16((n * 7) % 51);
        c.DcsCode2 = qint16((n * 5) % 512);
        c.DcsInvert2 = qint16(n % 2);
        c.SignallingType = qint16(n % 4);
        c.DtmfCodeNo = qint16(n % 16);
        c.TwoToneCodeNo = qint16(n % 32);
        c.FiveToneCodeNo = qint16(n % 100);
        c.Bandwidth = qint16(n % 3);
        c.TxPower = qint16(n % 3);
        c.ScanAdd = qint16(n % 2);
        // (n/2)%2 changes every second channel: n=1 gives 0, and n=2 and n=3 give 1.
        c.Compander = qint16((n / 2) % 2);
        c.CallTonePattern = qint16(n % 9);
        c.RogerPattern = qint16(n % 9);
        // Channel n lands at index n because the count starts at 1. After the loop the count is
        // 513.
        ChannelTable[size_t(RadioData.ChannelCount)] = c;
        ++RadioData.ChannelCount;
    }
    for (int j = 0; j < FmChannelCount; ++j) {
        FmChannelRecord& f = RadioData.FmChannelTable[size_t(j)];
        f.FmChannelNo = qint16(j);
        f.FmChannelUsed = 1;
        // The FM frequency is eight zero-padded digits: j=0 gives "00760000" and j=1 gives
        // "00763000".
        f.FmFreq = QStringLiteral("%1").arg(760000 + j * 3000, 8, 10, QLatin1Char('0'));
        f.FmScanAdd = qint16(j % 2);
    }
    for (int i = 0; i < CommBookSize; ++i) {
        CommBookEntry& e = RadioData.CommBook[size_t(i)];
        e.BookIndex = qint16(i);
        e.BookCallId = QStringLiteral("%1").arg(10000 + i);
        // The name is padded to three digits, so i=7 gives "NAME007".
        e.BookName = QStringLiteral("NAME%1").arg(i, 3, 10, QLatin1Char('0'));
    }
    SignallingRecord& s = RadioData.Signalling;
    for (int i = 0; i < TwoToneRecord::EntryCount; ++i) {
        TwoToneEntry& e = s.TwoTone.Entries[size_t(i)];
        // Every entry is copied from entry 0, so all fields except the flag and name share entry
        // 0's values. For i=0 this assigns the entry to itself.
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
        // For i=3 the text is "103E3F". For i=12 it is "112E2F".
        c.Text = QStringLiteral("%1E%2F").arg(100 + i).arg(i % 10);
        // Length is counted from the trimmed text, so both examples above give 6.
        c.Length = qint16(c.Text.text().trimmed().size());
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
