#pragma once
// The printer of the printed report: one QPrinter for the whole run, so the
// set-up dialog's choice holds for the next report, and the two printer
// dialogs. Tests install a scripted service so no dialog blocks them.

#include <QString>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

class PrinterDialogService {
public:
    virtual ~PrinterDialogService() = default;
    // The dialog that asks where to print (a printer or a PDF file); false
    // when the user cancelled it. A PDF path at which something other than a
    // regular file stands (a FIFO, a device, a folder) is never opened: OK
    // then calls `fileRefused` and the dialog stays open.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent,
                               const std::function<void()>& fileRefused) = 0;
    // The page set-up dialog: paper, orientation and margins for the next
    // report. Cancel changes nothing.
    virtual void setUpPrinter(QPrinter& printer, QWidget* parent) = 0;
};

// Routes the OK of Qt's print dialog `dialog` through the refusal of a PDF
// path that is no regular file (see choosePrinter): such a path calls
// `fileRefused` and the dialog stays open; any other goes on to Qt's own
// check. The routing reaches into Qt's dialog (its button box, its "filename"
// field, its field-check slot, and OK connected to the dialog itself); when
// any of them is missing, as another Qt version may build the dialog, the
// dialog is left as it is, a warning naming the missing pieces goes to the
// error output, and the result is false.
bool RefusePdfPathsThatAreNoFile(QDialog& dialog, const std::function<void()>& fileRefused);

// The process-wide printer: high resolution, A4 portrait, 10 mm margins,
// until the user changes it.
QPrinter& ReportPrinter();

// The installed dialogs: Qt's print and page set-up dialogs unless a test
// installed its own.
PrinterDialogService& PrinterDialogs();
// Installs `service` (not owned); nullptr goes back to Qt's dialogs.
void SetPrinterDialogService(PrinterDialogService* service);

// Printer dialogs that answer from a script, for tests and benchmarks: they
// are installed while the object lives. The print dialog's OK sends the
// report to the PDF file pdfPath; with accept false it is cancelled. A pdfPath
// the real dialog refuses is refused as there, and the dialog then cancelled.
// The set-up dialog changes nothing. Both count how often they were shown.
class ScriptedPrinterDialogs : public PrinterDialogService {
public:
    ScriptedPrinterDialogs();
    ~ScriptedPrinterDialogs() override;
    ScriptedPrinterDialogs(const ScriptedPrinterDialogs&) = delete;
    ScriptedPrinterDialogs& operator=(const ScriptedPrinterDialogs&) = delete;

    bool choosePrinter(QPrinter& printer, QWidget* parent,
                       const std::function<void()>& fileRefused) override;
    void setUpPrinter(QPrinter& printer, QWidget* parent) override;

    bool accept = true;
    QString pdfPath;
    int printDialogs = 0;
    int setUps = 0;
};
