/*
 * Lays out the report in twips on a page the size of the surface's printable area, keeping each
 * line as a PageText in a ReportPage instead of drawing it. Sections move a cursor (x_, y_)
 * through print, printAt and row. pageStart writes the header and the title. pageEnd sets the
 * centred page number as the footer and marks the next page pending, so the next kept text opens
 * it. finish() finds the smallest scale any page needs, draws every page at that scale and ends
 * the surface's document.
 */
#include "report/reportwriter.h"

#include "data/state.h"
#include "link/testdata.h"
#include "report/printstrings.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

ReportWriter::ReportWriter(ReportSurface& surface, ReportClock clock)
    : surface_(surface), clock_(std::move(clock))
{
    // The page size is read once, here; the whole layout uses it.
    const QSizeF size = surface_.pageSize();
    width_ = size.width();
    height_ = size.height();
    surface_.setFont(points_, false);
}

double ReportWriter::atX(double percent) const
{
    // Computed in float as a percentage of the page width. On a 10780-twip page, 25 percent is
    // 2695 twips.
    return double(float(width_) * float(percent) / 100.0f);
}

double ReportWriter::atY(double percent) const
{
    return double(float(height_) * float(percent) / 100.0f);
}

void ReportWriter::setFont(double points, bool bold)
{
    points_ = points;
    bold_ = bold;
    surface_.setFont(points, bold);
}

// Pages are created lazily, so a pageEnd that no text follows adds no empty page; the page number
// counts only pages that were created.
void ReportWriter::ensurePage()
{
    if (!pagePending_)
        return;
    ++pageNo_;
    pagePending_ = false;
    pages_.append(ReportPage());
}

void ReportWriter::keep(const QString& line)
{
    ensurePage();
    // Every kept text records the font in use and its measured width, which ReportPage needs in
    // order to scale and centre the page.
    pages_.last().add({x_, y_, points_, bold_, textWidth(line), line});
}

void ReportWriter::print(const QString& text)
{
    printLines(text, false);
}

void ReportWriter::printLines(const QString& text, bool wrap)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Most texts are one line: they skip the split.
    const bool oneLine = !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
    const QStringList lines = oneLine ? QStringList{text} : text.split(lineBreak);
    for (QString line : lines) {
        // Wraps only when asked, only while more than one character remains, and only while the
        // line is wider than the room to the right of x_.
        while (wrap && line.size() > 1 && textWidth(line) > width_ - x_) {
            // The longest head that fits, at least one character.
            int fits = 1;
            while (fits < line.size() && textWidth(line.left(fits + 1)) <= width_ - x_)
                ++fits;
            // The search looks back from the first character that no longer fits. With "ab cd"
            // where "ab c" fits, fits is 4, the space at 2 gives "ab", and "cd" goes on the next
            // line. A space at index 0 is not used, and the cut then falls mid-word.
            const int space = line.lastIndexOf(QLatin1Char(' '), fits);
            const int cut = space > 0 ? space : fits;
            keep(line.left(cut));
            y_ += ReportLineHeight(points_);
            line = line.mid(space > 0 ? cut + 1 : cut);
        }
        // An empty piece keeps nothing but still moves down a line, so print("X\r\n") leaves the
        // cursor two lines below X.
        if (!line.isEmpty())
            keep(line);
        // After every piece, the last one included, x_ returns to the left edge.
        x_ = 0;
        y_ += ReportLineHeight(points_);
    }
}

void ReportWriter::printAt(double percent, const QString& text)
{
    x_ = atX(percent);
    print(text);
}

void ReportWriter::beginRow()
{
    // Round to nearest, a half to the even neighbour.
    savedRowY_ = std::nearbyint(y_);
}

void ReportWriter::item(double percent, const QString& text)
{
    y_ = savedRowY_;
    printAt(percent, text);
}

void ReportWriter::wrappedItem(double percent, const QString& text)
{
    y_ = savedRowY_;
    x_ = atX(percent);
    printLines(text, true);
}

void ReportWriter::row(std::initializer_list<std::pair<double, QString>> items)
{
    // Every item starts at the row's rounded starting y. After the row, y_ is wherever the last
    // item left it.
    beginRow();
    for (const auto& [percent, text] : items)
        item(percent, text);
}

void ReportWriter::newPage()
{
    // A second call while a page is pending changes nothing, so no page is skipped.
    if (pagePending_)
        return;
    pagePending_ = true;
    x_ = 0;
    y_ = 0;
}

void ReportWriter::pageHeader()
{
    setFont(25, true);
    const QString title = InLanguage(ReportTitle);
    // The title is centred at 2 percent down the page in 25-point bold. The date and time then go
    // at three quarters of the width.
    y_ = atY(2);
    x_ = double(float(width_ - textWidth(title)) / 2.0f);
    print(title + QStringLiteral("\r\n"));

    setFont(10, true);
    x_ = double(float(width_) * 3.0f / 4.0f);
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    const QLocale locale;
    print(locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("    ") +
          locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral("\r\n"));

    row({{8, InLanguage(ModelTypeText)}, {25, GetDisplayModelName(ModelString)}});
    row({{8, InLanguage(FrequencyText)}, {25, BandText}});
    // A long path keeps its end, the file's own name, and drops the start of
    // the folder rather than running off the page.
    QString file = DataFileName;
    const double room = width_ - atX(25);
    if (textWidth(file) > room) {
        const QString more = QStringLiteral("\u2026");
        // Drops characters from the front one at a time until the ellipsis and the rest fit,
        // keeping at least one character.
        while (file.size() > 1 && textWidth(more + file) > room)
            file.remove(0, 1);
        file.prepend(more);
    }
    row({{8, InLanguage(FileNameText)}, {25, file + QStringLiteral("\r\n")}});
    setFont(10, false);
}

void ReportWriter::pageFooter()
{
    const QString text = QStringLiteral("- %1 -").arg(page());
    const double width = textWidth(text);
    x_ = double(float(width_ - width) / 2.0f);
    // The footer sits 97 percent down the page; on a 15720-twip page that is 15720 − 471.6 =
    // 15248.4.
    y_ = double(float(height_) - float(height_) * 3.0f / 100.0f);
    // Opens the page if it is still pending, so a footer with no body above it still makes a page.
    ensurePage();
    pages_.last().setFooter({x_, y_, points_, bold_, width, text});
    x_ = 0;
    y_ += ReportLineHeight(points_);
}

void ReportWriter::pageStart(const QString& title, int breaks)
{
    pageHeader();
    x_ = atX(5);
    // With breaks at 2, the title is followed by two line breaks, so the cursor ends three lines
    // below the top of the title.
    print(title + QStringLiteral("\r\n").repeated(breaks));
}

void ReportWriter::pageEnd()
{
    pageFooter();
    newPage();
}

void ReportWriter::finish()
{
    // One scale for every page: the one the tightest page needs.
    const QSizeF area(width_, height_);
    double scale = 1;
    // scaleToFit throws when the area leaves no room for a body. That happens before any page is
    // drawn, so nothing reaches the surface.
    for (const ReportPage& p : pages_)
        scale = std::min(scale, p.scaleToFit(area));
    for (const ReportPage& p : pages_)
        p.drawOn(surface_, area, scale);
    // The laid-out pages are dropped once drawn, and the surface's document is ended after the
    // last page.
    pages_.clear();
    surface_.finish();
}
