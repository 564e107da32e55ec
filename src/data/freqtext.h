#pragma once
// Frequency texts and band checks.
//
// Channel frequencies are stored as 9 digits in 10 Hz units ("044512500" is
// 445.125 MHz, "FFFFFFFFF" or "" is none) and shown as "000.00000". FM
// presets are stored as 8 digits in 100 Hz units ("00875000" is 87.5 MHz,
// "FFFFFFFF" or "" is none) and shown as "#0.00". Entered values outside the
// limits of the current band are refused with the range warning (language
// text 2001); transmit offsets snap to 12.5 kHz steps, FM frequencies to
// 0.05 MHz steps. Texts are converted from their digits, never through
// binary floating point, and always with "." as the decimal separator.

#include "data/fixedtext.h"

#include <QString>

// Which pair of BandLimits a channel frequency is held to.
enum class LimitPair { Receive, Transmit };
// The low and high limit of that pair in MHz, both included.
double BandLowLimit(LimitPair pair);
double BandHighLimit(LimitPair pair);

// The text of a fixed-width text field: trailing spaces removed, then cut
// before the first NUL character.
QString TrimFixedString(const QString& text);
template <int N>
QString TrimFixedString(const FixedText<N>& field)
{
    return TrimFixedString(field.text());
}

// Shown channel frequency ("445.125", "445") -> 9-digit stored text; "" for
// an empty text and for texts that are not a frequency of 0..9999.99999 MHz.
QString FreqTextToStored(const QString& text);
// Stored channel frequency -> shown text "000.00000"; "" for none. A stored
// text that is not numeric (a damaged file) shows the "Not IsNumeric"
// message and gives the receive low limit as a plain number text ("400").
QString StoredToFreqText(const QString& stored);

// The shown text ("000.00000") of an entered channel frequency held to the
// given limits. Outside them, or not numeric: the range warning, then the
// previous value, or the crossed (for a non-numeric text the low) limit when
// there is no previous value.
QString ClampFreqText(const QString& newText, const QString& previousStored, LimitPair pair);
double ClampFreqToBand(double mhz, double previousMhz, LimitPair pair);
double FreqTextError(double previousMhz, LimitPair pair);

// The range warning: language text 2001, exclamation icon, OK.
void ShowFreqRangeWarning();

// Transmit offsets in kHz: 0 .. 37987.5 on the 12.5 kHz step.
QString FormatStep125Text(const QString& text);
double ClampStep125Value(double khz);
double RoundToStep125(double khz);

// FM preset frequencies.
QString FmFreqTextToStored(const QString& text);
QString FmStoredToFreqText(const QString& stored);
QString FormatFmFreqText(const QString& text);
double ClampFmFreq(double mhz);
double RoundToStep005(double mhz);
double FmFreqTextError();

// The band table of this build: the text of a band, "" outside the table.
QString BandTextOf(int index);
// Reads BandText into BandRxText, BandTxText and the four BandLimits
// ("Rx(400 - 489.99500 MHz) Tx(...)" gives 400, 489.995, ...). False, with
// nothing changed, when the text does not have that form.
bool ParseBandRange();

// While an object of this class lives, the "Not IsNumeric" message of the
// stored-frequency conversions is shown once at most, however many damaged
// fields are converted: a redraw of a grid reports a damaged file once, not
// once per cell. Batches may nest; the outermost one counts.
class FreqTextReportBatch {
public:
    FreqTextReportBatch();
    ~FreqTextReportBatch();
    FreqTextReportBatch(const FreqTextReportBatch&) = delete;
    FreqTextReportBatch& operator=(const FreqTextReportBatch&) = delete;
};
