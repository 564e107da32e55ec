#pragma once
// The report on a QPrinter: a printer chosen in the print dialog, or a PDF
// file when the printer is set to PDF output. Fonts are set in points on the
// printer itself; twips become device pixels only when a text is drawn.
// A PDF goes to a temporary file first and is saved under the chosen name
// only when the document ends, so a failed run leaves no partial file and an
// older file of that name stays whole.

#include "report/surface.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <QTemporaryFile>

class QPrinter;

// The report's font family: one family with Latin and CJK glyphs, so English
// and Chinese share one baseline and the PDF embeds the Chinese glyphs.
extern const char* const ReportFontFamily;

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

    // The report font at a size, as the surface draws it.
    static QFont ReportFont(double points, bool bold);

private:
    double toDevice(double twips) const;
    void restoreOutputName() noexcept;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QString pdfTarget_;  // the file the user chose; "" when printing on paper
    QTemporaryFile temp_;
    bool begun_ = false;
    bool done_ = false;
};
