#pragma once
// The characters the radio's display takes in a channel name and in the
// power-on message, as typed into their one-character boxes (after
// upper-casing): digits, capitals, "-" and ":"; the VHF build also takes the
// blank and the punctuation "!" to ",".

#include "data/ui/keyfilter.h"

#include <QChar>
#include <QString>

bool IsDisplayCharacter(QChar ch, const QString& textSoFar = QString());

// The key filter of a one-character name or message box: display
// characters, upper-cased, nothing above 127, the focus moving on after each.
KeyFilterSpec DisplayCharacterBox();
