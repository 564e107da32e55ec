#pragma once
// Whether the radio at the current band can hold the channels: every
// frequency a write sends lies within the band's limits, where the radio
// holds it to them.
//
// The limits are those the channel dialog holds a typed frequency to (the
// receive pair for the receive frequency, the transmit pair for the transmit
// one, both ends included), so every value the editors accept passes. Data
// from elsewhere may not: a file of the other model or band, or a damaged or
// hand-edited one.

#include "data/freqtext.h"

#include <QString>

// The first frequency outside the band, in channel order with the VFO last,
// and how many channels hold one.
struct OutOfBandReport {
    int count = 0;            // channels (the VFO among them) with a frequency outside
    int firstChannelNo = 0;   // 1..512, or 513 for the VFO; 0 when count is 0
    QString firstFreqText;    // as shown ("136.00000"), or the stored text when it is no number
    bool firstIsNumber = true;
    LimitPair firstPair = LimitPair::Receive;  // the limits that frequency lies outside
};

struct ChannelRecord;

// Checks what a write sends: the VFO and every used memory channel that holds
// a receive frequency, the receive frequency against the receive limits and a
// transmit frequency of its own against the transmit limits. A channel that
// transmits on its receive frequency (TransmitsOnReceiveFreq) is held to the
// receive limits only: where the transmit limits hold that frequency the
// write sends its transmit frequency as stored, and where they do not it
// sends none (SendsNoTransmitFreq). A channel whose transmit is inhibited is
// held to the receive limits only, too: a transmit frequency of its own is
// sent as stored, and one that is blank or equal to the receive frequency as
// for any other channel. Receive-only and transmit-inhibited channels as the
// radio gives them are so written back; a transmit frequency of its own
// outside the transmit limits, its transmit not inhibited, is refused
// wherever it came from. A stored frequency that is not 9 decimal digits is
// no number: outside.
OutOfBandReport FindFrequenciesOutsideBand();

// A channel transmits on its receive frequency when its stored transmit
// frequency is blank ("" or "FFFFFFFFF") or equals the receive one. Transmit
// bytes FF FF FF FF read back as such a channel: the read gives it its
// receive frequency as transmit frequency.
bool TransmitsOnReceiveFreq(const ChannelRecord& r);

// Whether a write sends the channel without a transmit frequency (transmit
// bytes FF FF FF FF): it transmits on its receive frequency, its transmit
// inhibited or not, and that frequency (a number) lies outside the current
// band's transmit limits. Those bytes read back as transmitting on the
// receive frequency, so a read gives the same record back. Inside the
// transmit limits the write sends the transmit frequency as stored.
bool SendsNoTransmitFreq(const ChannelRecord& r);
