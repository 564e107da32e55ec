#include "data/bandcheck.h"

#include "data/channeltable.h"
#include "data/state.h"
#include "platform/numbers.h"

namespace {

constexpr int StoredDigits = 9;
constexpr int StoredDecimals = 5;  // 10 Hz units of a MHz value

// The stored text in 10 Hz units; false when it is not 9 decimal digits.
bool storedUnits(const QString& stored, qint64* units)
{
    const QString s = TrimFixedString(stored);
    if (s.size() != StoredDigits)
        return false;
    qint64 value = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    *units = value;
    return true;
}

qint64 limitUnits(double mhz)
{
    return ScaledRound(mhz, StoredDecimals, HalfRounding::ToEven);
}

// "FFFFFFFFF" and the empty text are no frequency.
bool hasFreq(const QString& trimmed)
{
    return !trimmed.isEmpty() && trimmed != QLatin1String("FFFFFFFFF");
}

// Within the pair's limits, both ends included; no number lies outside.
bool withinBand(const QString& stored, LimitPair pair)
{
    qint64 units = 0;
    if (!storedUnits(stored, &units))
        return false;
    return units >= limitUnits(BandLowLimit(pair)) && units <= limitUnits(BandHighLimit(pair));
}

// Whether the channel's transmit frequency is held to the transmit limits:
// not when it transmits on its receive frequency (the write sends that as no
// transmit frequency where the transmit limits do not hold it), nor when its
// transmit is inhibited.
bool transmitsOnItsOwn(const ChannelRecord& r)
{
    return r.TxInhibit != 1 && !TransmitsOnReceiveFreq(r);
}

}  // namespace

OutOfBandReport FindFrequenciesOutsideBand()
{
    OutOfBandReport report;
    const int count = UsedChannelCount();
    for (int i = 0; i < count; ++i) {
        const ChannelRecord& r = ChannelTable[size_t(i)];
        const int number = r.ChannelNo;
        const bool vfo = number == VfoChannelNo;
        // A memory channel out of use goes to the radio marked unused; a
        // record without a receive frequency holds no channel.
        if (number < 1 || number > VfoChannelNo || (!vfo && r.ChannelUsed != 1))
            continue;
        const QString rx = TrimFixedString(r.RxFreq);
        const QString tx = TrimFixedString(r.TxFreq);
        if (!hasFreq(rx))
            continue;
        LimitPair pair = LimitPair::Receive;
        QString outside;
        if (!withinBand(rx, LimitPair::Receive)) {
            outside = rx;
        } else if (transmitsOnItsOwn(r) && !withinBand(tx, LimitPair::Transmit)) {
            outside = tx;
            pair = LimitPair::Transmit;
        } else {
            continue;
        }
        ++report.count;
        if (report.firstChannelNo != 0 && report.firstChannelNo < number)
            continue;
        report.firstChannelNo = number;
        report.firstPair = pair;
        qint64 units = 0;
        report.firstIsNumber = storedUnits(outside, &units);
        report.firstFreqText = report.firstIsNumber
            ? FormatUnits(units, StoredDecimals, QStringLiteral("000.00000"))
            : outside;
    }
    return report;
}

bool TransmitsOnReceiveFreq(const ChannelRecord& r)
{
    const QString rx = TrimFixedString(r.RxFreq);
    const QString tx = TrimFixedString(r.TxFreq);
    if (!hasFreq(tx))
        return true;
    qint64 rxUnits = 0;
    qint64 txUnits = 0;
    if (storedUnits(rx, &rxUnits) && storedUnits(tx, &txUnits))
        return rxUnits == txUnits;
    return rx == tx;
}

bool SendsNoTransmitFreq(const ChannelRecord& r)
{
    qint64 units = 0;
    return storedUnits(r.RxFreq.text(), &units) && TransmitsOnReceiveFreq(r)
           && !withinBand(r.RxFreq.text(), LimitPair::Transmit);
}
