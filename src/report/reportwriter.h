#pragma once
// The print position, pages and page frame of the printed report over a
// surface. Every print of a text ends its line: x goes back to the left edge
// and y down one line; a line break inside the text starts a further line at
// the left edge, so a text ending in "\r\n\r\n" leaves two empty lines.
// Positions are twips; sections place texts at percentages of the printable
// width and height, computed in single precision.
//
// Page advances are lazy: a new page begins only when something is drawn on
// it, so no blank sheet follows the last section and a report without a
// section has no page. The pages go to the surface when the document ends,
// fitted to the printable area by one scale (see ReportPage); the layout is
// always the one of the area's own size.

#include "report/reportpage.h"
#include "report/surface.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

// The date and time of the page header; tests set a fixed one.
using ReportClock = std::function<QDateTime()>;

class ReportWriter {
public:
    ReportWriter(ReportSurface& surface, ReportClock clock);

    double height() const { return height_; }
    // W * percent / 100 and H * percent / 100.
    double atX(double percent) const;
    double atY(double percent) const;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }

    void setFont(double points, bool bold);
    double textWidth(const QString& text) const { return surface_.textWidth(text); }

    // The number of the current page: 1 on the first, raised by each page
    // advance.
    int page() const { return pageNo_ + (pagePending_ ? 1 : 0); }

    // Prints text at the print position and ends the line.
    void print(const QString& text);
    // Prints text at percent of the width.
    void printAt(double percent, const QString& text);
    // A label/value row: the items (x percentage, text) side by side on the
    // line at y, which is first rounded to a whole twip (a half to the even
    // neighbour); the last one ends the line.
    void row(std::initializer_list<std::pair<double, QString>> items);
    // Starts a row: keeps y, rounded, for the items; then item() per item.
    void beginRow();
    void item(double percent, const QString& text);
    // An item whose text may be longer than the room left on the line: what
    // would run past the right edge goes on below at the same place, broken
    // after a space where one fits.
    void wrappedItem(double percent, const QString& text);

    // The next text goes to a new page, the position to the top left.
    void newPage();

    // The page header: the report title in 25 points bold centred, the date
    // and time, model, band and data file; then 10 points, not bold.
    void pageHeader();
    // "- n -" centred at 97 % of the height.
    void pageFooter();
    // A section's page start: header, then the title at 5 % followed by
    // `breaks` line breaks.
    void pageStart(const QString& title, int breaks);
    // The end of a section's page: footer and page advance.
    void pageEnd();

    // Ends the document.
    void finish();

private:
    void ensurePage();
    void printLines(const QString& text, bool wrap);
    // Keeps a line of text at the print position on the current page.
    void keep(const QString& line);

    ReportSurface& surface_;
    ReportClock clock_;
    double width_;
    double height_;
    double x_ = 0;
    double y_ = 0;
    double points_ = 10;
    bool bold_ = false;
    double savedRowY_ = 0;
    int pageNo_ = 0;
    bool pagePending_ = true;
    QList<ReportPage> pages_;  // laid out, drawn by finish()
};
