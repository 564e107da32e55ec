#include "report/paintersurface.h"

#include "platform/safefile.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>

namespace {
constexpr char ReportFontFamily[] = "WenQuanYi Micro Hei";
constexpr double TwipsPerInch = 1440.0;
// The baseline lies this far down a line: room above for capitals and CJK
// glyphs, below for descenders.
constexpr double BaselineShare = 0.8;
}  // namespace

PainterSurface::PainterSurface(QPrinter& printer)
    : printer_(printer), device_(&printer), resolution_(printer.resolution())
{
    font_ = ReportFont(10, false);
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty()) {
        // finish() saves the PDF under the chosen name.
        pdf_.open(QIODevice::WriteOnly);
        pdfWriter_ = std::make_unique<QPdfWriter>(&pdf_);
        pdfWriter_->setResolution(resolution_);
        pdfWriter_->setPageLayout(printer_.pageLayout());
        pdfWriter_->setPdfVersion(printer_.pdfVersion());
        pdfWriter_->setTitle(printer_.docName());
        pdfWriter_->setCreator(printer_.creator());
        device_ = pdfWriter_.get();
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
    return device_->pageLayout().paintRect(QPageLayout::Point).size() * 20.0;
}

void PainterSurface::setFont(double points, bool bold)
{
    font_ = ReportFont(points, bold);
    if (begun_)
        painter_.setFont(font_);
}

double PainterSurface::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(font_, device_);
    return metrics.horizontalAdvance(text) * TwipsPerInch / resolution_;
}

double PainterSurface::toDevice(double twips) const
{
    return twips * resolution_ / TwipsPerInch;
}

void PainterSurface::beginPage()
{
    if (!begun_) {
        if (!painter_.begin(device_))
            throw ReportError("the printer cannot be opened");
        begun_ = true;
    } else if (!device_->newPage()) {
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
    if (begun_ && !painter_.end())
        throw ReportError("the printer failed");
    // No page: no file.
    if (pdfWriter_ && begun_ && !SaveFileSafely(printer_.outputFileName(), pdf_.data())) {
        fileNotSaved_ = true;
        throw ReportError("the PDF file cannot be written");
    }
}

void PainterSurface::abort() noexcept
{
    done_ = true;
    if (begun_ && painter_.isActive()) {
        // A PDF drawn in memory is simply not saved.
        if (!pdfWriter_)
            printer_.abort();
        painter_.end();
    }
}
