#pragma once
// What the report draws on. Positions and sizes are twips (1/1440 inch) of
// the printable area, origin at its top left; y is the top of a text line.
// The print driver keeps the print position and the pages; a surface only
// measures and draws. Every failure throws ReportError.

#include <QSizeF>
#include <QString>
#include <stdexcept>

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report's line height: the font's size itself, so five channel blocks
// and the communication book fit an A4 page above the footer in 10 points.
constexpr double ReportLineHeight(double points) { return points * 20.0; }

class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    // The printable area.
    virtual QSizeF pageSize() const = 0;
    virtual void setFont(double points, bool bold) = 0;
    // The width of a text in the current font.
    virtual double textWidth(const QString& text) const = 0;
    // Starts the next page (the first call starts the document).
    virtual void beginPage() = 0;
    // Draws one line of text whose top left is at x, y.
    virtual void drawText(double x, double y, const QString& text) = 0;
    // Ends the document: the pages go to the printer or the file. A document
    // without a page produces nothing.
    virtual void finish() = 0;
    // Discards what was drawn as far as the output allows (a printer that
    // cannot cancel a job may print it); never throws.
    virtual void abort() noexcept = 0;
};
