#pragma once
// The program's process-wide state: set at start-up, changed by the file and
// radio commands and the dialogs, alive for the whole run. The radio data
// records themselves are declared in data/records.h.

#include <QString>
#include <array>

// The model code and data format version of the current data ("ZR512H",
// "V100"): from the build at start-up, from a loaded file or the radio.
extern QString ModelString;
extern QString VersionString;

// The current band (index into the build's band table), its text and the
// limits parsed from that text: receive low, receive high, transmit low,
// transmit high, in MHz.
extern int BandIndex;
extern QString BandText;
extern std::array<double, 4> BandLimits;
// The FM broadcast band: 76.0 and 108.0 MHz.
extern std::array<double, 2> FmBandLimits;

// The language: 1 English, 2 Chinese, and the language file in use.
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
