#include "link/ports.h"

#include "platform/profilefile.h"
#include "platform/writablefiles.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <sys/stat.h>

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

bool IsCharacterDevice(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISCHR(st.st_mode);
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
    return port.startsWith(QLatin1Char('/')) && IsCharacterDevice(port);
}

QString GetFirstPort()
{
    const QStringList ports = ListSerialPorts();
    return ports.isEmpty() ? QString() : ports.first();
}

QString ResolveStartupPort(const QString& stored)
{
    return IsPortPresent(stored) ? stored : GetFirstPort();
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
