#pragma once
// The full data set (data/sample/fulldata.h) in the simulated radio's memory:
// tests and the benchmark write them to the radio and read them back.

#include "data/sample/fulldata.h"

class RadioSim;

// Converts the current records as a write converts them (RadioImage is
// overwritten) and puts the image into the radio's memory from address 0.
// False, the radio's memory unchanged, when the conversion stopped.
bool PutRecordsIntoRadio(RadioSim& radio);
