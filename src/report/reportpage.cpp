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

ReportPage::Fit ReportPage::fit(QSizeF area) const
{
    const double w = area.width();
    const double h = area.height();
    Fit f;
    f.centre = w / 2;
    double room = h;
    if (footer_) {
        // The footer stays at its place unless its line would leave the area.
        f.footerY = std::min(footer_->y, h - ReportLineHeight(footer_->points));
        room = f.footerY - FooterGap;
    }
    if (w <= 0 || room <= 0)
        throw ReportError("the printable area is too small for a page");
    double left = 0, right = w, top = 0, bottom = 0;
    for (const PageText& t : body_) {
        left = std::min(left, t.x);
        right = std::max(right, t.x + t.width);
        top = std::min(top, t.y);
        bottom = std::max(bottom, t.y + ReportLineHeight(t.points));
    }
    f.asLaidOut = left == 0 && right == w && top == 0 && bottom <= room;
    if (!f.asLaidOut) {
        f.scale = std::min({1.0, w / (right - left), room / (bottom - top)}) * (1 - ScaledSpare);
        f.centre = (left + right) / 2;
        f.top = top;
    }
    return f;
}

void ReportPage::drawOn(ReportSurface& surface, QSizeF area)
{
    const Fit f = fit(area);
    const double s = f.scale;
    surface.beginPage();
    for (const PageText& t : body_) {
        surface.setFont(t.points * s, t.bold);
        if (f.asLaidOut)
            surface.drawText(t.x, t.y, t.text);
        else
            surface.drawText(area.width() / 2 + (t.x - f.centre) * s, (t.y - f.top) * s, t.text);
    }
    if (footer_) {
        surface.setFont(footer_->points * s, footer_->bold);
        const double x = f.asLaidOut ? footer_->x : (area.width() - footer_->width * s) / 2;
        surface.drawText(x, f.footerY, footer_->text);
    }
    body_.clear();
    footer_.reset();
}
