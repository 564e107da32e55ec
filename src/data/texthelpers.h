#pragma once
// Small text helpers shared by the dialogs: numbers read with a default,
// hexadecimal and path texts, and the DTMF display form of stored codes.
// All comparisons are exact and case-sensitive.

#include <QString>
#include <QtGlobal>

// A stored flag as a check-box state: 0 -> 0, 1 -> 1, anything else -> value.
qint16 VariantByIndex(qint16 index, qint16 value);
// The number formed by the leading decimal digits of text ("10 min" -> 10);
// def when the text does not start with a digit.
double LeadingNumber(const QString& text, double def);
// The value of text when the whole text is a number, else def.
double ValOrDefault(const QString& text, double def);
// def for ""; the value of a numeric text rounded to a 32-bit integer (a half
// to the even neighbour); def for anything else, a value out of range too.
qint32 LongOrDefault(const QString& text, qint32 def);

// Two upper-case hexadecimal digits ("0A").
QString ByteToHex2(quint8 value);
// 0..15 for "0".."9", "A".."F" and "a".."f"; -1 for any other character.
int HexDigitValue(QChar c);
// The part after the last "\" or "/"; the whole path when it has neither.
QString FileNameOfPath(const QString& path);
// The folder of an absolute path, where a file dialog opens; "" for a
// relative path (such as "new.dat").
QString FolderOfPath(const QString& path);

// Stored DTMF digits E and F shown as "*" and "#", and back. Other
// characters, lower-case "e" and "f" among them, stay.
QString DtmfToDisplay(const QString& stored);
QString DtmfFromDisplay(const QString& shown);
