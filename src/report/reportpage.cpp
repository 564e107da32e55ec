#include "report/reportpage.h"

#include <algorithm>

namespace {
// Room kept between the body's last line and the footer: glyphs reach a
// little past their line's box.
constexpr double FooterGap = ReportLineHeight(10) / 4;
// A font comes in whole device pixels, so a text at a scaled size may come
// out a little wider than its scaled width: a scaled page keeps this share
// of the room spare.
constexpr double ScaledSpare = 0.01;
}  // namespace

ReportPage::Extent ReportPage::extent(QSizeF area) const
{
    const double w = area.width();
    const double h = area.height();
    Extent e;
    e.right = w;
    e.room = h;
    if (footer_) {
        // The footer stays at its place unless its line would leave the area.
        e.footerY = std::min(footer_->y, h - ReportLineHeight(footer_->points));
        e.room = e.footerY - FooterGap;
    }
    if (w <= 0 || e.room <= 0)
        throw ReportError("the printable area is too small for a page");
    for (const PageText& t : body_) {
        e.left = std::min(e.left, t.x);
        e.right = std::max(e.right, t.x + t.width);
        e.top = std::min(e.top, t.y);
        e.bottom = std::max(e.bottom, t.y + ReportLineHeight(t.points));
    }
    return e;
}

double ReportPage::scaleToFit(QSizeF area) const
{
    const Extent e = extent(area);
    const double w = area.width();
    if (e.left == 0 && e.right == w && e.top == 0 && e.bottom <= e.room)
        return 1;
    return std::min({1.0, w / (e.right - e.left), e.room / (e.bottom - e.top)}) * (1 - ScaledSpare);
}

void ReportPage::drawOn(ReportSurface& surface, QSizeF area, double scale) const
{
    const Extent e = extent(area);
    const double s = scale;
    const bool asLaidOut = s == 1;
    const double centre = (e.left + e.right) / 2;
    surface.beginPage();
    for (const PageText& t : body_) {
        surface.setFont(t.points * s, t.bold);
        if (asLaidOut)
            surface.drawText(t.x, t.y, t.text);
        else
            surface.drawText(area.width() / 2 + (t.x - centre) * s, (t.y - e.top) * s, t.text);
    }
    if (footer_) {
        surface.setFont(footer_->points * s, footer_->bold);
        const double x = asLaidOut ? footer_->x : (area.width() - footer_->width * s) / 2;
        surface.drawText(x, e.footerY, footer_->text);
    }
}
