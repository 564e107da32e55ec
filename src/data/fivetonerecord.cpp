/*
 * Keeps the 5-tone call list, PTT-ID entries and info codes consistent with the own ID. The clamp
 * routines fix out-of-range fields after a load, and CallListRow builds a list row's display text
 * from a stored entry. NormalizeCallListCodes and RefreshOwnIdCodes rewrite codes whose prefix or
 * tail carries the own ID; they rely on fivetonecode.h for the E coding and the self-ID test.
 * CheckInfoCodes only reports conflicts and changes nothing.
 */
#include "data/fivetonerecord.h"

#include "data/fivetonecode.h"
#include "data/fivetonestandards.h"
#include "data/freqtext.h"

namespace {

const QString kE2 = QStringLiteral("E2");
const QString kE6 = QStringLiteral("E6");

// "E2" or "E6" followed by `ownId` for a code beginning with either;
// otherwise the code unchanged.
QString withOwnIdAfterPrefix(const QString& code, const QString& ownId)
{
    if (code.startsWith(kE2))
        return kE2 + ownId;
    if (code.startsWith(kE6))
        return kE6 + ownId;
    return code;
}

}  // namespace

void ClampPttIdEntry(FiveToneEntry& entry)
{
    // A length above the 40-character cap is treated as no code at all, not cut down to 40.
    if (entry.CodeLength > 40)
        entry.CodeLength = 0;
    if (entry.Standard >= FiveToneStandardCount)
        entry.Standard = 0;
}

void ClampCallListEntry(FiveToneEntry& entry)
{
    ClampPttIdEntry(entry);
    if (entry.ToneLength < 3 || entry.ToneLength > 10)
        entry.ToneLength = 7;
}

QString CodeToLength(const QString& code, int codeLength)
{
    // CodeToLength("123", 5) gives "123EE"; CodeToLength("12345", 3) gives "123".
    if (code.size() >= codeLength)
        return code.left(codeLength);
    return code + QString(codeLength - code.size(), QLatin1Char('E'));
}

void SetEntryCode(FiveToneEntry& entry, const QString& code)
{
    entry.Code = code;
    entry.CodeLength = quint8(qMin(code.size(), 40));
    entry.EmptyFlag = code.isEmpty() ? 1 : 0;
}

CallListRowText CallListRow(const FiveToneEntry& entry, const QString& ownIdText,
                            const QString& dataCallLabel)
{
    CallListRowText row;
    const QString stored = entry.Code.text();
    const QString t = stored.trimmed();
    // A data call or PTT-ID match is tested first, but the self-ID test below overrides either. An
    // ANI row shows the first five characters decoded plus the sixth as stored.
    if (t.size() >= 2) {
        if (stored.startsWith(QLatin1String("E1")) && t.size() >= 8) {
            const DataCallText call = DecodeDataCall(stored);
            row.kind = CallListRowText::DataCall;
            row.code = call.id + QString(8, QLatin1Char(' ')) + dataCallLabel + call.message;
        } else if (stored.startsWith(kE6) && t.size() >= 6) {
            row.kind = CallListRowText::PttId;
        }
        if (IsSelfIdCode(TrimFixedString(entry.Code), ownIdText)) {
            row.kind = CallListRowText::Ani;
            row.code = Mid5ToneNoE(stored, 1, 5) + stored.mid(5, 1);
        }
    }
    // Only a row still of the Plain kind gets its code cut or padded to the stored CodeLength.
    if (row.kind == CallListRowText::Plain)
        row.code = CodeToLength(TrimFixedString(entry.Code), entry.CodeLength);
    return row;
}

void NormalizeCallListCodes(FiveToneRecord& record, const QString& ownIdText,
                            const QString& previousOwnId)
{
    const QString ownId = record.OwnId.text();
    for (FiveToneEntry& e : record.Entries) {
        const QString t = TrimFixedString(e.Code);
        if (t.size() > 2) {
            // Uses the record's stored own ID for the E2/E6 prefix, while the self-ID tests use
            // the ownIdText and previousOwnId parameters.
            QString code = withOwnIdAfterPrefix(t, ownId);
            if (IsSelfIdCode(TrimFixedString(code), ownIdText))
                code = t.left(6) + ownId;
            code = code.trimmed();
            // A code matching the previous own ID also takes the self-ID coding, so codes not yet
            // moved to the new ID keep their separator uncoded.
            if (IsSelfIdCode(code, ownIdText) || IsSelfIdCode(code, previousOwnId))
                code = EncodeRepeatDigitsSelfId(code);
            else
                code = EncodeRepeatDigitsPlain(code);
            e.Code = code;
        }
        // Runs for every entry, including codes of 2 characters or fewer, so each length always
        // matches the trimmed stored text, capped at 40.
        e.CodeLength = quint8(qMin(e.Code.text().trimmed().size(), 40));
        if (e.ToneLength < 3 || e.ToneLength > 10)
            e.ToneLength = 7;
    }
}

void RefreshOwnIdCodes(FiveToneRecord& record, const QString& ownIdText, const QString& previousOwnId)
{
    auto refresh = [&](FiveToneEntry& e) {
        QString code = e.Code.text();
        if (code.trimmed().size() >= 2)
            code = withOwnIdAfterPrefix(code, ownIdText);
        // An 11-character code "12345A67890" with previous ID "67890" keeps "12345A" and takes the
        // new ID. This also applies to the PTT-ID begin and end entries refreshed below.
        if (IsSelfIdCode(TrimFixedString(code), previousOwnId))
            code = code.left(6) + ownIdText;
        e.Code = code;
    };
    for (FiveToneEntry& e : record.Entries)
        refresh(e);
    refresh(record.PttIdBegin);
    refresh(record.PttIdEnd);
}

QString InfoCodeText(const InfoCodeRecord& info)
{
    return info.Code.text().left(info.CodeLength);
}

InfoCodeCheck CheckInfoCodes(const FiveToneRecord& record)
{
    InfoCodeCheck check;
    bool killOrStun = false;
    bool waken = false;
    const auto& codes = record.InfoCodes;
    for (size_t i = 0; i < codes.size(); ++i) {
        const int f = codes[i].DecodeFunction;
        killOrStun = killOrStun || f == 3 || f == 4;
        waken = waken || f == 5;
        // Only functions 3 to 5 start a comparison. Each such code is compared with itself and
        // every later code, and a match in text under a different function sets codeUsedTwice.
        if (f < 3 || f > 5)
            continue;
        const QString c = InfoCodeText(codes[i]);
        for (size_t j = i; j < codes.size(); ++j) {
            if (codes[j].DecodeFunction != f && InfoCodeText(codes[j]) == c)
                check.codeUsedTwice = true;
        }
    }
    // Set when any code uses function 3 or 4 and none uses function 5.
    check.killOrStunWithoutWaken = killOrStun && !waken;
    return check;
}
