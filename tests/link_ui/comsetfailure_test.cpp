// The port dialog's OK where the port cannot be stored (a full disk, read-only
// folders, a lock that cannot be taken): the file error, the dialog stays
// open, and the old port stays in use and in the file.
#include "data/messages.h"
#include "data/state.h"
#include "link/linkstate.h"
#include "link/ports.h"
#include "link/ui/frmcomset.h"
#include "platform/programfolder.h"
#include "platform/safefile.h"
#include "support/fileenv.h"
#include "support/testenv.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray SetupBytes("[language]\r\nIsFirstRun=0\r\ncomPort=ttyS0\r\n");

class ComSetStoreFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPortListSource([] { return QStringList{QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")}; });
        LangIndex = 1;
        InitBilingualMessages();
        ComPortNumber = QStringLiteral("ttyS0");
    }
    void TearDown() override
    {
        SetPortListSource({});
        SetProgramFolder(QString());
    }

    // The program folder `folder`, with a settings file that names ttyS0.
    QString useProgramFolder(const QString& folder)
    {
        QDir().mkpath(folder + QStringLiteral("/language"));
        SetProgramFolder(folder);
        const QString ini = folder + QStringLiteral("/language/mysetup.ini");
        EXPECT_TRUE(SaveFileSafely(ini, SetupBytes));
        return ini;
    }

    // OK on ttyUSB0, which cannot be stored, within `maxMs`; then Cancel.
    void expectPortNotStored(const QString& ini, qint64 maxMs = 500)
    {
        Script().clear();
        FrmComSet dlg;
        dlg.show();
        dlg.Combo1->setCurrentIndex(1);
        QElapsedTimer timer;
        timer.start();
        dlg.CommandOK->click();
        EXPECT_LT(timer.elapsed(), maxMs);
        EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("file error.")});
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0"));
        EXPECT_EQ(FileBytes(ini), SetupBytes);
        dlg.CommandCancel->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0"));
        Script().clear();
    }
};

}  // namespace

TEST_F(ComSetStoreFailures, ALockThatCannotBeTaken)
{
    QTemporaryDir dir;
    const QString ini = useProgramFolder(dir.path());
    const QString lock = ini + QStringLiteral(".lock");
    for (const Occupant occupant : AllOccupants) {
        SCOPED_TRACE(OccupantName(occupant));
        ASSERT_TRUE(PlaceOccupant(lock, occupant));
        {
            FifoWatch watch({lock});
            expectPortNotStored(ini);
        }
        EXPECT_TRUE(OccupantStays(lock, occupant));
        ASSERT_TRUE(occupant == Occupant::Folder ? QDir().rmdir(lock) : QFile::remove(lock));
    }
    SCOPED_TRACE("held by another program");
    QLockFile held(lock);
    ASSERT_TRUE(held.tryLock(0));
    expectPortNotStored(ini, 1600);
}

TEST_F(ComSetStoreFailures, AFullDisk)
{
    FullDisk disk;
    ZR_NEED_ENVIRONMENT(disk.ready(), "ZR_FULL_DISK_DIR");
    const QString ini = useProgramFolder(disk.folder());
    ASSERT_TRUE(disk.fill());
    expectPortNotStored(ini);
}

// Without root's rights: neither the program's language folder nor the
// user's configuration folder, where the settings would move, can be written.
TEST_F(ComSetStoreFailures, UnprivilegedReadOnlyFolders)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString ini = useProgramFolder(scratch.filePath(QStringLiteral("program")));
    ASSERT_TRUE(SetMode(scratch.filePath(QStringLiteral("program/language")), 0555));
    const QString config = scratch.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(SetMode(config, 0555));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    expectPortNotStored(ini);
    qunsetenv("XDG_CONFIG_HOME");
}
