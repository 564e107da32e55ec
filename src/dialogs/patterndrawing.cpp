#include "dialogs/patterndrawing.h"

#include "data/rogerpatterns.h"

#include "data/records.h"
#include "data/state.h"
#include "data/ui/twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 50;   // twips around the drawing
constexpr int kFreqScale = 256;
}  // namespace

std::vector<PatternBox> PatternBoxes(int n, int width, int height)
{
    std::vector<PatternBox> boxes;
    const RogerBeepPattern* pattern = RogerPattern(n);
    if (!pattern)
        return boxes;
    const RogerBeepPattern& p = *pattern;
    const int w = width - 2 * kMargin;
    const int h = height - 2 * kMargin;
    const int total = GetPatternLength(n);  // in ms; each box takes its tone's share
    if (total < 1 || w <= 0 || h <= 0)
        return boxes;
    const int base = height - kMargin;
    int x = kMargin;
    for (int k = 1; k <= RogerBeepPattern::ToneCount; ++k) {
        const RogerBeepTone& t = p.Tones[size_t(k - 1)];
        if (t.Duration <= 0)
            continue;
        const int bw = int(std::lround(double(t.Duration) * 10 * w / double(total)));
        const int bh = std::clamp(int(std::lround(double(t.Freq) * h / kFreqScale)), 0, h);
        // Rounding must not push the last box past the right margin.
        const int right = std::min(x + bw, kMargin + w);
        boxes.push_back({QRect(x, base - bh, right - x, bh),
                         k % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255)});
        x = right;
    }
    return boxes;
}

void DrawPattern(int n, QPainter& painter, int widthPx, int heightPx)
{
    painter.save();
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const auto boxes = PatternBoxes(n, int(PixelsToTwips(widthPx)), int(PixelsToTwips(heightPx)));
    for (const PatternBox& b : boxes) {
        // Outlined and filled: a silence still shows as a line on the base.
        painter.setPen(QPen(b.color, 0));
        painter.setBrush(b.color);
        painter.drawRect(b.rect);
    }
    painter.restore();
}
