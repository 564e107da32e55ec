#pragma once
// A link transport bound to an in-process simulated radio: what the session
// writes goes to the radio at once, and the radio's replies arrive later
// through the event loop (after each piece's delay), as over a cable. Bytes
// still on their way are lost when the port closes. Opening and writing can be
// made to fail, to stand for a port that is gone.

#include "link/sim/radiosim.h"
#include "link/transport.h"

#include <QList>

class SimTransport : public LinkTransport {
    Q_OBJECT
public:
    explicit SimTransport(RadioSim* radio, QObject* parent = nullptr);

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool write(const QByteArray& bytes) override;

    RadioSim* radio() const { return m_radio; }

    // Failures to stand for: the next `n` opens fail; writes fail from the
    // `n`-th write on (1-based; 0 = never).
    int failOpens = 0;
    int failWritesFrom = 0;
    // Each piece of a reply is handed over a byte at a time, as a serial
    // line delivers it; off: a piece arrives whole.
    bool byteWise = false;

    int opens = 0;
    int closes = 0;
    int writes = 0;
    // The frames written, in order.
    QList<QByteArray> written;

private:
    RadioSim* m_radio;
    bool m_open = false;
    int m_session = 0;  // counts opens, so replies of an earlier opening are lost
};
