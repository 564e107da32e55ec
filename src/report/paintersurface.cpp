#include "report/paintersurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

const char* const ReportFontFamily = "Noto Sans CJK SC";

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
        pdfTarget_ = printer_.outputFileName();
        const QFileInfo target(pdfTarget_);
        QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".XXXXXX"));
        temp.setAutoRemove(false);
        if (!temp.open())
            throw ReportError("cannot write beside the PDF file");
        // The finished file gets the usual permissions, not the temporary's.
        temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        pdfTemp_ = temp.fileName();
        temp.close();
        printer_.setOutputFileName(pdfTemp_);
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
    if (begun_ && !painter_.end()) {
        restoreOutputName();
        QFile::remove(pdfTemp_);
        throw ReportError("the printer failed");
    }
    restoreOutputName();
    if (pdfTarget_.isEmpty())
        return;
    if (!begun_) {
        // No page: no file.
        QFile::remove(pdfTemp_);
        return;
    }
    // rename() replaces an older file of the name in one step.
    if (std::rename(QFile::encodeName(pdfTemp_).constData(),
                    QFile::encodeName(pdfTarget_).constData()) != 0) {
        QFile::remove(pdfTemp_);
        throw ReportError("the PDF file cannot be written");
    }
}

void PainterSurface::abort() noexcept
{
    done_ = true;
    if (begun_ && painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    restoreOutputName();
    if (!pdfTemp_.isEmpty())
        QFile::remove(pdfTemp_);
}

void PainterSurface::restoreOutputName() noexcept
{
    if (!pdfTarget_.isEmpty())
        printer_.setOutputFileName(pdfTarget_);
}
