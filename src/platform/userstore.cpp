/*
 * Builds the store path from a base folder (the test override, else the generic configuration
 * location) plus a folder and an .ini file both named after the program title. The override is a
 * function-local static.
 */
#include "platform/userstore.h"

#include "variants/variant.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& Folder()
{
    static QString folder;
    return folder;
}
}  // namespace

QString UserStoreFile()
{
    const QString base = Folder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                            : Folder();
    const QString title = CurrentVariant().programTitle;
    const QString dir = QDir(base).filePath(title);
    QDir().mkpath(dir);
    return QDir(dir).filePath(title + QStringLiteral(".ini"));
}

void SetUserStoreFolder(const QString& folder)
{
    Folder() = folder;
}
