/*
 * Sizes and places dialog controls from design lengths in twips, setting each label right before
 * its control by its caption's width. LayOutLabelledColumn asks LabelledColumnLeft for a left edge
 * moved right when the widest caption needs it, sets each control there, then places each row's
 * label with PlaceLabelBefore. Widths come from size hints, so captions must be set first.
 */
#include "data/ui/labelplace.h"

#include "data/ui/twips.h"

#include <QComboBox>
#include <QLabel>

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips)
{
    if (!label || !control)
        return;
    label->adjustSize();
    const QRect c = control->geometry();
    const int width = label->sizeHint().width();
    // The label is at least as tall as its control and centred on it: control top 20, height 24,
    // label hint 32 gives top 16.
    const int height = qMax(label->sizeHint().height(), c.height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label ends the gap left of the control: 100 twips is 7 pixels, so a control at 187 and a
    // label 60 wide give left 120.
    label->setGeometry(c.left() - TwipsToPixels(gapTwips) - width, c.top() + (c.height() - height) / 2,
                       width, height);
}

int LabelledColumnLeft(const QList<QLabel*>& labels, int designLeftTwips, int marginTwips, int gapTwips)
{
    int widest = 0;
    for (const QLabel* label : labels)
        if (label)
            widest = qMax(widest, label->sizeHint().width());
    // Design left 2800 twips is 187 pixels; margin 240 (16) plus widest 180 plus gap 100 (7) is
    // 203, so the column starts at 203.
    return qMax(TwipsToPixels(designLeftTwips), TwipsToPixels(marginTwips) + widest + TwipsToPixels(gapTwips));
}

int ListWidthTwips(const QList<const QComboBox*>& lists, int designWidthTwips)
{
    // The widest item by its text, then a fresh list holding only that item
    // tells the width with the list's frame and arrow (a list works out its
    // width once and keeps it, so the lists themselves are not asked).
    QString widest;
    // Starting at -1 lets lists whose items are all empty still pick an owner; on ties the first
    // item found is kept.
    int widestAdvance = -1;
    const QComboBox* owner = nullptr;
    for (const QComboBox* list : lists) {
        if (!list)
            continue;
        const QFontMetrics metrics = list->fontMetrics();
        for (int i = 0; i < list->count(); ++i) {
            const QString text = list->itemText(i);
            const int advance = metrics.horizontalAdvance(text);
            if (advance > widestAdvance) {
                widest = text;
                widestAdvance = advance;
                owner = list;
            }
        }
    }
    if (!owner)
        return designWidthTwips;
    QComboBox probe;
    probe.setFont(owner->font());
    probe.addItem(widest);
    // The result is never narrower than the design: a probe hint of 200 pixels gives 3000 twips.
    return qMax(designWidthTwips, int(PixelsToTwips(probe.sizeHint().width())));
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    if (!control)
        return;
    // A height of 0 or less uses the control's size hint height.
    const int h = height > 0 ? TwipsToPixels(height) : control->sizeHint().height();
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), h);
}

QRect LayOutLabelledColumn(const QList<LabelledRow>& rows, int designLeftTwips, int topTwips,
                           int widthTwips, int rowTwips, int marginTwips)
{
    QList<QLabel*> labels;
    for (const LabelledRow& r : rows)
        labels << r.label;
    const int left = LabelledColumnLeft(labels, designLeftTwips, marginTwips);
    const int width = TwipsToPixels(widthTwips);
    const int top = TwipsToPixels(topTwips);
    int y = top;
    for (const LabelledRow& r : rows) {
        // Each control keeps its hint height, but rows are spaced by rowTwips whatever their
        // heights: 400 twips is 27 pixels.
        r.control->setGeometry(left, y, width, r.control->sizeHint().height());
        PlaceLabelBefore(r.label, r.control);
        y += TwipsToPixels(rowTwips);
    }
    // The height counts a full row step for each row, so nine rows of 27 pixels give 243, past the
    // last control's bottom.
    return QRect(left, top, width, y - top);
}

int PlaceOkCancel(QWidget* ok, QWidget* cancel, int right, int top)
{
    // Both buttons take the larger hint width, at least 1200 twips (80 pixels); the height follows
    // OK's hint alone.
    const int width = qMax(TwipsToPixels(1200), qMax(ok->sizeHint().width(), cancel->sizeHint().width()));
    const int height = qMax(TwipsToPixels(400), ok->sizeHint().height());
    cancel->setGeometry(right - width, top, width, height);
    // OK stands left of Cancel with 120 twips (8 pixels) between them.
    ok->setGeometry(right - 2 * width - TwipsToPixels(120), top, width, height);
    return height;
}
