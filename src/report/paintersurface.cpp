/*
 * Draws report pages on a QPrinter. For PDF output with a file name it draws instead on a
 * QPdfWriter that writes into an in-memory buffer, whose bytes are saved only in finish(). Each
 * font is built once per size and weight, and its device metrics and already measured widths are
 * cached in measures_, so measuring a repeated text costs one lookup. Positions arrive in twips
 * and become device pixels through the device's resolution. A page must be begun before any text
 * is drawn, and finish() or abort() ends the document; the destructor aborts when neither ran.
 */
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
    // Only PDF output with a file name is redirected to the buffer; every other output draws
    // straight on the printer.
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
    // Gives the surface a starting font, so measure_ is set before the report's first measurement.
    setFont(10, false);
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
    // The report names its font before every text; the font in use stays.
    if (measure_ && points == font_.pointSizeF() && bold == font_.bold())
        return;
    font_ = ReportFont(points, bold);
    auto it = measures_.find({points, bold});
    if (it == measures_.end())
        it = measures_.emplace(std::pair(points, bold), Measure{QFontMetricsF(font_, device_), {}}).first;
    measure_ = &it->second;
    if (begun_)
        painter_.setFont(font_);
}

double PainterSurface::textWidth(const QString& text) const
{
    const auto known = measure_->widths.constFind(text);
    if (known != measure_->widths.cend())
        return *known;
    // The advance is in device pixels; multiplying by 1440 and dividing by the resolution gives
    // twips. At 600 dpi a 300-pixel advance is 300 × 1440 / 600 = 720 twips.
    const double width = measure_->metrics.horizontalAdvance(text) * TwipsPerInch / resolution_;
    measure_->widths.insert(text, width);
    return width;
}

double PainterSurface::toDevice(double twips) const
{
    // At 600 dpi, 1440 twips (one inch) become 600 pixels.
    return twips * resolution_ / TwipsPerInch;
}

void PainterSurface::beginPage()
{
    // The first page begins the painter, which opens the device's first page; later pages ask the
    // device for a new one. Either failure throws, and RunReport's catch then aborts the surface.
    if (!begun_) {
        if (!painter_.begin(device_))
            throw ReportError("the printer cannot be opened");
        begun_ = true;
    } else if (!device_->newPage()) {
        throw ReportError("the printer refused a new page");
    }
    // Set on every page so the painter draws in the current font, whatever font it began with.
    painter_.setFont(font_);
}

void PainterSurface::drawText(double x, double y, const QString& text)
{
    if (!begun_)
        throw ReportError("text outside a page");
    // y is the top of the line. The baseline lies 0.8 of the line height below it, so a line of
    // height h at y has its baseline at y + 0.8h.
    const double baseline = y + ReportLineHeight(font_.pointSizeF()) * BaselineShare;
    painter_.drawText(QPointF(toDevice(x), toDevice(baseline)), text);
}

void PainterSurface::finish()
{
    done_ = true;
    // done_ is set before the painter ends, so a throw here does not make the destructor abort
    // again; RunReport's catch still calls abort().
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
    // A painter that never began, or has already ended, has nothing to abort.
    if (begun_ && painter_.isActive()) {
        // A PDF drawn in memory is simply not saved.
        if (!pdfWriter_)
            printer_.abort();
        painter_.end();
    }
}
