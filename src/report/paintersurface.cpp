#include "report/paintersurface.h"

#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

const char* const ReportFontFamily = "WenQuanYi Micro Hei";

namespace {
constexpr double TwipsPerInch = 1440.0;
// The baseline lies this far down a line: room above for capitals and CJK
// glyphs, below for descenders.
constexpr double BaselineShare = 0.8;
}  // namespace

PainterSurface::PainterSurface(QPrinter& printer) : printer_(printer)
{
    font_ = ReportFont(10, false);
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        // The printer writes a temporary file; finish() saves it under the
        // chosen name.
        pdfTarget_ = printer_.outputFileName();
        temp_.setFileTemplate(QDir::tempPath() + QStringLiteral("/zr-report-XXXXXX.pdf"));
        if (!temp_.open())
            throw ReportError("no temporary file for the PDF");
        temp_.close();
        printer_.setOutputFileName(temp_.fileName());
    }
}

PainterSurface::~PainterSurface()
{
    if (!done_)
        abort();
}

QFont PainterSurface::ReportFont(double points, bool bold)
{
    QFont font(QString::fromLatin1(ReportFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QSizeF PainterSurface::pageSize() const
{
    // Points are twentieths of twips.
    return printer_.pageRect(QPrinter::Point).size() * 20.0;
}

void PainterSurface::setFont(double points, bool bold)
{
    font_ = ReportFont(points, bold);
    if (begun_)
        painter_.setFont(font_);
}

double PainterSurface::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.horizontalAdvance(text) * TwipsPerInch / printer_.resolution();
}

double PainterSurface::toDevice(double twips) const
{
    return twips * printer_.resolution() / TwipsPerInch;
}

void PainterSurface::beginPage()
{
    if (!begun_) {
        if (!painter_.begin(&printer_))
            throw ReportError("the printer cannot be opened");
        begun_ = true;
    } else if (!printer_.newPage()) {
        throw ReportError("the printer refused a new page");
    }
    painter_.setFont(font_);
}

void PainterSurface::drawText(double x, double y, const QString& text)
{
    if (!begun_)
        throw ReportError("text outside a page");
    const double baseline = y + ReportLineHeight(font_.pointSizeF()) * BaselineShare;
    painter_.drawText(QPointF(toDevice(x), toDevice(baseline)), text);
}

void PainterSurface::finish()
{
    done_ = true;
    const bool ended = !begun_ || painter_.end();
    restoreOutputName();
    if (!ended)
        throw ReportError("the printer failed");
    // No page: no file.
    if (pdfTarget_.isEmpty() || !begun_)
        return;
    const std::optional<QByteArray> pdf = ReadRegularFile(temp_.fileName());
    if (!pdf || !SaveFileSafely(pdfTarget_, *pdf))
        throw ReportError("the PDF file cannot be written");
}

void PainterSurface::abort() noexcept
{
    done_ = true;
    if (begun_ && painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    restoreOutputName();
}

void PainterSurface::restoreOutputName() noexcept
{
    if (!pdfTarget_.isEmpty())
        printer_.setOutputFileName(pdfTarget_);
}
