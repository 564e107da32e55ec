#include "link/ports.h"

#include "platform/profilefile.h"
#include "platform/writablefiles.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {
std::function<QStringList()>& PortListSource()
{
    static std::function<QStringList()> source;
    return source;
}
}  // namespace

void SetPortListSource(std::function<QStringList()> source)
{
    PortListSource() = std::move(source);
}

QStringList ListSerialPorts()
{
    if (PortListSource())
        return PortListSource()();
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& p : ports)
        names.append(p.portName());
    return names;
}

bool IsTerminalDevice(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    // Non-blocking, so a port without a carrier does not hold the open, and
    // without making it the program's controlling terminal. Nothing is read
    // or written.
    const int fd = ::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A device the user may not open now (no permission, held by another
        // program) is not known to be no port: it counts as one, and opening
        // it for a transfer says why it cannot be used.
        return errno == EACCES || errno == EPERM || errno == EBUSY;
    }
    struct termios attributes {};
    const bool terminal = ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode)
                          && ::tcgetattr(fd, &attributes) == 0;
    ::close(fd);
    return terminal;
}

QString PortDevicePath(const QString& port)
{
    if (port.startsWith(QLatin1Char('/')))
        return port;
    return QStringLiteral("/dev/") + port;
}

bool IsPortPresent(const QString& port)
{
    if (port.isEmpty())
        return false;
    if (ListSerialPorts().contains(port))
        return true;
    return port.startsWith(QLatin1Char('/')) && IsTerminalDevice(port);
}

QString GetFirstPort()
{
    const QStringList ports = ListSerialPorts();
    return ports.isEmpty() ? QString() : ports.first();
}

QString ResolveStartupPort(const QString& stored)
{
    return stored.isEmpty() ? GetFirstPort() : stored;
}

void ApplyStartupPort(const QString& stored)
{
    ComPortNumber = ResolveStartupPort(stored);
    StoreComPort(ComPortNumber);
}

QString MySetupPath()
{
    return WritableProgramFile(QStringLiteral("language/mysetup.ini"));
}

bool StoreComPort(const QString& port)
{
    return Profile::writeString(MySetupPath(), QStringLiteral("language"),
                                QStringLiteral("comPort"), port);
}
