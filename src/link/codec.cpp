/*
 * Runs the codec steps in order, records into the image before a write and image into records
 * after a read, and switches the data's band to the radio's. Options encode only while WriteDataOk
 * survives the earlier steps.
 */
#include "link/codec.h"

#include "link/frame.h"
#include "link/image.h"
#include "link/linkstate.h"
#include "link/testdata.h"

#include "data/freqtext.h"
#include "data/state.h"

void SetCommData()
{
    SetCommDataByScan();
    SetCommDataByFrequency();
    if (WriteDataOk)
        SetCommDataByOption();
    SetCommDataByToneTips(RadioData.RogerBeepTable);
    if (TestModeOn == 1)
        PackTestArea(TestValues);
}

void GetCommData()
{
    GetCommDataByFrequency();
    GetCommDataByScan();
    GetCommDataByOption();
    GetCommDataByToneTips(RadioData.RogerBeepTable);
    if (TestModeOn == 1)
        UnpackTestArea(TestValues);
}

bool IsApplicableRadioBand(int radioBand)
{
    return IsBuildBand(radioBand);
}

bool ApplyRadioBand()
{
    if (!IsApplicableRadioBand(RadioBand))
        return false;
    const QString oldText = BandText;
    const int oldIndex = BandIndex;
    BandText = RadioBandText;
    BandIndex = RadioBand;
    // A band whose range does not parse restores the old text and index.
    if (!ParseBandRange()) {
        BandText = oldText;
        BandIndex = oldIndex;
        return false;
    }
    return true;
}
