/*
 * Resolves names below the program folder, which a test override in g_folder can replace for every
 * later call.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_folder;
}

QString ProgramFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    g_folder = folder;
}

QString ProgramFilePath(const QString& relativeName)
{
    QString name = relativeName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes are dropped, else filePath would treat the name as absolute.
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return QDir(ProgramFolder()).filePath(name);
}
