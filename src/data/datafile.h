#pragma once
// Data files (*.dat) and the start-up data files of the Init folder.
//
// A data file is 70,015 bytes: the radio data (10,507 bytes), then the 513
// channel records. Files are read whole into temporary records and checked
// before anything changes: exactly 70,015 bytes, ChannelCount 1..513,
// DataBand a band of this build, the used records numbered 1..513 with no
// number twice. Files are written whole and
// replace the old file atomically, so a failed save leaves the old file as it
// was.

#include "data/records.h"

#include <QString>

// Message shown for a file that fails its checks.
QString FileDataErrorText();  // "File Data Error!"

// Writes the current data to DataFileName through SaveFileSafely. On success the saved copies take
// the current data (the data count as not modified) and DataIsNew becomes
// false. On failure the file-error message is shown, the old file stays
// whole, and the saved copies and DataIsNew keep their state.
bool SaveDataFile();

// Reads DataFileName into the current data, the band and ModelString
// included, and sets DataIsNew false; then the main window redraws
// (RequestDataRedraw, data/channeltable.h). Data without a VFO record get
// the default one (DefaultVfoRecord), in the saved copies too. A file
// that fails its checks gets "File Data Error!", one that cannot be read
// the file-error message; in both cases nothing changes. Never creates the
// file.
bool OpenDataFile();
// The same for the file `path`, which becomes DataFileName when it loads;
// a refused file leaves DataFileName as it was.
bool OpenDataFile(const QString& path);

// A start-up data file of the current model and band (a missing VFO record
// added as on open). A file that is missing, no regular file or fails its
// checks keeps the current data (the defaults), which become the saved
// state. No message.
void LoadInitDataFile(const QString& path);

// The build's fallback start-up file: takes its signalling block, FM presets
// 0..98, book and roger-beep patterns; keeps only the VFO (defaults), the
// model and band of this build. A file that is missing or fails its checks
// keeps the current data, which become the saved state. No message.
void LoadDefaultDataFile(const QString& path);

// Current data -> saved copies (DataModel, DataVersion and DataBand set to
// the build's model, "V100" and BandIndex first).
void PrepareFileCopy();
// Saved copies -> current data, with ModelString and the band state.
void ApplyFileCopy();

// Resets all data and loads the start-up data file of the current model and
// band: clipboard flags 0, DataIsNew true, "new.dat" and "new.cb", then
// InitDefaultData (data/defaults.h) and LoadStartupDataFile. Leaves
// DataModel, DataBand, DataVersion and RadioDataReserved alone. Start-up sets
// ModelString, BandIndex, BandText and BandLimits first.
void NewData();
// NewData, then the main window redraws.
void NewDataFile();

// Loads Init/<ModelString>_<BandIndex>.dat from the program folder when it
// exists and ModelString is this build's model, else the build's fallback
// file through LoadDefaultDataFile.
void LoadStartupDataFile();
// The path LoadStartupDataFile looks for first.
QString StartupDataFilePath();

// Reads a data file image into the given records after the checks above;
// false, with the records untouched, when a check fails.
bool CheckDataFileBytes(const QByteArray& bytes, RadioDataRecord& data, ChannelTableArray& channels);
