/*
 * Runs the chosen report sections through one ReportWriter, in kSections order, and turns any
 * exception into an aborted surface with PrintCompleted false. PrintReport asks for the printer,
 * builds a PainterSurface on it and runs the report on that surface. The sections to print come
 * from PrintItemFlags, and the page-header clock comes from SetReportClock.
 */
#include "report/printreport.h"

#include "data/messages.h"
#include "platform/ui/printerservice.h"
#include "report/paintersurface.h"
#include "report/printstrings.h"
#include "report/sections.h"
#include "variants/variant.h"

#include <QPrinter>
#include <exception>

std::array<qint16, 10> PrintItemFlags{};
bool PrintCompleted = false;

namespace {

// Empty until a test sets one; the writer then uses the current date and time.
ReportClock g_clock;

// A section's index into PrintItemFlags, and the function that lays that section out.
struct Section {
    int flag;
    void (*print)(ReportWriter&);
};

const Section kSections[] = {
    {0, Prt_UHFChannel}, {3, Prt_Option},   {4, Prt_DTMF}, {5, Prt_2Tone},
    {6, Prt_5Tone},      {7, Prt_CommBook}, {8, Prt_EMG},  {9, Prt_Alert},
};

}  // namespace

void SetReportClock(ReportClock clock)
{
    g_clock = std::move(clock);
}

bool RunReport(ReportSurface& surface)
{
    // Set true first, so only a caught exception can leave it false.
    PrintCompleted = true;
    try {
        ReportWriter writer(surface, g_clock);
        writer.setFont(10, false);
        for (const Section& s : kSections) {
            if (PrintItemFlags[size_t(s.flag)] != 0)
                s.print(writer);
        }
        writer.finish();
    } catch (const std::exception&) {
        surface.abort();
        PrintCompleted = false;
    }
    return PrintCompleted;
}

void PrintReport(QWidget* parent)
{
    // Reset before the printer dialog, so a cancelled dialog returns with it false.
    PrintCompleted = false;
    QPrinter& printer = ReportPrinter();
    // The job's name on a printer, the title and creator of a PDF.
    printer.setDocName(InLanguage(ReportTitle));
    printer.setCreator(CurrentVariant().programTitle);
    if (!PrinterDialogs().choosePrinter(printer, parent, ShowFileError))
        return;
    bool fileNotSaved = false;
    try {
        PainterSurface surface(printer);
        RunReport(surface);
        fileNotSaved = surface.fileNotSaved();
    } catch (const std::exception&) {
        PrintCompleted = false;
    }
    // A PDF that cannot be saved is reported as every failed save is; a
    // printer's failure stays silent.
    if (fileNotSaved)
        ShowFileError();
}
