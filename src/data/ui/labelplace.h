#pragma once
// Design positions of dialog controls.
//
// Labels stand right-aligned before their control: the label is sized to its
// caption and ends `gapTwips` left of the control, on the control's row.
// Dialogs lay their controls out at design positions in twips and place the
// labels with this rule after their captions are set, so a longer caption
// (Chinese, or a larger font) grows to the left and is never cut.

#include <QList>
#include <QRect>

class QComboBox;
class QLabel;
class QWidget;

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips = 100);

// Places a control at its design position and size, given in twips relative
// to its parent's client area. A height of 0 keeps the control's own height
// (its size hint), as single-line boxes and lists have.
void PlaceTwips(QWidget* control, int left, int top, int width, int height = 0);

// The left edge, in pixels, of a column of controls whose labels stand before
// them: the design position, or further right when the widest caption would
// not fit between the form's margin and the gap before the controls. Call it
// after the captions are set.
int LabelledColumnLeft(const QList<QLabel*>& labels, int designLeftTwips, int marginTwips = 120,
                       int gapTwips = 100);

// The width in twips that lists need so that every item of `lists` shows
// whole: the design width, or more when a longer item (Chinese, a larger
// font) would be cut. A list that is rebuilt while the dialog runs is
// measured by a list holding all the items it can show.
int ListWidthTwips(const QList<const QComboBox*>& lists, int designWidthTwips);

// A column of controls, top to bottom, each with its label before it.
struct LabelledRow {
    QLabel* label;
    QWidget* control;
};
// Lays the rows out from `topTwips`, one every `rowTwips`, each control
// `widthTwips` wide at LabelledColumnLeft of the labels (which go before
// their controls). Returns the column's rectangle in pixels.
QRect LayOutLabelledColumn(const QList<LabelledRow>& rows, int designLeftTwips, int topTwips,
                           int widthTwips, int rowTwips, int marginTwips = 120);
// OK and Cancel side by side at `top` (pixels), Cancel ending at `right`,
// each as large as the larger caption needs and at least 1200 x 400 twips.
// Returns the buttons' height.
int PlaceOkCancel(QWidget* ok, QWidget* cancel, int right, int top);
