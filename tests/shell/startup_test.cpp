#include "cmdfixture.h"

#include "data/state.h"
#include "link/linkstate.h"
#include "link/ports.h"
#include "data/langtext.h"
#include "data/startupfile.h"
#include "link/testdata.h"
#include "platform/profilefile.h"
#include "platform/safefile.h"
#include "platform/userstore.h"
#include "report/printstrings.h"
#include "variants/variant.h"
#include "shell/startup.h"
#include "support/fileenv.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The per-user store's section of the window place, as the tests read and
// write it.
struct WindowStore {
    void setValue(const QString& key, const QString& value)
    {
        Profile::writeString(UserStoreFile(), QStringLiteral("Settings"), key, value);
    }
    QString value(const QString& key) const
    {
        return Profile::readString(UserStoreFile(), QStringLiteral("Settings"), key);
    }
};

QString SetupValue(const QString& path, const char* key)
{
    return Profile::readString(path, QStringLiteral("language"), QLatin1String(key));
}

QByteArray Words(qint16 a, qint16 b, qint16 c, qint16 d)
{
    QByteArray bytes(8, '\0');
    const qint16 w[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(w[i], bytes.data() + 2 * i);
    return bytes;
}

}  // namespace

using ShellStartup = ShellFixture;

TEST_F(ShellStartup, MissingFilesAreCreatedAndTheProgramStarts)
{
    ReportTitle = BilingualText();
    startUp();
    const QString setup = programFile(QStringLiteral("language/mysetup.ini"));
    ASSERT_TRUE(QFileInfo::exists(setup));
    // The stored port is gone (there was none): the first listed port.
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0"));
    EXPECT_EQ(SetupValue(setup, "comPort"), QStringLiteral("ttyS0"));
    EXPECT_FALSE(FirstRunFlag);
    EXPECT_TRUE(SetupValue(setup, "IsFirstRun").isEmpty());
    EXPECT_TRUE(QFileInfo::exists(programFile(QStringLiteral("Setting.ini"))));
    EXPECT_EQ(FeatureFlags, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));
    EXPECT_TRUE(DataIsNew);
    // The printed report's texts are there from the start.
    EXPECT_EQ(ReportTitle[1], QStringLiteral("ZR_512H Radio Programming Information"));
}

TEST_F(ShellStartup, StoredPortAndFirstRunFlag)
{
    struct Case {
        const char* name;
        QStringList listed;
        QByteArray setup;
        QString port;        // ComPortNumber after start-up, and comPort written back
        QString isFirstRun;  // the file's IsFirstRun after start-up
    };
    const Case cases[] = {
        {"present port kept", {"ttyS0", "ttyUSB0"},
         "[language]\r\nIsFirstRun=0\r\ncomPort=ttyUSB0\r\n", "ttyUSB0", "0"},
        {"unplugged port kept", {"ttyS0", "ttyUSB0"},
         "[language]\r\nIsFirstRun=0\r\ncomPort=ttyACM7\r\n", "ttyACM7", "0"},
        {"unplugged port, no port listed", {},
         "[language]\r\ncomPort=ttyACM7\r\n", "ttyACM7", ""},
        {"no port stored, none listed", {}, "[language]\r\nIsFirstRun=0\r\n", "", "0"},
        {"first run rewritten", {"ttyUSB0"},
         "[language]\r\nIsFirstRun=1\r\nSkin=blue\r\ncomPort=ttyUSB0\r\n", "ttyUSB0", "0"},
        {"values that are not numbers", {"ttyUSB0"},
         "[language]\r\nIsFirstRun=yes\r\nHandshaking=x\r\nStopBit=\r\nFactoryFres=9999999\r\n",
         "ttyUSB0", "yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ports = c.listed;
        writeFile(QStringLiteral("language/mysetup.ini"), c.setup);
        startUp();
        const QString setup = programFile(QStringLiteral("language/mysetup.ini"));
        EXPECT_EQ(ComPortNumber, c.port);
        EXPECT_EQ(SetupValue(setup, "comPort"), c.port);
        EXPECT_EQ(SetupValue(setup, "IsFirstRun"), c.isFirstRun);
        EXPECT_EQ(HandshakingValue, 0);
        EXPECT_EQ(FactoryFres, 0);
        EXPECT_TRUE(Script().shown.isEmpty());
    }
    // The kept keys that nothing uses are left alone.
    EXPECT_EQ(SetupValue(programFile(QStringLiteral("language/mysetup.ini")), "StopBit"),
              QString());
}

TEST_F(ShellStartup, FeatureFlagsAreClearedAndWrittenBackAsZeros)
{
    // Record 1 with all flags set, and a second record that must survive.
    writeFile(QStringLiteral("Setting.ini"), Words(1, -1, 1, 7) + QByteArray("ABCDEFGH"));
    EXPECT_EQ(ReadFeatureFlags(), (std::array<int, 4>{1, -1, 1, 7}));
    startUp();
    EXPECT_EQ(FeatureFlags, (std::array<int, 4>{0, 0, 0, 0}));

    QWidget w;
    UnloadMainWindow(&w);
    EXPECT_EQ(readFile(programFile(QStringLiteral("Setting.ini"))),
              Words(0, 0, 0, 0) + QByteArray("ABCDEFGH"));
}

TEST_F(ShellStartup, ShortSettingFileGivesZeroFlags)
{
    writeFile(QStringLiteral("Setting.ini"), QByteArray("\x05", 1));
    EXPECT_EQ(ReadFeatureFlags(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(WriteFeatureFlags());
    EXPECT_EQ(readFile(programFile(QStringLiteral("Setting.ini"))), Words(0, 0, 0, 0));
}

TEST_F(ShellStartup, UnwritableProgramFolderUsesTheConfigurationFolder)
{
    // "language" is a file and "Setting.ini" a folder: neither settings file
    // can be written beside the program.
    QDir(programFile(QStringLiteral("language"))).removeRecursively();
    writeFile(QStringLiteral("language"), "not a folder");
    QDir().mkpath(programFile(QStringLiteral("Setting.ini")));

    startUp();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString setup = QDir(config).filePath(QStringLiteral("language/mysetup.ini"));
    EXPECT_EQ(MySetupPath(), setup);
    EXPECT_EQ(SetupValue(setup, "comPort"), QStringLiteral("ttyS0"));
    QWidget w;
    UnloadMainWindow(&w);
    EXPECT_EQ(readFile(QDir(config).filePath(QStringLiteral("Setting.ini"))), Words(0, 0, 0, 0));
    QDir(config).removeRecursively();
}

TEST_F(ShellStartup, LanguageFollowsTheSystemLocale)
{
    const struct {
        const char* locale;
        int lang;
        const char* file;
    } cases[] = {
        {"zh_CN", 2, "\\language\\chinese.ini"},
        {"zh_TW", 1, "\\language\\english.ini"},
        {"zh_HK", 1, "\\language\\english.ini"},
        {"en_US", 1, "\\language\\english.ini"},
        {"de_DE", 1, "\\language\\english.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LanguageOfLocale(QLocale(QLatin1String(c.locale))), c.lang);
        startUp(c.locale);
        EXPECT_EQ(LangIndex, c.lang);
        EXPECT_EQ(LangFilePath, QLatin1String(c.file));
    }
}

TEST_F(ShellStartup, WindowPositionStore)
{
    QWidget w;
    // Nothing stored: at 0, 0 with the size of the screen's free area.
    RestoreMainWindowPosition(&w);
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.size(), w.screen()->availableGeometry().size());

    w.move(30, 40);
    w.resize(640, 480);
    StoreMainWindowPosition(&w);
    WindowStore store;
    EXPECT_EQ(store.value(QStringLiteral("MainLeft")), QStringLiteral("450"));
    EXPECT_EQ(store.value(QStringLiteral("MainTop")), QStringLiteral("600"));
    EXPECT_EQ(store.value(QStringLiteral("MainWidth")), QStringLiteral("9600"));
    EXPECT_EQ(store.value(QStringLiteral("MainHeight")), QStringLiteral("7200"));

    QWidget again;
    RestoreMainWindowPosition(&again);
    EXPECT_EQ(again.pos(), QPoint(30, 40));
    EXPECT_EQ(again.size(), QSize(640, 480));

    // A value that is not a number falls back to its default.
    store.setValue(QStringLiteral("MainLeft"), QStringLiteral("left"));
    QWidget third;
    RestoreMainWindowPosition(&third);
    EXPECT_EQ(third.pos(), QPoint(0, 40));

    // A place on no screen (a monitor since unplugged) starts the window at
    // the screen's corner, where it can be reached.
    for (const char* place : {"-9000000", "9000000"}) {
        store.setValue(QStringLiteral("MainLeft"), QLatin1String(place));
        store.setValue(QStringLiteral("MainTop"), QLatin1String(place));
        QWidget lost;
        RestoreMainWindowPosition(&lost);
        EXPECT_EQ(lost.pos(), lost.screen()->availableGeometry().topLeft()) << place;
        EXPECT_EQ(lost.size(), QSize(640, 480)) << place;
    }
}

TEST_F(ShellStartup, ADamagedWindowSizeIsCutToTheScreen)
{
    WindowStore store;
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        const char* width;
        const char* height;
        QSize size;
    } cases[] = {
        {"99999999", "99999999", free},
        {"9600", "99999999", QSize(640, free.height())},
        {"0", "-7200", free},
        {"9600", "7200", QSize(640, 480)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        store.setValue(QStringLiteral("MainLeft"), QStringLiteral("0"));
        store.setValue(QStringLiteral("MainTop"), QStringLiteral("0"));
        store.setValue(QStringLiteral("MainWidth"), QLatin1String(c.width));
        store.setValue(QStringLiteral("MainHeight"), QLatin1String(c.height));
        QWidget w;
        RestoreMainWindowPosition(&w);
        EXPECT_EQ(w.size(), c.size);
        // What the next exit stores is the size the window had.
        StoreMainWindowPosition(&w);
        EXPECT_EQ(store.value(QStringLiteral("MainWidth")),
                  QString::number(c.size.width() * 15));
        EXPECT_EQ(store.value(QStringLiteral("MainHeight")),
                  QString::number(c.size.height() * 15));
    }

    // A shown window larger than the free area, or reaching past its edge,
    // is made to fit.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget big;
    big.setGeometry(area.x() + 100, area.y() + 50, area.width() + 300, area.height() + 300);
    big.show();
    FitWindowToScreen(&big);
    EXPECT_TRUE(area.contains(big.frameGeometry()));
    EXPECT_EQ(big.size(), area.size() - (big.frameGeometry().size() - big.size()));
    QWidget offEdge;
    offEdge.setGeometry(area.right() - 100, area.bottom() - 100, 300, 200);
    offEdge.show();
    FitWindowToScreen(&offEdge);
    EXPECT_TRUE(area.contains(offEdge.frameGeometry()));
    EXPECT_EQ(offEdge.size(), QSize(300, 200));
}

TEST_F(ShellStartup, MinimisedWindowKeepsThePreviousPosition)
{
    QWidget w;
    w.move(15, 25);
    w.resize(300, 200);
    StoreMainWindowPosition(&w);
    w.move(100, 100);
    w.showMinimized();
    ASSERT_TRUE(w.isMinimized());
    UnloadMainWindow(&w);
    QWidget again;
    RestoreMainWindowPosition(&again);
    EXPECT_EQ(again.pos(), QPoint(15, 25));
}

// Every file start-up reads may be a FIFO: each is refused at once, the
// defaults stand, and nothing is written into a FIFO.
TEST_F(ShellStartup, FifosInPlaceOfEveryFileAreRefusedAtOnce)
{
    QDir().mkpath(programFile(QStringLiteral("Init")));
    QStringList fifos;
    for (const char* name : {"language/english.ini", "language/mysetup.ini", "Setting.ini", "TestData.ini"})
        fifos << programFile(QLatin1String(name));
    for (int band = 0; band < CurrentVariant().bandTexts.size(); ++band)
        fifos << programFile(QStringLiteral("Init/") + StartupDataFileName(CurrentVariant(), band));
    fifos << programFile(QStringLiteral("Init/") + CurrentVariant().fallbackInitFile);
    fifos << UserStoreFile();  // the window place
    fifos.removeDuplicates();
    QFile::remove(fifos.first());
    for (const QString& f : fifos)
        ASSERT_TRUE(MakeFifo(f)) << f.toStdString();
    // The settings move to the user's configuration folder: one of this
    // test's own, not the one the other start-up tests share.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(userDir->path()));
    // Back as it was however the test ends, for the tests that follow.
    const auto restoreHome = qScopeGuard([home] { qputenv("HOME", home); });
    FifoWatch watch(fifos);

    startUp();
    QWidget w;
    RestoreMainWindowPosition(&w);
    UnloadMainWindow(&w);
    EXPECT_FALSE(watch.released());
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_FALSE(TestModeAvailable);
    EXPECT_EQ(GetLangText(101), QString());
    EXPECT_EQ(FeatureFlags, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(RadioData.ChannelCount, 2) << "File New's defaults";
    for (const QString& f : fifos)
        EXPECT_FALSE(IsRegularFile(f) || !QFileInfo(f).exists()) << f.toStdString();
    EXPECT_TRUE(MySetupPath().startsWith(userDir->path())) << MySetupPath().toStdString();
}

namespace {

// Start-up, the window placed from the store, moved, and the exit, as the
// program runs them.
void StartMoveAndExit(const std::function<void()>& startUp)
{
    startUp();
    QWidget w;
    RestoreMainWindowPosition(&w);
    w.move(30, 40);
    UnloadMainWindow(&w);
}

}  // namespace

// Whatever stands at the lock path of a settings file (the port's beside the
// program, the window place's in the user's folder) fails that file's writes
// at once: start-up and exit are not delayed, the file keeps its bytes and
// the occupant stays.
TEST_F(ShellStartup, NoLockFileAtALockPathDelaysStartOrExit)
{
    const QByteArray setupBytes("[language]\r\nIsFirstRun=1\r\ncomPort=ttyUSB0\r\n");
    const QString setup = programFile(QStringLiteral("language/mysetup.ini"));
    for (const QString& file : {setup, UserStoreFile()}) {
        for (const Occupant occupant : AllOccupants) {
            SCOPED_TRACE(file.toStdString() + ": " + OccupantName(occupant));
            writeFile(QStringLiteral("language/mysetup.ini"), setupBytes);
            WindowStore().setValue(QStringLiteral("MainLeft"), QStringLiteral("150"));
            const QByteArray before = readFile(file);
            const QString lock = file + QStringLiteral(".lock");
            ASSERT_TRUE(PlaceOccupant(lock, occupant));
            {
                FifoWatch watch({lock});
                StartMoveAndExit([this] { startUp(); });
                EXPECT_FALSE(watch.released());
            }
            EXPECT_TRUE(FirstRunFlag);
            EXPECT_EQ(ComPortNumber, QStringLiteral("ttyUSB0"));
            EXPECT_EQ(readFile(file), before);
            EXPECT_TRUE(OccupantStays(lock, occupant));
            ASSERT_TRUE(occupant == Occupant::Folder ? QDir().rmdir(lock) : QFile::remove(lock));
        }
    }
}

// Locks another program keeps cost start-up and exit about a second each at
// most, a first start included: its two settings are one write, and so are
// the window place's four values.
TEST_F(ShellStartup, HeldLocksDelayStartAndExitByASecondAtMost)
{
    writeFile(QStringLiteral("language/mysetup.ini"), "[language]\r\nIsFirstRun=1\r\ncomPort=ttyS0\r\n");
    WindowStore().setValue(QStringLiteral("MainLeft"), QStringLiteral("150"));
    const QString files[] = {programFile(QStringLiteral("language/mysetup.ini")), UserStoreFile()};
    std::vector<std::unique_ptr<QLockFile>> held;
    QList<QByteArray> before;
    for (const QString& f : files) {
        held.push_back(std::make_unique<QLockFile>(f + QStringLiteral(".lock")));
        ASSERT_TRUE(held.back()->tryLock(0));
        before << readFile(f);
    }
    QElapsedTimer timer;
    timer.start();
    startUp();
    EXPECT_LT(timer.elapsed(), 1600) << "start-up";
    timer.restart();
    QWidget w;
    RestoreMainWindowPosition(&w);
    w.move(30, 40);
    UnloadMainWindow(&w);
    EXPECT_LT(timer.elapsed(), 1600) << "exit";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(readFile(files[i]), before[i]);
}

// Settings and language files far larger than any real one are damaged:
// start-up takes the defaults at once, without reading them, and
// none of them is written out at that size.
TEST_F(ShellStartup, GigabyteSettingsFilesAreRefusedUnread)
{
    constexpr qint64 GiB = qint64(1) << 30;
    const QString files[] = {programFile(QStringLiteral("language/mysetup.ini")),
                             programFile(QStringLiteral("Setting.ini")),
                             programFile(QStringLiteral("language/english.ini")), UserStoreFile()};
    for (const QString& f : files)
        ASSERT_TRUE(MakeSparseFile(f, GiB)) << f.toStdString();
    const qint64 readBefore = BytesReadSoFar();
    ASSERT_GE(readBefore, 0);
    StartMoveAndExit([this] { startUp(); });
    // Far less than one of the files: none was read.
    EXPECT_LT(BytesReadSoFar() - readBefore, GiB / 4);
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyS0")) << "the first listed port";
    EXPECT_EQ(GetLangText(101), QString());
    EXPECT_EQ(FeatureFlags, (std::array<int, 4>{0, 0, 0, 0}));
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(QFileInfo(f).size(), GiB);
        EXPECT_LT(AllocatedBytes(f), 1 << 20);
    }
}
