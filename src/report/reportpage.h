#pragma once
// One page of the report, kept as it is laid out on the printable area and
// drawn once the whole report is laid out. When any page's texts would run
// off the printable area or into its footer, every page of the report is
// drawn smaller by one factor, the one the tightest page needs: the body is
// scaled uniformly, fonts and distances alike, about its top centre; the
// footer keeps its place at the foot, centred, at the same scale. A report
// whose pages all fit is drawn as laid out, so the layout and the page breaks
// stay the sections' own.

#include "report/surface.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

struct PageText {
    double x;  // top left of the line, twips of the printable area
    double y;
    double points;
    bool bold;
    double width;  // measured in its font
    QString text;
};

class ReportPage {
public:
    bool isEmpty() const { return body_.isEmpty() && !footer_; }
    void add(const PageText& text) { body_.append(text); }
    void setFooter(const PageText& text) { footer_ = text; }

    // The largest scale, at most 1, at which this page fits a printable area
    // of `area`: 1 when it fits as laid out. Throws ReportError when the area
    // leaves no room for a body above the footer.
    double scaleToFit(QSizeF area) const;

    // Starts a page on the surface and draws this one on it at `scale`, no
    // larger than scaleToFit(area). The surface's font is left as the last
    // text needed.
    void drawOn(ReportSurface& surface, QSizeF area, double scale) const;

private:
    struct Extent {
        double left = 0, right = 0, top = 0, bottom = 0;
        double footerY = 0;  // where the footer's line goes
        double room = 0;     // the height the body may use
    };
    Extent extent(QSizeF area) const;

    QList<PageText> body_;
    std::optional<PageText> footer_;
};
