#pragma once
// The radio-sim tool as a user runs it, beside the test program: started with
// its arguments, it prints the path of its pseudo-terminal first.

#include "support/testenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the tool with `arguments` and returns the terminal it serves; ""
// when it did not start or printed no device path.
inline QString StartRadioSimTool(QProcess& tool, const QStringList& arguments)
{
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/radio-sim"), arguments);
    if (!tool.waitForStarted(LongWaitMs) || !tool.waitForReadyRead(LongWaitMs))
        return QString();
    const QString path = QString::fromLocal8Bit(tool.readLine()).trimmed();
    return path.startsWith(QStringLiteral("/dev/")) ? path : QString();
}
