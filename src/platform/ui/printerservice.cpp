#include "platform/ui/printerservice.h"

#include "platform/safefile.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace {

// A PDF is only ever written over a regular file, or where nothing stands
// yet. Anything else is not opened at all: opening a FIFO for writing waits
// for a reader that never comes.
bool IsRefusedPdfPath(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path) && !IsRegularFile(path);
}

class QtPrinterDialogs : public PrinterDialogService {
public:
    bool choosePrinter(QPrinter& printer, QWidget* parent,
                       const std::function<void()>& fileRefused) override
    {
        QPrintDialog dialog(&printer, parent);
        // The report always prints every page of the chosen sections.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        RefusePdfPathsThatAreNoFile(dialog, fileRefused);
        return dialog.exec() == QDialog::Accepted;
    }

    void setUpPrinter(QPrinter& printer, QWidget* parent) override
    {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    }
};

PrinterDialogService* g_installed = nullptr;

// On the error output: the refusal could not be put into Qt's dialog, which
// lacks `missing`.
void WarnRefusalNotInstalled(const QString& missing)
{
    qWarning().noquote() << QStringLiteral(
                                "Print dialog: OK does not refuse a PDF path that is no file (a FIFO, a "
                                "device, a folder): Qt's print dialog lacks %1.")
                                .arg(missing);
}

}  // namespace

// Qt's print dialog checks a PDF path on OK by opening it for writing (and
// asks before it overwrites a file). Its OK is routed through the check above
// first; a refused path leaves the dialog open on the path.
bool RefusePdfPathsThatAreNoFile(QDialog& dialog, const std::function<void()>& fileRefused)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    const bool hasCheck = dialog.metaObject()->indexOfSlot("_q_checkFields()") >= 0;
    if (!buttons || !fileName || !hasCheck) {
        QStringList missing;
        if (!buttons)
            missing << QStringLiteral("its button box");
        if (!fileName)
            missing << QStringLiteral("its \"filename\" field");
        if (!hasCheck)
            missing << QStringLiteral("its _q_checkFields() slot");
        WarnRefusalNotInstalled(missing.join(QStringLiteral(", ")));
        return false;
    }
    // Qt connects the box's OK to the dialog itself. Where it is connected
    // elsewhere, Qt's own handling would still open the path: the refusal
    // cannot be put before it, which must show.
    if (!QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr)) {
        WarnRefusalNotInstalled(QStringLiteral("its own handling of OK on its button box"));
        return false;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, fileRefused] {
        if (fileName->isEnabled() && IsRefusedPdfPath(fileName->text())) {
            if (fileRefused)
                fileRefused();
            fileName->setFocus();
            fileName->selectAll();
            return;
        }
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    });
    return true;
}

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

bool ScriptedPrinterDialogs::choosePrinter(QPrinter& printer, QWidget*,
                                           const std::function<void()>& fileRefused)
{
    ++printDialogs;
    if (!accept)
        return false;
    if (IsRefusedPdfPath(pdfPath)) {
        if (fileRefused)
            fileRefused();
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return true;
}

void ScriptedPrinterDialogs::setUpPrinter(QPrinter&, QWidget*)
{
    ++setUps;
}
