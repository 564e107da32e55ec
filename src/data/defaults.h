#pragma once
// The default values of the radio data. File New (NewData, data/datafile.h)
// starts from these, then loads the start-up data file.
//
// Each Init* routine writes exactly the fields it names and leaves every
// other field as it is, so File New keeps, for example, the names of the
// 2-tone table and roger-beep patterns 6 to 8 as the data held them.

#include "data/records.h"

#include <QDate>
#include <QString>

// The defaults of File New, without the start-up data file: ResetAllData,
// ChannelCount 1, InitFmChannels, InitVfoRecord, InitFirstChannel,
// InitRogerBeepDefaults. The start-up data files are made from these alone.
void InitDefaultData();

// InitDtmfDefaults, InitTwoToneDefaults, InitSelCallDefaults,
// InitOptionDefaults, InitScanDefaults, InitAlertDefaults, ResetCommuBook.
void ResetAllData();

void InitDtmfDefaults();       // RadioData's DtmfRecord
void InitTwoToneDefaults();    // the 24-byte header of the 2-tone record
void InitSelCallDefaults();    // 2-tone entries, 5-tone settings, info codes and call list
void InitOptionDefaults();     // every field of the option record
void InitScanDefaults();       // every byte of the scan record
void InitAlertDefaults();      // every byte of the alarm record
void ResetCommuBook();         // the 128 book entries
void InitFmChannels();         // the 100 FM presets
void InitRogerBeepDefaults();  // roger-beep patterns 1 to 5

// The default frequency of the VFO and of channel 1 as a shown text
// ("445.0000"): in the UHF build the middle of the receive band from
// BandLimits, in the VHF build 144.5 MHz.
QString DefaultFreqText();

// The default VFO channel record of the current band (number 513, in use).
ChannelRecord DefaultVfoRecord();

// ChannelTable record 0 := the default VFO (number 513); FM preset 99 := the
// default FM VFO (number 100, 100.0 MHz, in use).
void InitVfoRecord();
// Appends channel 1 at the default frequency at index ChannelCount and
// counts it.
void InitFirstChannel();

// The EmbeddedInfo defaults: dates from today (or the given day).
void InitEmbeddedInfoDefaults();
void InitEmbeddedInfoDefaults(const QDate& today);
