#pragma once
// The PC's serial ports. A port is known by its name as the system lists it
// ("ttyUSB0") or by a full device path the user typed ("/dev/pts/3",
// "/dev/rfcomm0", "/dev/serial/by-id/..."), which the system's list does not
// show. The chosen port is kept in ComPortNumber and as key comPort of
// section "language" in language/mysetup.ini.

#include "link/linkstate.h"  // ComPortNumber: the port of the next radio operation

#include <QString>
#include <QStringList>
#include <functional>

// The ports the system lists (QSerialPortInfo), by name, in its order.
QStringList ListSerialPorts();
// Tests only: list these instead of the system's ports (empty function: the
// system's list again).
void SetPortListSource(std::function<QStringList()> source);

// True when `port` is listed, or is a full path that opens as a terminal
// (links followed; IsTerminalDevice).
bool IsPortPresent(const QString& port);
// The first listed port, "" when the system lists none.
QString GetFirstPort();
// The port start-up keeps: `stored` whenever one is stored, listed now or not
// (a USB adapter unplugged at start-up is back for the next transfer, and a
// port still missing then fails to open with the port message); the first
// listed port when none is stored ("" when the system lists none).
QString ResolveStartupPort(const QString& stored);
// Start-up's port check: ComPortNumber := ResolveStartupPort(stored), and
// that port is written back as comPort.
void ApplyStartupPort(const QString& stored);
// The device a port name stands for: a name is looked up in /dev, a path is
// kept.
QString PortDevicePath(const QString& port);
// True when `path` opens as a terminal: a serial port, a USB serial adapter, a
// pseudo-terminal. Other character devices (/dev/null, /dev/zero), files,
// folders and FIFOs are no ports. The check never waits: only a character
// device is opened, without blocking, and closed again at once. A character
// device the user may not open (permission, busy) counts as a port.
bool IsTerminalDevice(const QString& path);

// language/mysetup.ini in the program folder, or in the user's configuration
// folder when the program folder cannot be written (platform/writablefiles.h).
QString MySetupPath();
// Writes `port` as comPort; false when the file cannot be written.
bool StoreComPort(const QString& port);
