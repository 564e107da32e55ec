/*
 * Tests a character against the display's set, ignoring the text typed so far, and builds the
 * one-character box filter around that test.
 */
#include "editors/displaychars.h"

#include "variants/variant.h"

bool IsDisplayCharacter(QChar ch, const QString&)
{
    const ushort c = ch.unicode();
    if (c < 32 || c > 126 || ch == QLatin1Char('\\') || ch == QLatin1Char('~'))
        return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || ch == QLatin1Char(':'))
        return true;
    // In the VHF variant, every code from 32 (the blank) to 45 ("-") passes as well.
    if (CurrentVariant().vhfNameCharacters)
        return c <= 45;
    return ch == QLatin1Char('-');
}

KeyFilterSpec DisplayCharacterBox()
{
    KeyFilterSpec spec;
    spec.accept = IsDisplayCharacter;
    spec.upperCase = true;
    spec.asciiOnly = true;
    spec.moveOnAfterChar = true;
    spec.maxLength = 1;
    return spec;
}
