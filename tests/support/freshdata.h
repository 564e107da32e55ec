#pragma once
// The records and start-up values as a new process has them after start-up,
// in English, with the shipped language files beside the test program. For
// the test programs that link the data layer.

#include "data/channeltable.h"
#include "data/datafile.h"
#include "data/defaults.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "platform/programfolder.h"

// 1 English, 2 Chinese.
inline void UseLanguage(int index)
{
    LangIndex = index;
    LangFilePath = index == 2 ? QStringLiteral("/language/chinese.ini")
                              : QStringLiteral("/language/english.ini");
}

inline void FreshStartupData()
{
    RadioData = RadioDataRecord();
    SavedRadioData = RadioDataRecord();
    ChannelTable = ChannelTableArray();
    SavedChannelTable = ChannelTableArray();
    ChannelClipboard = ChannelRecord();
    SetProgramFolder(QString());
    UseLanguage(1);
    InitBilingualMessages();
    InitButtonCaptions();
    InitStartupDefaults();
    FeatureFlags = {0, 0, 0, 0};
    NewData();
}
