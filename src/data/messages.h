#pragma once
// The built-in messages of the program in both languages: progress titles,
// confirmations, the radio's model, version and band errors, the file error
// and a few prompts. Show one with InLanguage(MessageTable.FileErrorText).

#include "data/langtext.h"

struct BilingualMessages {
    // Progress dialog title by radio operation: 1 read, 2 write; 0 and 3
    // (embedded-message read) have none.
    std::array<BilingualText, 4> OperationTitle;
    BilingualText ProgressLabelText;
    BilingualText ReadConfirmText;
    BilingualText WriteConfirmText;
    BilingualText ModelWrongText;
    BilingualText VersionWrongText;
    BilingualText BandErrorText;
    BilingualText ResetAllText;
    BilingualText FileErrorText;
    BilingualText OverwriteText;   // the quoted file name goes in front
    BilingualText ModifiedText;
    BilingualText DataFileText;    // file-type name of the data-file filter
    BilingualText FreqClearedText;
    BilingualText WarningText;     // title of the band-change message
    // Write refused: %1 the channel (ChannelNumberText or "VFO"), %2 its
    // frequency, %3 the band's range it lies outside, %4 how many channels do.
    BilingualText OutOfBandText;
    BilingualText ChannelNumberText;  // %1 the channel number
};

extern BilingualMessages MessageTable;

// Fills MessageTable; called once at start-up.
void InitBilingualMessages();

// The file-error message in the current language, for a file that could not
// be read or written.
void ShowFileError();
