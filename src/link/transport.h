#pragma once
// The byte channel between the session and the radio. The program uses the
// serial port (link/serialtransport.h); tests use a transport bound to the
// simulated radio.
//
// The receive threshold works as on the radio programmer's original serial
// control: arriving bytes are collected, and once at least `threshold` bytes
// are there, `received()` is emitted; the handler then takes everything
// collected at once with takeReceived(). Discarding the buffers also drops the
// collected bytes, so a late reply to an earlier request never mixes with the
// reply to the next one.

#include <QByteArray>
#include <QObject>
#include <QString>

class LinkTransport : public QObject {
    Q_OBJECT
public:
    explicit LinkTransport(QObject* parent = nullptr) : QObject(parent) {}
    ~LinkTransport() override = default;

    // Opens the channel (9600 baud, 8 data bits, no parity, 1 stop bit, no
    // flow control for a serial port). False when it cannot be opened;
    // errorString() then says why.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Writes the whole frame; false when the channel refuses it.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual QString errorString() const { return m_error; }

    // Discards what waits to be sent or was received, collected bytes included.
    void clearBuffers();
    // The number of bytes that must have arrived before received() is emitted.
    void setReceiveThreshold(int bytes);
    int receiveThreshold() const { return m_threshold; }
    // Everything collected so far; the collection starts empty again.
    QByteArray takeReceived();
    int bytesCollected() const { return int(m_collected.size()); }

signals:
    // At least the threshold's number of bytes has been collected.
    void received();

protected:
    // Derived transports hand over every byte that arrives.
    void deliver(const QByteArray& bytes);
    // Derived transports drop what their device holds.
    virtual void discardDeviceBuffers() {}
    void setErrorString(const QString& e) { m_error = e; }

private:
    QByteArray m_collected;
    int m_threshold = 1;
    QString m_error;
};
