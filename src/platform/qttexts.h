#pragma once
// The language of Qt's own texts: the buttons of message boxes, the file
// dialogs and the edit menus of text boxes. They follow the program's
// language, not the system's, so no box mixes two languages.

#include <QString>

// Installs Qt's translation for `locale` ("zh_CN"), replacing the one
// installed before; an empty name removes it and Qt speaks its own English.
// False when no translation for `locale` is found (Qt then speaks English)
// or no application object exists yet.
bool UseQtTexts(const QString& locale);
