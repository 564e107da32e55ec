#pragma once
// The stored form of 5-tone codes: hexadecimal digits in which a digit equal
// to the digit written just before it is written "E". Because the comparison
// is with the text already written, a run alternates: 111 is stored 1E1 and
// 1111 is stored 1E1E.

#include <QString>

// True for a code whose own-ID part is the placeholder or the own ID: the
// own ID is "SelfID" or 5 characters, and the code is 12 characters ending
// with "SelfID", or 11 characters ending with the own ID (plain or coded).
bool IsSelfIdCode(const QString& code, const QString& ownId);
// The self-ID coding when IsSelfIdCode holds, else the plain coding.
QString EncodeRepeatDigits(const QString& code, const QString& ownId);
// Codes every repeat except at positions 6 and 7 (1-based): the separator
// and the first own-ID character of an ANI code.
QString EncodeRepeatDigitsSelfId(const QString& code);
// Codes every repeat; in a data call (a code beginning "E1") the message
// part from position 9 on stays as it is.
QString EncodeRepeatDigitsPlain(const QString& code);

// Characters start .. start + length - 1 (1-based) of a stored code, each
// "E" replaced by the stored character just before it; positions outside
// the code give nothing.
QString Mid5ToneNoE(const QString& code, int start, int length);

// A data call as the special-call builder composes it, before coding: "E1",
// the called id, "E", then each message character as two upper-case
// hexadecimal digits of its code ("AB" -> "4142").
QString DataCallPrefix(const QString& id);
QString DataCallMessageDigits(const QString& message);

// A stored data call taken apart for display: the called id (positions 3 to
// 7, repeats undone) and the message, one character per pair of digits from
// position 9 (a last odd digit is ignored; a pair that is not hexadecimal
// gives no character). The code is taken without surrounding spaces.
struct DataCallText {
    QString id;
    QString message;
};
DataCallText DecodeDataCall(const QString& code);
