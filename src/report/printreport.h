#pragma once
// The print run: the printer dialog, then the chosen sections in their fixed
// order (channels, function options, DTMF, 2-tone, 5-tone, communication
// book, embedded message, emergency alarm), each starting on a new page.

#include "report/reportwriter.h"

#include <QtGlobal>
#include <array>

class QWidget;

// One flag per box of the print selection dialog, as its last OK stored
// them: 0 channels, 1 and 2 unused, 3 options, 4 DTMF, 5 2-tone, 6 5-tone,
// 7 communication book, 8 embedded message, 9 emergency alarm.
extern std::array<qint16, 10> PrintItemFlags;
// Whether the last run got through; false after a cancelled printer dialog
// or a failure.
extern bool PrintCompleted;

// The whole run on the report printer: asks for the printer, prints, ends
// the document. A failure shows no message; a PDF is then not saved and a
// printer is asked to cancel the job (one that cannot may still print the
// pages already drawn). Only a PDF that was drawn but cannot be saved shows
// the file error.
void PrintReport(QWidget* parent);

// Prints the chosen sections on `surface` and ends the document; on a
// failure the surface's drawing is discarded. Sets PrintCompleted.
bool RunReport(ReportSurface& surface);

// The clock of the page headers (the current date and time unless a test
// sets one; an empty function goes back to it).
void SetReportClock(ReportClock clock);
