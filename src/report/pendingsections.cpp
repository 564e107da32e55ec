// Sections whose dialogs are still to come.

#include "report/sections.h"

void Prt_UHFChannel(ReportWriter&) {}
void Prt_Option(ReportWriter&) {}
