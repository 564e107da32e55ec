/*
 * Converts between the stored digit texts of channel and FM frequencies and their shown texts, and
 * holds entered values to the limits in BandLimits and FmBandLimits. The stored form is built by
 * storedDigits from whole decimal units. It is read back by putting a point after the first four
 * digits. A stored text that is not numeric shows the "Not IsNumeric" message. The batch counters
 * that FreqTextReportBatch keeps limit that message to once per batch. ParseBandRange fills
 * BandLimits from BandText, and the channel clamps read whatever limits were last set there.
 */
#include "data/freqtext.h"

#include "data/langtext.h"
#include "data/state.h"
#include "platform/messageservice.h"
#include "platform/numbers.h"
#include "variants/variant.h"

void ShowFreqRangeWarning()
{
    Messages().message(GetLangText(2001), MessageService::Buttons::Ok,
                       MessageService::Icon::Warning);
}

namespace {

// Compared only after trailing spaces and NULs are removed.
const QString kNoChannelFreq = QStringLiteral("FFFFFFFFF");
const QString kNoFmFreq = QStringLiteral("FFFFFFFF");
const QString kShownFreqPattern = QStringLiteral("000.00000");
const double kMaxOffsetKhz = 37987.5;

// How many FreqTextReportBatch objects are alive. g_batchReported is set by the first message
// inside a batch and is cleared only when the outermost batch starts.
int g_batchDepth = 0;
bool g_batchReported = false;

// "Not IsNumeric" for a stored frequency that is not a number; once per
// batch while a FreqTextReportBatch lives.
void notNumericMessage()
{
    // Outside any batch, every call shows the message.
    if (g_batchDepth > 0) {
        if (g_batchReported)
            return;
        g_batchReported = true;
    }
    ShowMessage(QStringLiteral("Not IsNumeric"));
}

// A text of a whole number of `decimals`-units, with `width` digits.
QString storedDigits(const QString& text, int decimals, int width)
{
    qint64 units = 0;
    // A text that DecimalTextToUnits cannot convert gives "", and the callers then treat the field
    // as empty or none.
    if (!DecimalTextToUnits(text, decimals, HalfRounding::AwayFromZero, &units))
        return QString();
    const QString digits = QString::number(units);
    // A negative value, or one that needs more than `width` digits, is refused. With 5 decimals
    // and width 9, 10000 MHz would need 1000000000, which has ten digits.
    if (units < 0 || digits.size() > width)
        return QString();
    return digits.rightJustified(width, QLatin1Char('0'));
}

}  // namespace

double BandLowLimit(LimitPair pair)
{
    // BandLimits holds the receive low and high limits at 0 and 1, and the transmit low and high
    // limits at 2 and 3, as ParseBandRange fills them.
    return pair == LimitPair::Receive ? BandLimits[0] : BandLimits[2];
}

double BandHighLimit(LimitPair pair)
{
    return pair == LimitPair::Receive ? BandLimits[1] : BandLimits[3];
}

FreqTextReportBatch::FreqTextReportBatch()
{
    // Only the outermost batch clears the reported flag, so a nested batch never lets the message
    // show a second time.
    if (g_batchDepth++ == 0)
        g_batchReported = false;
}

FreqTextReportBatch::~FreqTextReportBatch()
{
    --g_batchDepth;
}

QString TrimFixedString(const QString& text)
{
    QString s = text;
    int end = s.size();
    // Trailing spaces go first, then the NUL cut. The NUL-padded empty value (a NUL, then spaces)
    // becomes "\0" and then "", and "12\0 34  " gives "12".
    while (end > 0 && s[end - 1] == QLatin1Char(' '))
        --end;
    s.truncate(end);
    const int nul = s.indexOf(QChar(0));
    if (nul >= 0)
        s.truncate(nul);
    return s;
}

QString FreqTextToStored(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // MHz x 100000 from the digits: "445.125" -> 044512500, "445" -> 044500000.
    return storedDigits(text, 5, 9);
}

QString StoredToFreqText(const QString& stored)
{
    const QString s = TrimFixedString(stored);
    if (s.isEmpty() || s == kNoChannelFreq)
        return QString();
    // The first four digits are whole MHz: "044512500" reads "0445.12500".
    const QString withPoint = s.left(4) + QLatin1Char('.') + s.mid(4);
    // Both the raw digits and the text with the point must be numeric, so stray characters in the
    // stored text lead to the message.
    if (IsNumericText(s) && IsNumericText(withPoint))
        return FormatNumberText(withPoint, kShownFreqPattern);
    notNumericMessage();
    // The fallback is the receive low limit, even for a field held to the transmit pair.
    return NumberText(BandLimits[0]);
}

QString ClampFreqText(const QString& newText, const QString& previousStored, LimitPair pair)
{
    QString old = TrimFixedString(previousStored);
    if (!old.isEmpty())
        old = StoredToFreqText(old);
    // In ClampFreqToBand a previous value of 0 counts as none. An empty previous field makes the
    // refused value fall back to the crossed limit, not to 0.
    const double previous = TextToDoubleOr(old, 0.0);
    bool numeric = false;
    const double entered = TextToDouble(newText, &numeric);
    const double value = numeric ? ClampFreqToBand(entered, previous, pair)
                                 : FreqTextError(previous, pair);
    return FormatNumber(value, kShownFreqPattern);
}

double ClampFreqToBand(double mhz, double previousMhz, LimitPair pair)
{
    // With receive limits 400..489.995, an entry of 390 gives 400 when there is no previous value,
    // and 445.125 when that was the previous value.
    if (mhz < BandLowLimit(pair)) {
        ShowFreqRangeWarning();
        return previousMhz == 0 ? BandLowLimit(pair) : previousMhz;
    }
    // The high limit is included, and a value within the limits is kept exactly as entered,
    // without any step.
    if (mhz <= BandHighLimit(pair))
        return mhz;
    ShowFreqRangeWarning();
    return previousMhz == 0 ? BandHighLimit(pair) : previousMhz;
}

double FreqTextError(double previousMhz, LimitPair pair)
{
    ShowFreqRangeWarning();
    return previousMhz == 0 ? BandLowLimit(pair) : previousMhz;
}

QString FormatStep125Text(const QString& text)
{
    bool numeric = false;
    const double v = TextToDouble(text, &numeric);
    // A non-numeric offset gives "0" without the range warning.
    if (!numeric)
        return QStringLiteral("0");
    return FormatNumber(ClampStep125Value(v), QStringLiteral("#0.00"));
}

double ClampStep125Value(double khz)
{
    // Values above the maximum get the maximum, which is itself on the 12.5 kHz step (3039 steps).
    // Negative values become 0.
    if (khz > kMaxOffsetKhz)
        return kMaxOffsetKhz;
    if (khz >= 0)
        return RoundToStep125(khz);
    return 0;
}

double RoundToStep125(double khz)
{
    if (khz < 0)
        return -RoundToStep125(-khz);
    // Steps of 12.5 kHz are steps of 125 in 100 Hz units.
    const qint64 n = ScaledRound(khz, 1, HalfRounding::ToEven);
    const qint64 r = n % 125;
    if (r == 0)
        return khz;  // already on a step at this resolution: kept as entered
    // The halfway point is 6.2 against 6.3 kHz past a step. 18.7 kHz gives n 187, r 62, and is
    // rounded down to 12.5; 18.8 gives r 63 and is rounded up to 25.0.
    if (r <= 62)
        return double(n - r) / 10.0;
    return double(n - r + 125) / 10.0;
}

QString FmFreqTextToStored(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // MHz x 10000 from the digits: "87.5" -> 00875000.
    const QString s = storedDigits(text, 4, 8);
    // Unlike FreqTextToStored, a text that cannot be stored becomes the none marker, not "".
    return s.isEmpty() ? kNoFmFreq : s;
}

QString FmStoredToFreqText(const QString& stored)
{
    const QString pattern = QStringLiteral("#0.00");
    // This stored text is not trimmed, so trailing spaces or NULs make it non-numeric.
    if (stored.isEmpty() || stored == kNoFmFreq)
        return QString();
    if (IsNumericText(stored)) {
        QString text = stored;
        // Eight digits without a point: four whole MHz digits, four decimals.
        if (!stored.contains(QLatin1Char('.')) && stored.size() == 8)
            text = stored.left(4) + QLatin1Char('.') + stored.mid(4);
        if (IsNumericText(text))
            return FormatNumberText(text, pattern);
    }
    notNumericMessage();
    // The fallback uses four decimals, while a good value is shown with "#0.00".
    return FormatNumber(FmBandLimits[0], QStringLiteral("#0.0000"));
}

QString FormatFmFreqText(const QString& text)
{
    bool numeric = false;
    const double v = TextToDouble(text, &numeric);
    const double mhz = numeric ? ClampFmFreq(v) : FmFreqTextError();
    return FormatNumber(mhz, QStringLiteral("#0.0000"));
}

double ClampFmFreq(double mhz)
{
    // FM has no previous value: a refused entry takes the crossed limit itself. Only a value
    // within the limits is snapped to the 0.05 MHz step.
    if (mhz < FmBandLimits[0]) {
        ShowFreqRangeWarning();
        return FmBandLimits[0];
    }
    if (mhz <= FmBandLimits[1])
        return RoundToStep005(mhz);
    ShowFreqRangeWarning();
    return FmBandLimits[1];
}

double RoundToStep005(double mhz)
{
    if (mhz < 0)
        return -RoundToStep005(-mhz);
    // Steps of 0.05 MHz are steps of 5 in 10 kHz units.
    qint64 b = ScaledRound(mhz, 2, HalfRounding::ToEven);
    const qint64 c = b % 5;
    if (c == 1 || c == 2)
        b -= c;
    else if (c == 3 || c == 4)
        b += 5 - c;
    return double(b) / 100.0;
}

double FmFreqTextError()
{
    ShowFreqRangeWarning();
    return FmBandLimits[0];
}

QString BandTextOf(int index)
{
    // The band table comes from the current build variant.
    const QStringList& bands = CurrentVariant().bandTexts;
    if (index < 0 || index >= bands.size())
        return QString();
    return bands[index];
}

namespace {

// "400 - 489.99500 MHz": the low limit stands before the first blank, the
// high limit between the second and the third blank.
bool parseRange(const QString& range, double* low, double* high)
{
    // The text is split on single blanks, so "400 - 489.99500 MHz" gives "400", "-", "489.99500"
    // and "MHz". A doubled blank adds an empty part and moves the high limit out of index 2.
    const QStringList parts = range.split(QLatin1Char(' '));
    if (parts.size() < 3)
        return false;
    bool okLow = false;
    bool okHigh = false;
    *low = TextToDouble(parts[0], &okLow);
    *high = TextToDouble(parts[2], &okHigh);
    return okLow && okHigh;
}

// The text after the first `open` up to the first ")" after it.
bool rangeAfter(const QString& text, const QString& open, QString* range)
{
    // Only the first occurrence counts, and the range ends at the first ")" after it.
    const int start = text.indexOf(open);
    if (start < 0)
        return false;
    const int from = start + open.size();
    const int end = text.indexOf(QLatin1Char(')'), from);
    if (end < 0)
        return false;
    *range = text.mid(from, end - from);
    return true;
}

}  // namespace

bool ParseBandRange()
{
    QString rx;
    QString tx;
    if (!rangeAfter(BandText, QStringLiteral("Rx("), &rx)
        || !rangeAfter(BandText, QStringLiteral("Tx("), &tx))
        return false;
    // The limits are parsed into a local array, and the globals are assigned only after both
    // ranges parse, so a failure leaves the old band in place.
    std::array<double, 4> limits{};
    if (!parseRange(rx, &limits[0], &limits[1]) || !parseRange(tx, &limits[2], &limits[3]))
        return false;
    BandRxText = rx;
    BandTxText = tx;
    BandLimits = limits;
    return true;
}
