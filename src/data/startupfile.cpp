/*
 * Builds one start-up data file by pointing the process-wide model and band state at the chosen
 * variant and band, then clearing the data, running the defaults and saving through the regular
 * data-file writer.
 */
#include "data/startupfile.h"

#include "data/datafile.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/state.h"
#include "variants/variant.h"

QString StartupDataFileName(const Variant& variant, int band)
{
    return QStringLiteral("%1_%2.dat").arg(variant.modelCode).arg(band);
}

bool GenerateStartupDataFile(const Variant& variant, int band, const QString& path)
{
    SelectVariant(variant);
    ModelString = variant.modelCode;
    VersionString = QStringLiteral("V100");
    BandIndex = band;
    BandText = BandTextOf(band);
    // A band text that does not parse stops here, before any data are cleared.
    if (!ParseBandRange())
        return false;
    // A start-up file is made from the defaults alone, never from another
    // start-up file.
    RadioData = RadioDataRecord();
    // Both channel tables are cleared as well, so no earlier channel reaches the file.
    ChannelTable = ChannelTableArray();
    SavedChannelTable = ChannelTableArray();
    InitDefaultData();
    DataFileName = path;
    return SaveDataFile();
}
