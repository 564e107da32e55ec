#pragma once
// Conversion between the radio data records (data/records.h, data/state.h)
// and the byte image of the radio's memory (link/image.h).
//
// Image layout (radio addresses):
//   0x0000..0x3FFF  512 channel entries of 32 bytes, channel n at (n-1)*32
//   0x4000..0x403F  scan bitmap, bit (n-1)%8 of byte (n-1)/8 = ScanAdd of channel n
//   0x4040..0x407F  in-use bitmap, same indexing
//   0x4080..0x409F  the VFO's entry (no bitmap bits)
//   0x40A0..0x40A7  power-on message in the radio's character code
//   0x47C0..0x47CC  scan settings (a range no transfer moves)
//   0x58C0..0x58DB  function options
//   0x5900..0x5A8B  FM presets 0..98, 4-byte slots, 3 BCD bytes low pair first
//   0x5A8C..0x5A8E  FM VFO
//   0x5A90..0x5A9C  FM in-use bitmap; 0x5AD0..0x5ADC FM scan bitmap
//   0x5AA0..0x5AA5  more function options
//   0x5B00..0x5BFB  eight roger-beep patterns of 30 bytes, two per 64 bytes
// The factory test area (0x7FC0, 32 bytes) holds test values 0..23 packed.
//
// Encoding errors (a frequency digit pair that is not hexadecimal, a value
// that does not fit its byte or its bits) clear WriteDataOk and show a message
// naming the step ("SetCommDataByFrequencyError", "SetCommDataByOptionError",
// "SetCommDataByToneTipsError"); the write then does not start.

#include "data/records.h"

#include <QtGlobal>
#include <array>

// Records -> image before a write: scan settings, channels and FM presets,
// options (only while WriteDataOk is still true), roger-beep patterns, and the
// test area in factory mode. The caller sets WriteDataOk true beforehand and
// starts the transfer only if it is still true afterwards.
void SetCommData();
// Image -> records after a successful read: channels and FM presets, scan
// settings, options, roger-beep patterns, and the test values in factory mode.
// Call ApplyRadioBand first; when it fails, do not call this.
void GetCommData();

// The radio's band (RadioBand / RadioBandText of the identify reply) becomes
// the band of the data, and the band limits follow. When this build's band
// table has no such band nothing changes and the result is false: the read
// must then fail with the band message.
bool ApplyRadioBand();
// True when a read from a radio of this band can be applied.
bool IsApplicableRadioBand(int radioBand);

// The steps, each usable on its own. The Set steps report their own errors.
void SetCommDataByScan();
void GetCommDataByScan();
void SetCommDataByFrequency();
void GetCommDataByFrequency();
// One 32-byte channel entry at `address`; the Set form throws nothing and
// returns false on a conversion error (the entry may then be half written).
// It sends a channel that transmits on its receive frequency outside the
// current band's transmit limits without a transmit frequency
// (SendsNoTransmitFreq).
bool SetCommDataByChannel(const ChannelRecord& record, qint32 address);
void GetCommDataByChannel(ChannelRecord& record, qint32 address);
void SetCommDataByOption();
void GetCommDataByOption();
void SetCommDataByToneTips(const std::array<RogerBeepPattern, RogerBeepPatternCount>& table);
void GetCommDataByToneTips(std::array<RogerBeepPattern, RogerBeepPatternCount>& table);

// Test values 0..23 into the 32-byte test area: values 6, 7, 8 and 18..22 take
// two bytes (high first), the others one. Each value is cut to its bytes (a
// negative value is taken in two's complement); 24..31 have no place.
void PackTestArea(const std::array<qint32, 32>& values);
// The inverse; values 24..31 are left as they are.
void UnpackTestArea(std::array<qint32, 32>& values);
