#pragma once
// The texts of the channel tones, index = the stored value.

#include <QStringList>

// The 51 CTCSS tones in Hz, index = CTCSS index ("62.5" .. "254.1").
const QStringList& CtcssToneTexts();
// The 512 DCS codes as three octal digits, index = code ("000" .. "777").
const QStringList& DcsOctalTexts();
