#include "platform/writablefiles.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString CleanRelative(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

// A folder can take a file: it exists (or can be made) and a probe file can
// be created in it.
bool FolderWritable(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile probe(QDir(folder).filePath(QStringLiteral(".zr512-write-probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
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
    if (!QFileInfo::exists(inConfig) && QFileInfo(inProgram).isFile())
        QFile::copy(inProgram, inConfig);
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
