#pragma once
// Lengths of the forms' design are twips: 15 to a pixel at 96 dots per inch.

constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(double twips) { return int(twips / TwipsPerPixel + 0.5); }
constexpr double PixelsToTwips(int pixels) { return double(pixels) * TwipsPerPixel; }

#include <QRect>

// A rectangle given in twips (a control's Left, Top, Width and Height), in
// pixels.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
