#pragma once
// The sections of the printed report. Each prints its pages on the writer,
// starting with the page header and ending with the footer and a page
// advance. Dialogs a section reads are loaded without being shown and
// released when it returns or fails.

#include <QStringList>

class ReportWriter;

// The item of a list at a stored value; "" past either end of the list, so
// a value only a damaged file holds prints nothing.
inline QString ListItemAt(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

void Prt_UHFChannel(ReportWriter& w);
void Prt_Option(ReportWriter& w);
void Prt_DTMF(ReportWriter& w);
void Prt_2Tone(ReportWriter& w);
void Prt_5Tone(ReportWriter& w);
void Prt_CommBook(ReportWriter& w);
void Prt_EMG(ReportWriter& w);
void Prt_Alert(ReportWriter& w);
