/*
 * Passes everything written straight to a RadioSim and schedules each reply piece on the Qt event
 * loop as a single-shot timer that later calls deliver(). A session counter, bumped by every open
 * and close, is captured with each timer, so replies scheduled before a close or reopen are
 * dropped.
 */
#include "link/sim/simtransport.h"

#include <QTimer>

SimTransport::SimTransport(RadioSim* radio, QObject* parent) : LinkTransport(parent), m_radio(radio) {}

bool SimTransport::open()
{
    // Every attempt is counted, including the ones made to fail.
    ++opens;
    if (failOpens > 0) {
        --failOpens;
        setErrorString(QStringLiteral("Permission denied"));
        return false;
    }
    m_open = true;
    ++m_session;
    clearBuffers();
    return true;
}

void SimTransport::close()
{
    if (m_open)
        ++closes;
    m_open = false;
    ++m_session;
    clearBuffers();
}

bool SimTransport::write(const QByteArray& bytes)
{
    // The counter rises before the check, so failWritesFrom 3 fails the third write and every
    // later one; failed writes are not added to written.
    ++writes;
    if (!m_open || (failWritesFrom > 0 && writes >= failWritesFrom)) {
        setErrorString(QStringLiteral("Input/output error"));
        return false;
    }
    written.append(bytes);
    const QList<RadioSim::Response> responses = m_radio->feed(bytes);
    const int session = m_session;
    for (const RadioSim::Response& r : responses) {
        int at = 0;
        for (const RadioSim::Chunk& c : r.chunks) {
            // Waits add up, so the second piece of a split reply fires at the first piece's delay
            // plus its own.
            at += c.delayMs;
            const QByteArray piece = c.bytes;
            QTimer::singleShot(at, Qt::PreciseTimer, this, [this, piece, session] {
                if (!byteWise) {
                    if (m_open && session == m_session)
                        deliver(piece);
                    return;
                }
                // The receiver may answer, send or close between two bytes.
                for (const char byte : piece) {
                    if (!m_open || session != m_session)
                        return;
                    deliver(QByteArray(1, byte));
                }
            });
        }
    }
    return true;
}
