/*
 * Keeps DTMF ANI codes and the own ID in a consistent form for the DTMF dialog.
 * RewriteCodeSeparator and RewriteCodeOwnId recognize the two ANI shapes by position and numeric
 * parts; anything else passes through untouched. CorrectDtmfRecordOnLoad clamps each record field
 * with Fit before the dialog shows it.
 */
#include "data/dtmftext.h"

#include "data/records.h"
#include "data/freqtext.h"
#include "platform/numbers.h"

namespace {

bool Numeric(const QString& text)
{
    return IsGeneralNumericText(text);
}

// Fits a value that must lie in [low, high]; anything else becomes `fallback`.
void Fit(qint16& value, int low, int high, qint16 fallback)
{
    if (value < low || value > high)
        value = fallback;
}

}  // namespace

QString RewriteCodeSeparator(const QString& code, const QString& sep, const QString& own)
{
    if (code.size() == 7 && Numeric(code.left(3)) && Numeric(code.right(3)) && code.right(3) == own
        && !Numeric(code.mid(3, 1)))
        return code.left(3) + sep + code.right(3);
    if (code.size() == 4 && Numeric(code.right(3)) && code.right(3) == own && !Numeric(code.left(1)))
        return sep + code.right(3);
    return code;
}

QString RewriteCodeOwnId(const QString& code, const QString& sep, const QString& own)
{
    // Only the separator position is checked, not the old own ID. left(4) keeps "ccc" plus the
    // separator, and the new ID replaces the rest.
    if (code.size() == 7 && Numeric(code.left(3)) && Numeric(code.right(3)) && code.mid(3, 1) == sep)
        return code.left(4) + own;
    if (code.size() == 4 && Numeric(code.right(3)) && code.left(1) == sep)
        return code.left(1) + own;
    return code;
}

QString NormalizedOwnId(const QString& storedId, int length)
{
    const QString s = TrimFixedString(storedId);
    if (!Numeric(s))
        return QString(length, QLatin1Char('0'));
    // A numeric ID of "12" at length 3 becomes "120", and "12345" becomes "123".
    return s.left(length).leftJustified(length, QLatin1Char('0'));
}

void CorrectDtmfRecordOnLoad(DtmfRecord& d)
{
    Fit(d.AniOn, 0, 1, 0);
    Fit(d.SendTime, 0, 5, 0);
    Fit(d.PttIdMode, 0, 3, 0);
    // The length is clamped first because the own ID below is rebuilt to exactly this length,
    // which is always 3 to 5.
    Fit(d.OwnIdLength, 3, 5, 3);
    d.OwnId = (NormalizedOwnId(d.OwnId.text(), d.OwnIdLength) + QChar(0)).toLatin1();
    Fit(d.Separator, 10, 15, 14);
    Fit(d.GroupCode, 10, 15, 9);
    Fit(d.DecodeResponse, 0, 2, 0);
    Fit(d.FirstDigitDelay, 0, 250, 0);
    // Pause times of 4 or less become 0; every larger value is left as it is.
    if (d.PauseTime <= 4)
        d.PauseTime = 0;
    Fit(d.SideTone, 0, 1, 0);
}
