/*
 * Records every drawn text into drawn with its page, position and font, counts the pages begun,
 * and can throw at a chosen text to imitate a printer error.
 */
#include "report/recordingsurface.h"

#include <QStringList>

void RecordingSurface::setFont(double points, bool bold)
{
    points_ = points;
    bold_ = bold;
}

double RecordingSurface::textWidth(const QString& text) const
{
    // Half the font size in twips per character, since a point is 20 twips. "ON" at 10 points is 2
    // × 10 × 10 = 200 twips.
    return double(text.size()) * points_ * 10.0;
}

void RecordingSurface::beginPage()
{
    if (finished)
        throw ReportError("page after the end of the document");
    ++pages;
}

void RecordingSurface::drawText(double x, double y, const QString& text)
{
    if (pages == 0)
        throw ReportError("text outside a page");
    // With failAtText at 3, the draw throws when two texts are already recorded, and the third
    // text is not kept.
    if (failAtText > 0 && drawn.size() + 1 >= failAtText)
        throw ReportError("printer error");
    drawn.append({pages, x, y, points_, bold_, text});
}

void RecordingSurface::finish()
{
    finished = true;
}

QStringList RecordingSurface::textsOnPage(int page) const
{
    QStringList texts;
    for (const DrawnText& d : drawn) {
        if (d.page == page)
            texts << d.text;
    }
    return texts;
}

const DrawnText* RecordingSurface::find(const QString& text) const
{
    for (const DrawnText& d : drawn) {
        if (d.text == text)
            return &d;
    }
    return nullptr;
}
