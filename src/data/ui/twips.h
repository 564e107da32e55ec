#pragma once
// Lengths of the forms' design are twips: 15 to a pixel at 96 dots per inch.

constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(double twips) { return int(twips / TwipsPerPixel + 0.5); }
constexpr double PixelsToTwips(int pixels) { return double(pixels) * TwipsPerPixel; }

