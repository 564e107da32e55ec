#pragma once
// Design positions of dialog controls.
//
// Labels stand right-aligned before their control: the label is sized to its
// caption and ends `gapTwips` left of the control, on the control's row.
// Dialogs lay their controls out at design positions in twips and place the
// labels with this rule after their captions are set, so a longer caption
// (Chinese, or a larger font) grows to the left and is never cut.

class QLabel;
class QWidget;

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips = 100);

// Places a control at its design position and size, given in twips relative
// to its parent's client area. A height of 0 keeps the control's own height
// (its size hint), as single-line boxes and lists have.
void PlaceTwips(QWidget* control, int left, int top, int width, int height = 0);
