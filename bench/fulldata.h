#pragma once
// The benchmarks' and the printed report's tests' starting point: start-up
// in English, File New, then the full data set (data/sample/fulldata.h).

#include "benchstart.h"
#include "data/datafile.h"
#include "data/sample/fulldata.h"

inline void FullData()
{
    StartInEnglish();
    NewData();
    FillFullData();
}
