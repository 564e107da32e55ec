/*
 * Collects delivered bytes and emits received() on each delivery that leaves the collection at or
 * above the threshold; takeReceived() swaps it out empty.
 */
#include "link/transport.h"

#include <QtGlobal>

void LinkTransport::clearBuffers()
{
    discardDeviceBuffers();
    m_collected.clear();
}

void LinkTransport::setReceiveThreshold(int bytes)
{
    // A threshold of 0 or below becomes 1.
    m_threshold = qMax(1, bytes);
}

QByteArray LinkTransport::takeReceived()
{
    QByteArray out;
    out.swap(m_collected);
    return out;
}

void LinkTransport::deliver(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    m_collected.append(bytes);
    if (m_collected.size() >= m_threshold)
        emit received();
}
