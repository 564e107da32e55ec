#pragma once
// The start-up data files of the Init folder, one per model and band, built
// from the defaults: the VFO and channel 1 at the band's default frequency,
// DataBand the band of the file name. The build generates them (tools/initgen).

#include <QString>

struct Variant;

// The file name of a start-up data file: "ZR512H_2.dat".
QString StartupDataFileName(const Variant& variant, int band);

// Writes the start-up data file of `variant` and `band` to `path`. Runs the
// defaults on the process-wide data, selects `variant` and leaves the band
// state at `band`. False when the file cannot be written.
bool GenerateStartupDataFile(const Variant& variant, int band, const QString& path);
