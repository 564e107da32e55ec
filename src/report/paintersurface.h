#pragma once
// The report on a QPrinter: a printer chosen in the print dialog, or a PDF
// file when the printer is set to PDF output. Fonts are set in points on the
// device itself; twips become device pixels only when a text is drawn.
// A PDF is drawn in memory, with the printer's page layout and resolution,
// and saved under the chosen name only when the document ends, so a failed
// run leaves no partial file and an older file of that name stays whole.

#include "report/surface.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QString>
#include <map>
#include <memory>
#include <utility>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class PainterSurface : public ReportSurface {
public:
    explicit PainterSurface(QPrinter& printer);
    ~PainterSurface() override;

    QSizeF pageSize() const override;
    void setFont(double points, bool bold) override;
    double textWidth(const QString& text) const override;
    void beginPage() override;
    void drawText(double x, double y, const QString& text) override;
    void finish() override;
    void abort() noexcept override;

    // True once the document was drawn but its PDF could not be saved.
    bool fileNotSaved() const { return fileNotSaved_; }

    // The report font at a size, as the surface draws it: one family with
    // Latin and CJK glyphs, so English and Chinese share one baseline and the
    // PDF embeds the Chinese glyphs.
    static QFont ReportFont(double points, bool bold);

private:
    double toDevice(double twips) const;

    QPrinter& printer_;
    QBuffer pdf_;
    std::unique_ptr<QPdfWriter> pdfWriter_;  // null when printing on paper
    QPagedPaintDevice* device_;              // the printer or the PDF writer
    int resolution_;
    QPainter painter_;
    QFont font_;
    // A font used so far, with its metrics on the device and the widths of
    // the texts measured in it: the report measures every text it lays out,
    // most of them again and again (labels, units, on and off), and a
    // measure shapes the text as its drawing does.
    struct Measure {
        QFontMetricsF metrics;
        QHash<QString, double> widths;
    };
    std::map<std::pair<double, bool>, Measure> measures_;
    Measure* measure_ = nullptr;  // of font_
    bool begun_ = false;
    bool done_ = false;
    bool fileNotSaved_ = false;
};
