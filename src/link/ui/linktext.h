#pragma once
// Language texts for the link's dialogs: a numbered text of section OTHER of
// the current language file, and the OK/Cancel captions (texts 101 and 102).

#include <QString>

class QWidget;

QString LinkLangText(int key);
// Gives the form's children named CommandOK and CommandCancel their captions.
void SetLinkDialogButtonCaptions(QWidget* form);
// Twips of the design to pixels at 96 dots per inch.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }
