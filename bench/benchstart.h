#pragma once
// The state the benchmarks start from: the UHF build, English texts from the
// language files beside the program, the built-in messages and captions,
// and start-up's values.

#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "variants/variant.h"

inline void StartInEnglish()
{
    SelectVariant(UhfVariant());
    LangIndex = 1;
    LangFilePath = QStringLiteral("/language/english.ini");
    InitBilingualMessages();
    InitButtonCaptions();
    InitStartupDefaults();
}
