#include "data/state.h"

QString ModelString;
QString VersionString;
int BandIndex = 0;
QString BandText;
std::array<double, 4> BandLimits{};
std::array<double, 2> FmBandLimits{};
int LangIndex = 1;
QString LangFilePath;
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
