#pragma once
// The drawing of a roger-beep pattern: a row of boxes standing on a base line
// 50 units above the bottom edge, each as wide as its tone's share of the
// pattern's length and as high as its frequency on a scale where 2560 Hz
// fills the height; odd tones red, even tones blue. Units are twips.

#include <QColor>
#include <QRect>
#include <vector>

class QPainter;

struct PatternBox {
    QRect rect;  // in twips, y growing downwards
    QColor color;
};

// The boxes of pattern n in an area of width x height twips. Tones without a
// positive length are not drawn (their position still sets the colour of the
// next ones); heights are kept within the area, so odd values never reach
// outside it.
std::vector<PatternBox> PatternBoxes(int n, int width, int height);
// Draws PatternBoxes onto `painter`, whose device is widthPx x heightPx pixels.
void DrawPattern(int n, QPainter& painter, int widthPx, int heightPx);
