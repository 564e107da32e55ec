#pragma once
// Building a form in code: every control carries its form name as its object
// name (design positions: data/ui/labelplace.h).

#include <QString>

// Gives `w` its form name and returns it.
template <typename W>
W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// The object name of member i of a control array: "Combo1_3" for Combo1(3).
inline QString Indexed(const char* base, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i);
}
