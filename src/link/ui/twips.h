#pragma once
// Sizes of the dialogs' design, in twips, as pixels at 96 dots per inch.

constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }
