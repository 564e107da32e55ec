#pragma once
// The radio-sim tool as a user runs it, beside the test program: started with
// its arguments, it prints the path of its pseudo-terminal first.

#include "support/testenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <signal.h>

// Starts the tool with `arguments` and returns the terminal it serves; ""
// when it did not start or printed no device path. `inChild`, when given, runs
// in the tool's process once its standard channels are set up, before the
// tool's program starts: only calls that are safe after fork() belong there.
inline QString StartRadioSimTool(QProcess& tool, const QStringList& arguments,
                                 const std::function<void()>& inChild = {})
{
    if (inChild)
        tool.setChildProcessModifier(inChild);
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/radio-sim"), arguments);
    if (!tool.waitForStarted(LongWaitMs) || !tool.waitForReadyRead(LongWaitMs))
        return QString();
    const QString path = QString::fromLocal8Bit(tool.readLine()).trimmed();
    return path.startsWith(QStringLiteral("/dev/")) ? path : QString();
}

// Sends `signal` to the running tool; false when it is not running. (Its
// process id is then 0, which kill() would take for the whole process group,
// the test runner's included.)
inline bool SignalRadioSimTool(const QProcess& tool, int signal)
{
    const qint64 pid = tool.processId();
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}
