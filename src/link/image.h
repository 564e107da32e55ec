#pragma once
// The PC side of the radio's memory: the byte image of radio addresses
// 0x0000..0x5BFF that reads fill and writes send, the 32-byte factory test
// area at 0x7FC0 and the 256-byte factory and dealer information block at
// 0x7A00. All three live for the whole run. Blocks received from the radio
// are stored only through StoreReceivedBlock, which refuses anything that
// does not lie wholly inside one of them.
//
// Which blocks a transfer moves is planned in link/ranges.h (included here
// for the session's convenience); the conversion between the image and the
// radio data records is link/codec.h.

#include "link/ranges.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>

// Radio addresses and sizes.
constexpr qint32 RadioImageSize = 0x5C00;        // addresses 0x0000..0x5BFF
constexpr qint32 ImageBlockSize = 16;            // bytes per transferred block
constexpr qint32 LastImageBlock = 0x5BF0;        // last block of a read or write
constexpr qint32 EmbeddedMessageAddress = 0x7A00;
constexpr qint32 EmbeddedMessageLength = 256;    // 0x7A00..0x7AFF
constexpr qint32 TestAreaAddress = 0x7FC0;
constexpr qint32 TestAreaSize = 32;              // 0x7FC0..0x7FDF
constexpr qint32 TestAreaBlockCount = TestAreaSize / ImageBlockSize;

extern std::array<quint8, RadioImageSize> RadioImage;
// Not cleared by ClearRadioImage: a write in factory mode sends what the last
// PackTestArea left here.
extern std::array<quint8, TestAreaSize> TestArea;
// The factory and dealer information block as the last embedded-message read
// left it.
extern std::array<quint8, EmbeddedMessageLength> EmbeddedMessageBuffer;

// True from the start of a write's conversion until a conversion step fails;
// the write starts its transfer only while it is still true.
extern bool WriteDataOk;

// Sets every byte of RadioImage to 0 (before every read and every write).
void ClearRadioImage();

// True when the `length` bytes from radio address `address` lie wholly inside
// the image, the information block or the test area.
bool IsStorableRange(qint32 address, qint32 length);

// Stores the data bytes of a received block at its radio address. Returns
// false and stores nothing when the bytes do not lie wholly inside the image,
// the information block or the test area (or `data` is empty).
bool StoreReceivedBlock(qint32 address, const QByteArray& data);

// The `length` bytes at a radio address, from the image, the information block
// or the test area; an empty array when the range lies in none of them.
// A write sends BlockAt(TransferAddress).
QByteArray BlockAt(qint32 address, qint32 length = ImageBlockSize);

// The information block as bytes, for its parser.
QByteArray EmbeddedMessageBytes();
