#include "data/ui/labelplace.h"

#include "data/ui/twips.h"

#include <QLabel>

void PlaceLabelBefore(QLabel* label, const QWidget* control, int gapTwips)
{
    if (!label || !control)
        return;
    label->adjustSize();
    const QRect c = control->geometry();
    const int width = label->sizeHint().width();
    const int height = qMax(label->sizeHint().height(), c.height());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(c.left() - TwipsToPixels(gapTwips) - width, c.top() + (c.height() - height) / 2,
                       width, height);
}

void PlaceTwips(QWidget* control, int left, int top, int width, int height)
{
    if (!control)
        return;
    const int h = height > 0 ? TwipsToPixels(height) : control->sizeHint().height();
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), h);
}
