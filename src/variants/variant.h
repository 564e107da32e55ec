#pragma once
// The build constants that make one program the UHF radio's (ZR_512H) and the
// other the VHF radio's (ZR_512L). Everything else is shared code.

#include <QString>
#include <QStringList>

struct Variant {
    QString programTitle;    // "ZR_512H": window captions, message box titles, settings store name
    QString modelCode;       // "ZR512H": model code in data files and the radio's identify reply
    QString modelDisplay;    // "ZR-512H": caption form of the model code
    QStringList bandTexts;   // band table, index = band number
    int defaultBand = 0;     // band at start-up
    QString fallbackInitFile;  // start-up data file used when the model-and-band file is missing
    bool vfoAtBandMiddle = true;  // UHF: VFO default from the band limits; VHF: fixed 144.5 MHz
    QString vfoFixedFreqText;     // the fixed default VFO frequency where vfoAtBandMiddle is false
    qint32 emptyChannelOffset = 0;  // OffsetFreq of an empty channel, 10 Hz units
    QString helpFileChinese;
    QString helpFileEnglish;
    QString factoryMarker;   // 32-character text TestData.ini must begin with
    bool vhfNameCharacters = false;  // VHF: name fields also take the blank and "!".."," characters
    bool vhfFmDecoding = false;      // VHF: an FM preset read from the radio also needs its in-use bit
};

const Variant& UhfVariant();
const Variant& VhfVariant();

// The table this program was linked with, unless a test selected another.
const Variant& CurrentVariant();

// Tests only: run the following code as the given build.
void SelectVariant(const Variant& v);

// Defined once per program by the object it links from variants/select.
const Variant& LinkedVariant();
