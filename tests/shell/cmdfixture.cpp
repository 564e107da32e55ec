/*
 * Builds each shell test's environment: a temporary program folder holding copies of the build's
 * english.ini and chinese.ini, and a temporary per-user store. Hooks point the program folder, its
 * environment variable and the port list at them. TearDown clears every hook and puts the language
 * back to 1 and the link to CommNone, so the next test starts from the same state.
 */
#include "cmdfixture.h"

#include "data/modifiedcheck.h"
#include "data/state.h"
#include "link/linkstate.h"
#include "link/ports.h"
#include "platform/programfolder.h"
#include "platform/userstore.h"
#include "platform/writablefiles.h"
#include "shell/commands.h"
#include "shell/startup.h"
#include "support/fileenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

void ShellFixture::SetUp()
{
    QStandardPaths::setTestModeEnabled(true);
    programDir = std::make_unique<QTemporaryDir>();
    userDir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(programDir->isValid() && userDir->isValid());
    const QDir built(QCoreApplication::applicationDirPath() + QStringLiteral("/language"));
    QDir().mkpath(programFile(QStringLiteral("language")));
    for (const char* name : {"english.ini", "chinese.ini"})
        ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(name)),
                                programFile(QStringLiteral("language/") + QLatin1String(name))));
    qputenv(ProgramDirVariable, programDir->path().toLocal8Bit());
    SetProgramFolder(programDir->path());
    SetUserStoreFolder(userDir->path());
    // The lambda reads ports on each call, so a test may change the list after SetUp.
    SetPortListSource([this] { return ports; });
    CommOperation = CommNone;
}

void ShellFixture::TearDown()
{
    SetMainWindowHost(nullptr);
    SetPortListSource({});
    SetProgramFolder(QString());
    SetUserStoreFolder(QString());
    qunsetenv(ProgramDirVariable);
    CommOperation = CommNone;
    SetLanguage(1);
}

QString ShellFixture::programFile(const QString& relative) const
{
    return QDir(programDir->path()).filePath(relative);
}

void ShellFixture::writeFile(const QString& relative, const QByteArray& bytes) const
{
    ASSERT_TRUE(WriteFileBytes(programFile(relative), bytes)) << relative.toStdString();
}

QByteArray ShellFixture::readFile(const QString& path) const
{
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ShellFixture::startUp(const char* locale)
{
    RunStartup(QLocale(QLatin1String(locale)));
}

void ShellFixture::ModifyData()
{
    // The VFO's power differs from the saved VFO's.
    ChannelTable[0].TxPower = SavedChannelTable[0].TxPower == 1 ? 0 : 1;
    ASSERT_TRUE(IsDataChanged());
}
