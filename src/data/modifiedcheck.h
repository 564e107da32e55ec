#pragma once
// Whether the current data differ from the state last saved, loaded or read
// (the modified check behind the "save changes?" question).
//
// Compared: every field a user can change that reaches a data file or the
// radio: the roger-beep patterns, the channel count and the used channels
// (matched by number, so their order does not matter), the DTMF, 2-tone and
// 5-tone settings and tables, the options, the communication book, the scan
// and alarm settings, and the FM presets with the FM VFO. Not compared: the
// model, band and version header, RadioDataReserved, OptionReserved1/2 and
// ChannelReserved6, values the radio reports but the user cannot set
// (DcsHigh1/2, PttIdFlag), FM preset and book positions, and the free
// records from ChannelCount on. Texts are compared as read (trailing
// spaces and anything from a NUL on ignored).

#include "data/records.h"

// True when the current data equal the saved state in every compared field.
bool IsSameData();
// Not IsSameData(): the data are modified.
bool IsDataChanged();

// The index of the first used current record with the saved record's
// ChannelNo, or -1.
int FindChannelByNumber(const ChannelRecord& saved);
