#pragma once
// Small form helpers of the link's dialogs.

#include <QString>

class QWidget;

// Gives the form's children named CommandOK and CommandCancel their captions
// (language texts 101 and 102).
void SetLinkDialogButtonCaptions(QWidget* form);
// Twips of the design to pixels at 96 dots per inch.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }
