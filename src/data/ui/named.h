#pragma once
// Forms and controls carry their design names as Qt object names, so tests
// and the printed report find them: a control of an indexed array, such as
// Combo1 element 3, is named "Combo1_3".

#include <QString>

template <typename W>
W* Named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The name of element `index` of the control array `arrayName`.
inline QString Indexed(const char* arrayName, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(arrayName)).arg(index);
}
