#pragma once
// DTMF codes beyond their display form (DtmfToDisplay and DtmfFromDisplay
// are in data/texthelpers.h). The DTMF dialog keeps ANI codes in step with
// the separator and the own ID. An ANI code is "ccc" + separator + own ID (7 characters with a
// three-digit own ID) or separator + own ID (4 characters).

#include <QString>

struct DtmfRecord;

// After the separator changed to `sep`: a 7-character code "ccc?own" or a
// 4-character code "?own" (ccc and own numeric, ? not numeric, own equal to
// `own`) takes `sep` in place of "?". Any other text comes back unchanged.
QString RewriteCodeSeparator(const QString& code, const QString& sep, const QString& own);
// After the own ID changed to `own`: a 7-character code "ccc" + sep + "nnn"
// or a 4-character code sep + "nnn" (ccc and nnn numeric) takes `own` in
// place of "nnn". Any other text comes back unchanged.
QString RewriteCodeOwnId(const QString& code, const QString& sep, const QString& own);

// The own ID as the DTMF dialog shows it: the stored ID cut to `length`
// digits and padded with "0", or `length` zeros when it is not numeric.
QString NormalizedOwnId(const QString& storedId, int length);

// The corrections the DTMF dialog writes into the record when it loads:
// values beyond their ranges (and below them) become their fallbacks, the
// own ID is rewritten in its normal form. Values that the dialog only shows
// as its list's first item (the send delays, the reset time, a pause time
// above 75) are left for OK to store.
void CorrectDtmfRecordOnLoad(DtmfRecord& dtmf);
