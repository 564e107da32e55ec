#pragma once
// One page of the report, kept as it is laid out on the printable area and
// drawn when it is complete. A page whose texts would run off the printable
// area or into the footer is drawn smaller as a whole: its body is scaled
// uniformly, fonts and distances alike, about the top centre, until it fits
// the width and the room above the footer; the footer keeps its place at
// the foot, centred, at the same scale. A page that fits is drawn as laid
// out, so the layout and the page breaks stay the sections' own.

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

    // Starts a page on the surface and draws this one on it, fitted to a
    // printable area of `area`, then empties it. Throws ReportError when the
    // area leaves no room for a body above the footer. The surface's font is
    // left as the last text needed.
    void drawOn(ReportSurface& surface, QSizeF area);

private:
    struct Fit {
        bool asLaidOut = true;
        double scale = 1;
        double centre = 0;   // the body's horizontal centre as laid out
        double top = 0;      // the body's top as laid out (0 or above)
        double footerY = 0;  // where the footer's line goes
    };
    Fit fit(QSizeF area) const;

    QList<PageText> body_;
    std::optional<PageText> footer_;
};
