#pragma once
// Building a form in code: every control carries its form name as its object
// name, and controls stand at their design positions in twips.

#include "data/ui/twips.h"

#include <QString>
#include <QWidget>

// Gives `w` its form name ("Combo1_3" for the control array member
// Combo1(3)) and returns it.
template <typename W>
W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// Places `w` at its design position; a height of 0 keeps the control's own
// height (a text box or a drop-down list).
inline void PlaceTwips(QWidget* w, int left, int top, int width, int height = 0)
{
    const int h = height > 0 ? TwipsToPixels(height) : w->sizeHint().height();
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), h);
}
