/*
 * Holds the PC's copy of the radio memory in three fixed byte arrays. Every address-based access
 * goes through AreaFor, which turns a radio address and length into a pointer into the one area
 * that holds the whole range. Storing, reading back and testing a range differ only in what they
 * do with that pointer.
 */
#include "link/image.h"

#include <algorithm>

std::array<quint8, RadioImageSize> RadioImage{};
std::array<quint8, TestAreaSize> TestArea{};
std::array<quint8, EmbeddedMessageLength> EmbeddedMessageBuffer{};
bool WriteDataOk = false;

namespace {

// The memory area that holds the whole range, as a pointer to its first byte,
// or nullptr. Ranges are compared in 64 bits so no address overflows.
quint8* AreaFor(qint32 address, qint32 length)
{
    // A zero or negative length finds no area, so an empty block is never stored.
    if (length <= 0)
        return nullptr;
    const qint64 first = address;
    const qint64 end = first + length;
    // Example: 0x7FD0 with length 16 ends at 0x7FE0, exactly the test area's end, and fits; with
    // length 17 it fits nowhere.
    auto inside = [&](qint64 base, qint64 size) { return first >= base && end <= base + size; };
    if (inside(0, RadioImageSize))
        return RadioImage.data() + address;
    if (inside(EmbeddedMessageAddress, EmbeddedMessageLength))
        return EmbeddedMessageBuffer.data() + (address - EmbeddedMessageAddress);
    if (inside(TestAreaAddress, TestAreaSize))
        return TestArea.data() + (address - TestAreaAddress);
    return nullptr;
}

}  // namespace

void ClearRadioImage()
{
    RadioImage.fill(0);
}

bool IsStorableRange(qint32 address, qint32 length)
{
    return AreaFor(address, length) != nullptr;
}

bool StoreReceivedBlock(qint32 address, const QByteArray& data)
{
    quint8* target = AreaFor(address, qint32(data.size()));
    if (!target)
        return false;
    std::copy(data.cbegin(), data.cend(), target);
    return true;
}

QByteArray BlockAt(qint32 address, qint32 length)
{
    const quint8* source = AreaFor(address, length);
    if (!source)
        return {};
    return QByteArray(reinterpret_cast<const char*>(source), length);
}

QByteArray EmbeddedMessageBytes()
{
    return QByteArray(reinterpret_cast<const char*>(EmbeddedMessageBuffer.data()),
                      EmbeddedMessageLength);
}
