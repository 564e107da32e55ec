/*
 * Writes a communication log through one file-scope QFile pointer. OpenCommLog closes any previous
 * file and creates a new one, the write functions append one line per call, and CloseCommLog
 * releases the file. OpenCommLog and both write functions do nothing while LogEnabled is 0. File
 * names take their time from Now, which tests can pin with SetCommLogClock.
 */
#include "link/commlog.h"

#include "data/state.h"
#include "data/texthelpers.h"
#include "platform/writablefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QFile* LogFile = nullptr;
// Invalid by default, so Now reads the real clock until a test sets a valid time.
QDateTime FixedClock;

QDateTime Now()
{
    return FixedClock.isValid() ? FixedClock : QDateTime::currentDateTime();
}

}  // namespace

QString CommLogFileName(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
}

QString CommLogFallbackFileName(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_')
           + when.time().toString(QStringLiteral("H_m_s")) + QStringLiteral(".txt");
}

void SetCommLogClock(const QDateTime& when)
{
    FixedClock = when;
}

bool OpenCommLog()
{
    if (LogEnabled == 0)
        return true;
    CloseCommLog();
    const QDateTime now = Now();
    QString path = WritableProgramFile(CommLogFileName(now));
    // Only one fallback name is tried; when it exists too, the NewOnly open below fails,
    // OpenCommLog returns false and no log is open, any earlier file having been closed already.
    if (QFileInfo::exists(path))
        path = WritableProgramFile(CommLogFallbackFileName(now));
    // A new file only: a name that exists by now (another program's log, a
    // symlink, a FIFO) is never opened, followed or truncated.
    auto* file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        delete file;
        return false;
    }
    LogFile = file;
    return true;
}

void WriteCommLogLine(const QString& text)
{
    if (LogEnabled == 0 || !LogFile)
        return;
    LogFile->write(QByteArray("\"") + text.toUtf8() + QByteArray("\"\r\n"));
    // Flushing after every line keeps each entry on disk even if CloseCommLog is never reached.
    LogFile->flush();
}

void WriteCommLogBytes(const QByteArray& bytes, const QString& prefix)
{
    if (LogEnabled == 0)
        return;
    QString text = prefix;
    for (char b : bytes)
        text += QLatin1Char(' ') + ByteToHex2(quint8(b));
    WriteCommLogLine(text);
}

void CloseCommLog()
{
    if (!LogFile)
        return;
    LogFile->close();
    delete LogFile;
    LogFile = nullptr;
}

QString CommLogPath()
{
    return LogFile ? LogFile->fileName() : QString();
}
