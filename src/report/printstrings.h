#pragma once
// The two-language texts of the printed report and its selection dialog.
// Every table holds English (entry 1) and Chinese (entry 2), so a change of
// language needs no refill: readers take InLanguage() of a table when they
// print. InitPrintStrings fills them once at start-up.

#include "data/langtext.h"

class QWidget;

extern BilingualText FileNameText;
extern BilingualText SelectAllText;
extern BilingualText ClearAllText;
extern BilingualText PrinterSetText;
extern BilingualText ChannelItemText;
extern BilingualText VhfChannelItemText;
extern BilingualText RadioChannelItemText;
extern BilingualText OptionItemText;
extern BilingualText DtmfItemText;
extern BilingualText TwoToneItemText;
extern BilingualText FiveToneItemText;
extern BilingualText CommBookItemText;
extern BilingualText EmbeddedMessageItemText;
extern BilingualText ReportTitle;  // the only text that names the build
extern BilingualText OkText;
extern BilingualText CancelText;
extern BilingualText ModelTypeText;
extern BilingualText FrequencyText;
extern BilingualText NoPrintItemMessage;

// Fills every table above and the OFF/ON texts.
void InitPrintStrings();

// The OFF text for 0 and the ON text for 1 in the current language. Any
// other value (a damaged data file) gives "", so one odd setting leaves its
// value blank instead of ending the printout.
QString OnOffText(int value);

// The captions of the form's Command1 (OK) and Command2 (Cancel).
void SetOkCancelCaptions(QWidget* form);
