#include "link/serialtransport.h"

#include "link/linkstate.h"

#include <QTimer>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

SerialTransport::SerialTransport(QObject* parent) : LinkTransport(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] {
        if (m_port.isOpen())
            deliver(m_port.readAll());
    });
    // A port that went away (a USB adapter pulled out) is closed at once: a
    // request in the middle of an exchange then fails on the port instead of
    // waiting out its time-outs on a dead device.
    // It is closed once the port's own notification has returned, and only
    // if it has not been opened again meanwhile.
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (!m_port.isOpen() || !(e == QSerialPort::ResourceError || (e == QSerialPort::ReadError && hungUp())))
            return;
        const int opening = m_openings;
        QTimer::singleShot(0, this, [this, opening] {
            if (opening != m_openings || !m_port.isOpen())
                return;
            setErrorString(m_port.errorString());
            m_port.close();
        });
    });
}

// A terminal whose other end has gone (a USB adapter pulled out, a closed
// pseudo-terminal) reads as end of file, which the port reports as a plain
// read error, whatever the system's last error code says. Whether the line
// hung up is asked of the device itself, so a read error on a working port
// does not close it.
bool SerialTransport::hungUp() const
{
#ifdef Q_OS_UNIX
    pollfd p {};
    p.fd = int(m_port.handle());
    p.events = POLLIN;
    return p.fd >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;
#endif
}

bool SerialTransport::open()
{
    if (m_port.isOpen())
        m_port.close();
    const QString name = ComPortNumber.trimmed();
    if (name.isEmpty()) {
        setErrorString(QStringLiteral("No serial port is chosen."));
        return false;
    }
    m_port.setPortName(name);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        setErrorString(m_port.errorString());
        return false;
    }
    ++m_openings;
    clearBuffers();
    return true;
}

void SerialTransport::close()
{
    if (m_port.isOpen())
        m_port.close();
    clearBuffers();
}

bool SerialTransport::write(const QByteArray& bytes)
{
    if (!m_port.isOpen() || m_port.write(bytes) != bytes.size()) {
        setErrorString(m_port.errorString());
        return false;
    }
    // Hand the frame to the driver now rather than on the next event-loop turn.
    m_port.flush();
    return true;
}

void SerialTransport::discardDeviceBuffers()
{
    if (m_port.isOpen()) {
        m_port.clear(QSerialPort::AllDirections);
        // Bytes the port had already read but not yet announced.
        m_port.readAll();
    }
}
