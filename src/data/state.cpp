/*
 * Defines the process-wide state that the header declares, with its start-up values, and
 * InitStartupDefaults, which refills the model and band values from the selected variant.
 */
#include "data/state.h"

#include "data/freqtext.h"
#include "variants/variant.h"

QString ModelString;
QString VersionString;
QString ModelDisplayName;
int BandIndex = 0;
QString BandText;
std::array<double, 4> BandLimits{};
QString BandRxText;
QString BandTxText;
std::array<double, 2> FmBandLimits{};
int LangIndex = 1;
QString LangFilePath = QStringLiteral("/language/english.ini");
QString DataFileName;
QString BookFileName;
bool DataIsNew = true;
std::array<int, 3> GridClipboardFlags{};

RadioDataRecord RadioData;
RadioDataRecord SavedRadioData;
ChannelTableArray ChannelTable;
ChannelTableArray SavedChannelTable;
SignallingRecord SignallingWorkCopy;
EmbeddedInfoRecord EmbeddedInfo;

bool FirstRunFlag = false;
int Nt6Flag = 0;
int LogEnabled = 0;
int InitMode = 0;
int CurrentChannelNo = 0;
int EngineeringMode = 0;
std::array<int, 4> FeatureFlags{};

void InitStartupDefaults()
{
    // The model code, display name and default band all come from whichever variant is selected at
    // this point.
    const Variant& v = CurrentVariant();
    CurrentChannelNo = 0;
    EngineeringMode = 0;
    FmBandLimits = {76.0, 108.0};
    ModelString = v.modelCode;
    BandIndex = v.defaultBand;
    BandText = BandTextOf(BandIndex);
    VersionString = QStringLiteral("V100");
    ModelDisplayName = v.modelDisplay;
    // Runs last, because it parses the BandText set above; its result is ignored here.
    ParseBandRange();
}
