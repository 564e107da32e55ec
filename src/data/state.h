#pragma once
// The program's process-wide state: set at start-up, changed by the file and
// radio commands and the dialogs, alive for the whole run. The radio data
// record types are declared in data/records.h.

#include "data/records.h"

#include <QString>
#include <array>

// The current radio data: every setting except the channels. Its
// ChannelCount field counts the used records at the start of ChannelTable.
extern RadioDataRecord RadioData;
// The data as last saved, loaded or read from the radio; also the staging
// copy through which data files are read and written.
extern RadioDataRecord SavedRadioData;
// The VFO and the memory channels: records 0..RadioData.ChannelCount-1 are
// the used ones, kept contiguous; channels are found by ChannelNo.
extern ChannelTableArray ChannelTable;
extern ChannelTableArray SavedChannelTable;
// The working copy of the signalling block that the 2-tone and 5-tone
// editors edit while they are open.
extern SignallingRecord SignallingWorkCopy;
// The radio's factory and dealer information (never in a data file).
extern EmbeddedInfoRecord EmbeddedInfo;

// The model code and data format version of the current data ("ZR512H",
// "V100"): from the build at start-up, from a loaded file or the radio.
extern QString ModelString;
extern QString VersionString;
// The caption form of the build's model code ("ZR-512H"), set at start-up.
extern QString ModelDisplayName;

// The current band (index into the build's band table), its text and the
// limits parsed from that text: receive low, receive high, transmit low,
// transmit high, in MHz.
extern int BandIndex;
extern QString BandText;
extern std::array<double, 4> BandLimits;
// The receive and transmit halves of BandText ("400 - 489.99500 MHz").
extern QString BandRxText;
extern QString BandTxText;
// The FM broadcast band: 76.0 and 108.0 MHz.
extern std::array<double, 2> FmBandLimits;

// The language: 1 English, 2 Chinese, and the language file in use,
// relative to the program folder: "/language/english.ini" or
// "/language/chinese.ini" (either separator; see platform/programfolder.h).
extern int LangIndex;
extern QString LangFilePath;

// The current data file ("new.dat" until the data have a file) and the
// communication book file.
extern QString DataFileName;
extern QString BookFileName;
// True while the data have no file yet, so Save asks for a name.
extern bool DataIsNew;

// One flag per main-window grid (0 channels, 1 unused, 2 FM presets): a copy
// or cut was made on that grid.
extern std::array<int, 3> GridClipboardFlags;

// Start-up values of the application shell (the link's own values, such as
// ComPortNumber, EnteredPassWord and the block sizes, are in link/linkstate.h).
extern bool FirstRunFlag;        // IsFirstRun of mysetup.ini
extern int Nt6Flag;              // 1 only on Windows NT 6.0; always 0 here
extern int LogEnabled;           // the communication log is on (0 at start-up)
extern int InitMode;             // 0 at start-up
extern int CurrentChannelNo;     // channel the channel dialog edits (1..512, 513 VFO)
// Lets the 2-tone table editor also commit the tones of entries 0 to 19
// when not 0; start-up sets it to 0 and nothing sets it otherwise.
extern int EngineeringMode;
// Setting.ini flags: 0 shows the 5-tone menu entry, 1 the 2-tone, 2 the
// DTMF one, 3 unused; all 0 while the program runs.
extern std::array<int, 4> FeatureFlags;

// Start-up's defaults of the values above, in start-up's order:
// CurrentChannelNo 0, EngineeringMode 0, FmBandLimits 76.0 and 108.0, the build's ModelString,
// BandIndex, BandText, VersionString "V100" and ModelDisplayName, and
// BandLimits from ParseBandRange.
void InitStartupDefaults();
