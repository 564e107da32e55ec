// The time to print the whole report of a full data file (every section)
// to a PDF through the report's printer: the median of several runs, with
// the page count and the size of the file.
//
//   report_bench [runs]     (default 9; QT_QPA_PLATFORM decides the display)

#include "fulldata.h"
#include "pdfpages.h"
#include "platform/ui/printerservice.h"
#include "report/printreport.h"
#include "report/printstrings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    FullData();
    InitPrintStrings();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ScriptedPrinterDialogs dialogs;
    dialogs.pdfPath = pdf;
    PrintItemFlags.fill(1);

    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        PrintReport(nullptr);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!PrintCompleted) {
            std::fprintf(stderr, "the report failed\n");
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("full report to PDF: median %.1f ms over %d runs (min %.1f, max %.1f)\n",
                ms[ms.size() / 2], runs, ms.front(), ms.back());
    std::printf("pages: %d, size: %lld bytes\n", PdfPageCount(pdf),
                static_cast<long long>(QFileInfo(pdf).size()));
    return 0;
}
