/*
 * Fills the simulated radio's memory directly with the image a write would build from the records,
 * so a read can be tested without running a write first.
 */
#include "link/sim/fullradio.h"

#include "link/codec.h"
#include "link/image.h"
#include "link/sim/radiosim.h"

bool PutRecordsIntoRadio(RadioSim& radio)
{
    ClearRadioImage();
    WriteDataOk = true;
    SetCommData();
    if (!WriteDataOk)
        return false;
    radio.memory().replace(0, RadioImageSize,
                           QByteArray(reinterpret_cast<const char*>(RadioImage.data()), RadioImageSize));
    return true;
}
