#include "link/serialtransport.h"

#include "link/linkstate.h"

SerialTransport::SerialTransport(QObject* parent) : LinkTransport(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] { deliver(m_port.readAll()); });
}

bool SerialTransport::open()
{
    if (m_port.isOpen())
        m_port.close();
    const QString name = ComPortNumber.trimmed();
    if (name.isEmpty()) {
        m_lastError = QSerialPort::DeviceNotFoundError;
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
        m_lastError = m_port.error();
        setErrorString(m_port.errorString());
        return false;
    }
    m_lastError = QSerialPort::NoError;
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
        m_lastError = m_port.error();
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
