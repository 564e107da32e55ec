#pragma once
// Byte-level helpers shared by the image codec's source files. Not for other
// layers: use link/codec.h.

#include "link/image.h"

#include <QString>

namespace CodecBytes {

// Thrown by the helpers below when a value has no place in the image; the
// encoder steps catch it and report their step.
struct ConversionError {};

// `value` as a byte; a value outside 0..255 is a conversion error.
quint8 ToByte(qint64 value);
// `value` as a field of `bits` bits; a value that does not fit is a
// conversion error (a packed byte never lets one field spill into another).
int ToBits(qint64 value, int bits);
// The two characters of `text` at 0-based `pos` read as a hexadecimal byte;
// anything but two hexadecimal digits is a conversion error.
quint8 HexPair(const QString& text, int pos);
// True when `text` is not empty and holds only the digits 0..9.
bool AllDigits(const QString& text);

// Writes a byte of the image through ToByte.
inline void Put(qint32 address, qint64 value) { RadioImage[size_t(address)] = ToByte(value); }
inline quint8 Get(qint32 address) { return RadioImage[size_t(address)]; }
inline int Bit(qint32 address, int bit) { return (RadioImage[size_t(address)] >> bit) & 1; }
// Bit (k % 8) of the byte at bitmap + k / 8.
inline int BitmapBit(qint32 bitmap, int k) { return Bit(bitmap + k / 8, k % 8); }
inline void SetBitmapBit(qint32 bitmap, int k, qint64 flag)
{
    RadioImage[size_t(bitmap + k / 8)] |= ToByte(ToBits(flag, 1) << (k % 8));
}

// Shows the message of a failed encoder step and clears WriteDataOk.
void ReportStepError(const char* step);

}  // namespace CodecBytes
