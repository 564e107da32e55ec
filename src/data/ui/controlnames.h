#pragma once
// Every control carries its name as its object name; a control of an array
// the array's name and its index ("Combo1_3").

#include <QString>

template <typename W>
W* Named(W* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

inline QString IndexedName(const char* base, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}
