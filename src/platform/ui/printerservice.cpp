#include "platform/ui/printerservice.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinterDialogs : public PrinterDialogService {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent) override
    {
        QPrintDialog dialog(&printer, parent);
        // The report always prints every page of the chosen sections.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        return dialog.exec() == QDialog::Accepted;
    }

    void setUpPrinter(QPrinter& printer, QWidget* parent) override
    {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    }
};

PrinterDialogService* g_installed = nullptr;

}  // namespace

QPrinter& ReportPrinter()
{
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return p;
    }();
    return *printer;
}

PrinterDialogService& PrinterDialogs()
{
    static QtPrinterDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void SetPrinterDialogService(PrinterDialogService* service)
{
    g_installed = service;
}

ScriptedPrinterDialogs::ScriptedPrinterDialogs()
{
    SetPrinterDialogService(this);
}

ScriptedPrinterDialogs::~ScriptedPrinterDialogs()
{
    SetPrinterDialogService(nullptr);
}

bool ScriptedPrinterDialogs::choosePrinter(QPrinter& printer, QWidget*)
{
    ++printDialogs;
    if (!accept)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
}

void ScriptedPrinterDialogs::setUpPrinter(QPrinter&, QWidget*)
{
    ++setUps;
}
