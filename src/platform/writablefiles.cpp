#include "platform/writablefiles.h"

#include "platform/programfolder.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <QTemporaryFile>
#endif

namespace {

QString CleanRelative(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

// A folder can take a file: it exists (or can be made) and new files may be
// created in it. No file of a fixed name is ever opened for the test, so a
// link planted in a shared folder cannot make the program truncate anything.
bool FolderWritable(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
#else
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();  // unique name, created exclusively, removed again
#endif
}

bool FileWritable(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() && info.isWritable() && FolderWritable(info.absolutePath());
    return FolderWritable(info.absolutePath());
}

}  // namespace

QString WritableProgramFile(const QString& relativeName)
{
    const QString rel = CleanRelative(relativeName);
    const QString inProgram = ProgramFilePath(rel);
    if (FileWritable(inProgram))
        return inProgram;

    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString inConfig = QDir(configDir).filePath(rel);
    QDir().mkpath(QFileInfo(inConfig).absolutePath());
    if (!QFileInfo::exists(inConfig)) {
        if (const std::optional<QByteArray> first = ReadSettingsFile(inProgram))
            SaveFileSafely(inConfig, *first);
    }
    QFile::setPermissions(inConfig, QFile::permissions(inConfig) | QFile::WriteOwner);
    return inConfig;
}

bool ApplyProgramDirVariable()
{
    const QString dir = qEnvironmentVariable(ProgramDirVariable);
    if (dir.isEmpty())
        return false;
    SetProgramFolder(dir);
    return true;
}
