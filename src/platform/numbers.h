#pragma once
// Numbers and their texts. Every conversion here uses "." as the decimal
// separator whatever the user's locale, and none of them goes through the C
// library's locale-dependent functions.
//
// Two roundings are used by the program:
// - integer conversions of a number round a half to the even neighbour
//   (62.5 -> 62, 187.5 -> 188);
// - digit patterns such as "000.00000", "#0.00" or "00000000" round at the
//   pattern's last digit, a half away from zero (0.125 -> "0.13").
// Both work on the decimal digits of the number (for a double: the shortest
// text that reads back as the same double), so 1.015 x 100 rounds as 101.5
// and not as the binary 101.49999...

#include <QString>
#include <QtGlobal>

enum class HalfRounding { ToEven, AwayFromZero };

// True when the whole text is a plain decimal number: blanks around it, an
// optional sign, digits with at most one ".", at least one digit. No
// exponent, no thousands separators, no hexadecimal.
bool IsNumericText(const QString& text);

// The general test of whether a text converts to a number: blanks around
// it, an optional sign, digits with at most one ".", at least one digit,
// then optionally an exponent "E" or "D" (either case) with an optional sign
// and at least one digit. So "1D2" and "-1.5e3" are numeric, "" and "1A2"
// are not.
bool IsGeneralNumericText(const QString& text);

// The value of a numeric text; `def` (or *ok = false) when it is not numeric.
double TextToDouble(const QString& text, bool* ok = nullptr);
double TextToDoubleOr(const QString& text, double def);

// The shortest plain text that reads back as the same number ("400",
// "489.995", "-0.5"); never an exponent.
QString NumberText(double value);

// value x 10^decimals rounded to an integer. False when the text is not
// numeric or the result does not fit 18 digits.
bool DecimalTextToUnits(const QString& text, int decimals, HalfRounding mode, qint64* units);
// The same for a double, taken by its shortest decimal text. 0 for values
// that are not finite or do not fit.
qint64 ScaledRound(double value, int decimals, HalfRounding mode);

// Integer conversion of a number: a half goes to the even neighbour.
inline qint64 RoundHalfEven(double value) { return ScaledRound(value, 0, HalfRounding::ToEven); }

// Formats a number with a digit pattern: "0" digits before the "." give the
// least number of integer digits (leading zeros), "#" digits are optional,
// and the digits after the "." give the number of decimals. The value is
// rounded at the last decimal, a half away from zero. A result of zero never
// carries a minus sign. Unknown pattern characters are ignored.
QString FormatNumber(double value, const QString& pattern);
// The same for a numeric text, taken by its digits; "" when it is not numeric.
QString FormatNumberText(const QString& text, const QString& pattern);
// The same for a fixed-point value: `units` in 10^-decimals.
QString FormatUnits(qint64 units, int decimals, const QString& pattern);

// The signalling editors' tone rules.
// A tone in hertz as the records keep it: tenths of a hertz, a half to the
// even neighbour (321.25 -> 3212, 321.75 -> 3218).
inline qint64 ToneTenths(double hz) { return ScaledRound(hz, 1, HalfRounding::ToEven); }
// The decoder's timer word of a tone: 9,600,000 / (timesHz x hz) truncated
// towards zero (321.7 Hz -> 14920 with the settings' factor 2; a 2-tone
// table entry uses 16); 0 for a tone that is not above 0.
qint64 ToneTimerWord(double hz, int timesHz = 2);
// A number with exactly one decimal, pattern "#0.0" ("0.0", "25.0",
// "2043.8"), with "." whatever the locale.
inline QString OneDecimalText(double value) { return FormatNumber(value, QStringLiteral("#0.0")); }
