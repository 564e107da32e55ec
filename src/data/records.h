#pragma once
// The radio data records. Field names, order and widths follow the data file
// layout; the in-memory layout is free, and data files are read and written
// field by field (data/recordio.h), never as raw structs.
//
// Integer = qint16, Long = qint32, Byte = quint8. Text fields are FixedText<N>.
// Arrays are 0-based here: roger-beep pattern n (1..8) is RogerBeepTable[n-1]
// and its tone t (1..14) is Tones[t-1]; 2-tone entry k (0..31) is
// TwoTone.Entries[k]; 5-tone call-list entry k (0..99) is FiveTone.Entries[k];
// info code n (1..8) is FiveTone.InfoCodes[n-1].

#include "data/fixedtext.h"

#include <QString>
#include <QtGlobal>
#include <array>

// Two bytes of a 16-bit word kept in the order the record stores them. The
// 2-tone block stores most words high byte first and the tones A..D low byte
// first; the helpers below read and write them without a byte-order guess.
using BytePair = std::array<quint8, 2>;
inline quint16 WordHighFirst(const BytePair& p) { return quint16(p[0] << 8 | p[1]); }
inline quint16 WordLowFirst(const BytePair& p) { return quint16(p[1] << 8 | p[0]); }
inline void SetWordHighFirst(BytePair& p, quint16 w) { p[0] = quint8(w >> 8); p[1] = quint8(w & 0xFF); }
inline void SetWordLowFirst(BytePair& p, quint16 w) { p[0] = quint8(w & 0xFF); p[1] = quint8(w >> 8); }

// ---------------------------------------------------------------- DTMF

// A DTMF code memory or PTT-ID code (26 bytes in a file).
struct DtmfCodeEntry {
    static constexpr int FileSize = 26;
    FixedText<24> Text;
    qint16 Length = 0;  // number of significant characters of Text
};

// The kill and stun codes (16 bytes in a file).
struct DtmfShortCodeEntry {
    static constexpr int FileSize = 16;
    FixedText<14> Text;
    qint16 Length = 0;
};

// DTMF settings (531 bytes in a file).
struct DtmfRecord {
    static constexpr int FileSize = 531;
    std::array<DtmfCodeEntry, 16> Codes;  // M1..M16
    DtmfCodeEntry PttIdBegin;             // 416
    DtmfCodeEntry PttIdEnd;               // 442
    DtmfShortCodeEntry KillCode;          // 468
    DtmfShortCodeEntry StunCode;          // 484
    qint16 AniOn = 0;                     // 500
    qint16 SendTime = 0;                  // 502
    qint16 PttIdMode = 0;                 // 504
    qint16 OwnIdLength = 0;               // 506
    FixedText<5> OwnId;                   // 508
    qint16 Separator = 0;                 // 513
    qint16 GroupCode = 0;                 // 515
    qint16 DecodeResponse = 0;            // 517
    qint16 FirstDigitDelay = 0;           // 519
    qint16 PreSendDelay = 0;              // 521
    qint16 ResetTime = 0;                 // 523
    qint16 PostSendDelay = 0;             // 525
    qint16 PauseTime = 0;                 // 527
    qint16 SideTone = 0;                  // 529
};

// ---------------------------------------------------------------- 2-tone

// One entry of the 2-tone table (17 bytes in a file).
struct TwoToneEntry {
    static constexpr int FileSize = 17;
    qint16 EmptyFlag = 0;   // 0 = in use, 1 = empty (little-endian)
    BytePair TimerWord1{};  // high byte first
    BytePair TimerWord2{};
    BytePair ToneWord1{};
    BytePair ToneWord2{};
    FixedText<7> EntryName;
};

// 2-tone settings: 24-byte header, then 32 entries (568 bytes in a file).
struct TwoToneRecord {
    static constexpr int FileSize = 568;
    static constexpr int EntryCount = 32;
    BytePair DecodeToneWord1{};   // 0-1, high byte first
    BytePair DecodeToneWord2{};   // 2-3, high byte first
    quint8 DecodeFormat = 0;      // 4
    BytePair DecodeTimerWord1{};  // 5-6, high byte first
    BytePair DecodeTimerWord2{};  // 7-8, high byte first
    quint8 EncodeSetting4 = 0;    // 9
    quint8 DecodeSetting1 = 0;    // 10
    quint8 SideTone = 0;          // 11
    BytePair ToneA{};             // 12-13, low byte first
    BytePair ToneB{};             // 14-15
    BytePair ToneC{};             // 16-17
    BytePair ToneD{};             // 18-19
    quint8 EncodeSetting0 = 0;    // 20
    quint8 EncodeSetting1 = 0;    // 21
    quint8 EncodeSetting2 = 0;    // 22
    quint8 EncodeSetting3 = 0;    // 23
    std::array<TwoToneEntry, EntryCount> Entries;  // from 24
};

// ---------------------------------------------------------------- 5-tone

// One 5-tone info code (22 bytes in a file).
struct InfoCodeRecord {
    static constexpr int FileSize = 22;
    quint8 DecodeFunction = 0;
    quint8 DecodeResponse = 0;
    quint8 CodeLength = 0;
    FixedText<12> Code;
    FixedText<7> Name;
};

// One 5-tone call-list entry or PTT-ID entry (53 bytes in a file).
struct FiveToneEntry {
    static constexpr int FileSize = 53;
    qint16 EmptyFlag = 0;  // 0 = in use, anything else = empty
    quint8 Reserved = 0;
    quint8 Standard = 0;
    quint8 CodeLength = 0;
    quint8 ToneLength = 0;
    FixedText<40> Code;
    FixedText<7> Name;
};

// 5-tone settings (5,607 bytes in a file).
struct FiveToneRecord {
    static constexpr int FileSize = 5607;
    static constexpr int EntryCount = 100;
    quint8 Reserved = 0;         // 0
    quint8 DecodeResponse = 0;   // 1
    quint8 Standard = 0;         // 2
    quint8 OwnIdLength = 0;      // 3
    quint8 ToneLength = 0;       // 4
    FixedText<6> OwnId;          // 5
    quint8 TimeA = 0;            // 11
    quint8 TimeB = 0;            // 12
    quint8 TimeC = 0;            // 13
    quint8 ValueD = 0;           // 14
    qint16 FirstDigitDelay = 0;  // 15
    qint16 PauseTime = 0;        // 17
    qint16 PauseDigit = 0;       // 19
    qint16 SideTone = 0;         // 21
    qint16 AniSeparator = 0;     // 23
    std::array<InfoCodeRecord, 8> InfoCodes;  // 25
    FiveToneEntry PttIdBegin;                 // 201
    FiveToneEntry PttIdEnd;                   // 254
    std::array<FiveToneEntry, EntryCount> Entries;  // 307
};

// ---------------------------------------------------------------- options, scan, alert

// The radio's function options (81 bytes in a file).
struct OptionRecord {
    static constexpr int FileSize = 81;
    qint16 KeyTone = 0;
    qint16 TimeOutTimer = 0;
    qint16 AutoPowerOff = 0;
    qint16 SquelchLevel = 0;
    qint16 SpeakerVolume = 0;
    qint16 PowerOnPasswordOn = 0;
    qint16 ScanMethod = 0;
    qint16 Contrast = 0;
    qint16 DisplayColor = 0;
    qint16 BacklightLevel = 0;
    qint16 ToneBurstFreq = 0;
    qint16 RadioDisplayMode = 0;
    qint16 SquelchKeyFunction = 0;
    qint16 PowerOnMode = 0;
    qint16 MicVolume = 0;
    qint16 EarphoneVolume = 0;
    FixedText<5> PowerOnPassword;  // 32
    qint16 FmMonitor = 0;          // 37
    qint16 FreqStep = 0;
    qint16 TailEliminationFreq = 0;
    qint16 TailEliminationMode = 0;
    qint16 ChannelMenuLock = 0;
    qint16 DisplaySubMode = 0;
    qint16 ChannelAutoSave = 0;
    qint16 FunctionSetLock = 0;
    qint16 InitOperationLock = 0;
    qint16 MemoryChannelIndex = 0;
    qint16 Group2ChannelIndex = 0;
    qint16 Group3ChannelIndex = 0;
    qint16 OptionReserved1 = 0;
    qint16 FmRadioOn = 0;
    qint16 FmVfoMemory = 0;
    qint16 VfoMemoryMode = 0;
    qint16 FmMemoryChannelIndex = 0;
    qint16 OptionReserved2 = 0;
    FixedText<8> PowerOnMessage;   // 73
};

// Scan settings (18 bytes, one byte per field).
struct ScanRecord {
    static constexpr int FileSize = 18;
    quint8 ScanMode = 0;
    quint8 PriorityMode = 0;
    quint8 RevertChannel = 0;
    quint8 LookBackTimeA = 0;
    quint8 LookBackTimeB = 0;
    quint8 RxResumeDelay = 0;
    quint8 TxResumeDelay = 0;
    quint8 ScanReserved7 = 0;
    quint8 ScanEntryTone = 0;
    quint8 ScanReserved9 = 0;
    quint8 ScanReserved10 = 0;
    quint8 Priority1Group1 = 0;
    quint8 ScanReserved12 = 0;
    quint8 Priority2Group1 = 0;
    quint8 Priority1Group2 = 0;
    quint8 Priority2Group2 = 0;
    quint8 Priority1Group3 = 0;
    quint8 Priority2Group3 = 0;
};

// Emergency-alarm settings (12 bytes, one byte per field).
struct AlertRecord {
    static constexpr int FileSize = 12;
    quint8 AlarmType = 0;
    quint8 AlarmIdType = 0;
    quint8 AlarmIdCode = 0;
    quint8 AlarmTime = 0;
    quint8 AlarmTxTime = 0;
    quint8 AlarmRxTime = 0;
    quint8 AlarmChannelSelect = 0;
    quint8 AlarmChannel = 0;
    quint8 AlarmPeriod = 0;
    quint8 LoneWorkAutoDetect = 0;
    quint8 PreAlertTime = 0;
    quint8 LoneWorkTime = 0;
};

// The signalling and settings block (6,817 bytes in a file).
struct SignallingRecord {
    static constexpr int FileSize = 6817;
    DtmfRecord Dtmf;          // 0
    TwoToneRecord TwoTone;    // 531
    FiveToneRecord FiveTone;  // 1099
    OptionRecord Options;     // 6706
    ScanRecord Scan;          // 6787
    AlertRecord Alert;        // 6805
};

// ---------------------------------------------------------------- FM, book, roger beep

// One FM broadcast preset (14 bytes in a file).
struct FmChannelRecord {
    static constexpr int FileSize = 14;
    qint16 FmChannelNo = 0;
    qint16 FmChannelUsed = 0;
    FixedText<8> FmFreq;  // 8 digits, 100 Hz units; "FFFFFFFF" = none
    qint16 FmScanAdd = 0;
};

// One communication-book entry (14 bytes in a file).
struct CommBookEntry {
    static constexpr int FileSize = 14;
    qint16 BookIndex = 0;
    FixedText<5> BookCallId;
    FixedText<7> BookName;
};

struct RogerBeepTone {
    static constexpr int FileSize = 4;
    qint16 Freq = 0;      // 10 Hz units; 0 = silence
    qint16 Duration = 0;  // 10 ms units; 0 = no tone
};

// One roger-beep pattern (60 bytes in a file).
struct RogerBeepPattern {
    static constexpr int FileSize = 60;
    static constexpr int ToneCount = 14;
    std::array<RogerBeepTone, ToneCount> Tones;
    qint16 RepeatCount = 0;     // 0 = off (pattern invalid), 1..10
    qint16 RepeatInterval = 0;  // 10 ms units
};

// ---------------------------------------------------------------- the whole data

constexpr int FmChannelCount = 100;   // presets 0..98, FM VFO at 99
constexpr int FmVfoIndex = 99;
constexpr int CommBookSize = 128;
constexpr int RogerBeepPatternCount = 8;

// Every radio setting except the channels (10,507 bytes in a file).
struct RadioDataRecord {
    static constexpr int FileSize = 10507;
    FixedText<8> DataModel;        // 0
    qint16 DataBand = 0;           // 8
    FixedText<4> DataVersion;      // 10
    SignallingRecord Signalling;   // 14
    qint16 ChannelCount = 0;       // 6831: used records of ChannelTable, VFO included
    qint16 RadioDataReserved = 0;  // 6833
    std::array<FmChannelRecord, FmChannelCount> FmChannelTable;            // 6835
    std::array<CommBookEntry, CommBookSize> CommBook;                      // 8235
    std::array<RogerBeepPattern, RogerBeepPatternCount> RogerBeepTable;  // 10027
};

// ---------------------------------------------------------------- channels

constexpr int ChannelTableSize = 513;  // the VFO and up to 512 memory channels
constexpr int VfoChannelNo = 513;

// One channel or the VFO (116 bytes in a file).
struct ChannelRecord {
    static constexpr int FileSize = 116;
    qint16 ChannelNo = 0;       // 1..512; 513 = VFO
    qint16 ChannelUsed = 0;     // 1 = in use
    qint16 ScanAdd = 0;
    FixedText<9> RxFreq;        // 9 digits, 10 Hz units; "FFFFFFFFF" = none
    FixedText<9> TxFreq;
    qint32 OffsetFreq = 0;      // 10 Hz units
    FixedText<7> ChannelName;
    qint16 TxInhibit = 0;       // 35
    qint16 Reverse = 0;
    qint16 Bandwidth = 0;
    qint16 DcsInvert2 = 0;
    qint16 DcsHigh2 = 0;
    qint16 PttIdDecode = 0;
    qint16 SpareBit7 = 0;
    qint16 OffsetDir = 0;
    qint16 TxPower = 0;
    qint16 DcsInvert1 = 0;
    qint16 DcsHigh1 = 0;
    qint16 Compander = 0;
    qint16 TalkAround = 0;
    qint16 ToneType2 = 0;
    qint16 ToneType1 = 0;
    qint16 DtmfCodeNo = 0;
    qint16 CtcssIndex2 = 0;
    qint16 CtcssIndex1 = 0;
    qint16 DcsCode2 = 0;
    qint16 DcsCode1 = 0;
    qint16 SignallingType = 0;
    qint16 TwoToneCodeNo = 0;
    qint16 FiveToneCodeNo = 0;
    qint16 BusyLock = 0;
    qint16 DtmfPttId = 0;
    qint16 FiveTonePttId = 0;
    qint16 SquelchMode = 0;
    qint16 CallTonePattern = 0;
    qint16 RogerPattern = 0;
    qint16 PttIdFlag = 0;
    qint16 ChannelReserved1 = 0;
    qint16 ChannelReserved2 = 0;
    qint16 ChannelReserved3 = 0;
    qint16 ChannelReserved4 = 0;
    qint16 ChannelReserved5 = 0;
    qint16 Scrambler = 0;
    qint16 DisplayMode = 0;
    qint16 ChannelReserved6 = 0;  // 109
    FixedText<5> PttIdCode;       // 111
};

using ChannelTableArray = std::array<ChannelRecord, ChannelTableSize>;

// The size of a data file: the radio data, then all 513 channel records.
constexpr int DataFileSize = RadioDataRecord::FileSize + ChannelTableSize * ChannelRecord::FileSize;

// ---------------------------------------------------------------- embedded information

// The radio's factory and dealer information, as the last embedded-message
// read left it (defaults at start-up). Never stored in a data file.
struct EmbeddedInfoRecord {
    qint16 InfoBandIndex = 0;
    FixedText<16> SerialNumber;
    FixedText<16> ProductionDate;
    FixedText<16> MaintenanceDate;
    FixedText<96> MaintenanceReason;
    QString AreaCode;
    FixedText<8> ManufactureCode;
    FixedText<4> UserCode;
    FixedText<16> DealerCode;
    FixedText<16> StockDate;
    FixedText<16> SellDate;
    FixedText<16> Seller;
    QString RfFirmwareVersion;
    QString LcdFirmwareVersion;
};
