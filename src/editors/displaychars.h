#pragma once
// The characters the radio's display takes in a channel name and in the
// power-on message, as typed into their one-character boxes (after
// upper-casing): digits, capitals, "-" and ":"; the VHF build also takes the
// blank and the punctuation "!" to ",".

#include <QChar>
#include <QString>

bool IsDisplayCharacter(QChar ch, const QString& textSoFar = QString());
