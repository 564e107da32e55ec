#pragma once
// Radio data that use every place there is: all 512 channels and the VFO, all
// 100 FM presets, all eight roger-beep patterns, the options, every 2-tone
// and 5-tone entry, the info codes and DTMF codes, a full communication book
// and the embedded information, with values that vary from channel to channel
// and entry to entry. The benchmarks, the simulated radio and the tests share
// them; the programs never link them.
//
// What the radio's memory holds (channels, FM presets, roger-beep patterns,
// options) stays within what the radio can hold, so a write and a read give
// it back unchanged.

// Replaces the current records: ResetAllData, then channels 1..512 in order
// and the VFO last (ChannelCount 513), every receive and transmit frequency
// within the current band's receive and transmit limits (from 400 MHz up,
// unbounded, when no band is chosen), and the rest above. Channel 1 receives
// on the band's lowest receive frequency plus 12.5 kHz and transmits on its
// lowest transmit frequency plus 12.5 kHz, with CTCSS 67.0 Hz decode and
// inverted DCS 001 encode.
void FillFullData();
