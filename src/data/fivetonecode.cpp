/*
 * Converts 5-tone codes between their plain digits and the stored form, where a repeat of the last
 * written character becomes "E". IsSelfIdCode chooses between the self-ID coding, which leaves the
 * separator and the first own-ID character alone, and the plain coding, which in a data call
 * leaves the message alone. Mid5ToneNoE reverses the coding for display, and the data-call helpers
 * build and split "E1" codes.
 */
#include "data/fivetonecode.h"

#include "data/texthelpers.h"

namespace {

const QString kSelfId = QStringLiteral("SelfID");
const QChar kRepeat = QLatin1Char('E');

// Appends code[i] (0-based) to out, or "E" when it equals the last
// character written.
void appendCoded(QString& out, QChar c)
{
    out.append(!out.isEmpty() && c == out.back() ? kRepeat : c);
}

}  // namespace

bool IsSelfIdCode(const QString& code, const QString& ownId)
{
    if (ownId != kSelfId && ownId.size() != 5)
        return false;
    if (code.size() == 12 && code.endsWith(kSelfId))
        return true;
    if (code.size() == 11) {
        const QString tail = code.right(5);
        return tail == ownId || tail == EncodeRepeatDigitsPlain(ownId);
    }
    return false;
}

QString EncodeRepeatDigits(const QString& code, const QString& ownId)
{
    return IsSelfIdCode(code, ownId) ? EncodeRepeatDigitsSelfId(code)
                                     : EncodeRepeatDigitsPlain(code);
}

// "1122" becomes "1E2E": the second 1 follows a 1, the first 2 follows the written E, and the last
// 2 follows a 2.
QString EncodeRepeatDigitsSelfId(const QString& code)
{
    QString out = code.left(1);
    for (int i = 1; i < code.size(); ++i) {
        const int position = i + 1;
        if (position == 6 || position == 7)
            out.append(code[i]);
        else
            appendCoded(out, code[i]);
    }
    return out;
}

QString EncodeRepeatDigitsPlain(const QString& code)
{
    QString out = code.left(1);
    // In a data call the digits from position 9 on are hex pairs of message characters and are
    // copied as they are; the leading "E1" comes through left(1) and then as a plain 1.
    const bool dataCall = code.startsWith(QLatin1String("E1"));
    for (int i = 1; i < code.size(); ++i) {
        const int position = i + 1;
        if (dataCall && position > 8)
            out.append(code[i]);
        else
            appendCoded(out, code[i]);
    }
    return out;
}

QString Mid5ToneNoE(const QString& code, int start, int length)
{
    QString out;
    for (int position = start; position < start + length; ++position) {
        const int i = position - 1;
        if (i < 0)
            continue;
        if (i >= code.size())
            break;
        // Each E takes the stored character before it, so "1E1E" reads back as "1111". An E in the
        // first position stays an E.
        out.append(code[i] == kRepeat && i > 0 ? code[i - 1] : code[i]);
    }
    return out;
}

QString DataCallPrefix(const QString& id)
{
    return QStringLiteral("E1") + id + kRepeat;
}

QString DataCallMessageDigits(const QString& message)
{
    QString digits;
    for (const QChar c : message)
        digits += ByteToHex2(quint8(c.unicode() & 0xFF));
    return digits;
}

DataCallText DecodeDataCall(const QString& code)
{
    const QString t = code.trimmed();
    DataCallText out;
    out.id = Mid5ToneNoE(code, 3, 5);
    // The pairs start at index 8 (position 9): a trimmed length of 12 gives n = 2 and reads
    // t[8..11]. Shorter texts give n of 0 or less and so no message. The id is read from the
    // untrimmed code.
    const int n = (t.size() - 8) / 2;
    for (int k = 1; k <= n; ++k) {
        const int hi = HexDigitValue(t[6 + 2 * k]);
        const int lo = HexDigitValue(t[7 + 2 * k]);
        if (hi >= 0 && lo >= 0)
            out.message.append(QChar(hi * 16 + lo));
    }
    return out;
}
