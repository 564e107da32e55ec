#pragma once
// Radio data that use every place of the memory image: all 512 channels and
// the VFO, all FM presets, all eight roger-beep patterns and the options, with
// values that vary from channel to channel. Tests and the benchmark write
// them to the simulated radio and read them back.

// Replaces RadioData's image parts and ChannelTable (channels 1..512 in
// order, then the VFO; ChannelCount 513), the channels starting at the
// current band's lowest receive frequency. The values stay within what the
// radio can hold, so they survive a write and a read unchanged.
void FillFullRadioData();

class RadioSim;

// Converts the current records as a write converts them (RadioImage is
// overwritten) and puts the image into the radio's memory from address 0.
// False, the radio's memory unchanged, when the conversion stopped.
bool PutRecordsIntoRadio(RadioSim& radio);
