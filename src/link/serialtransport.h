#pragma once
// The link over a serial port: 9600 baud, 8 data bits, no parity, 1 stop bit,
// no flow control. The port is the one in ComPortNumber when it opens: a port
// name such as "ttyUSB0" or a device path such as "/dev/ttyUSB0" or
// "/dev/pts/3".

#include "link/transport.h"

#include <QSerialPort>

class SerialTransport : public LinkTransport {
    Q_OBJECT
public:
    explicit SerialTransport(QObject* parent = nullptr);

    bool open() override;
    void close() override;
    bool isOpen() const override { return m_port.isOpen(); }
    bool write(const QByteArray& bytes) override;

protected:
    void discardDeviceBuffers() override;

private:
    bool hungUp() const;

    QSerialPort m_port;
    int m_openings = 0;  // successful opens so far
};
