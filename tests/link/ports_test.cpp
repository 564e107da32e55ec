// Which ports count as present, and the port start-up keeps.
#include "link/ports.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/pty.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPortListSource([this] { return listed; });
    }
    void TearDown() override { SetPortListSource({}); }
    QStringList listed;
};

}  // namespace

// A USB port may be unplugged at start-up: a stored port is kept whether or
// not the system lists it now; only when none is stored is the first listed
// port taken.
TEST_F(PortsTest, StartupKeepsTheStoredPortListedOrNot)
{
    struct { QStringList listed; QString stored; QString kept; } cases[] = {
        {{"ttyUSB0", "ttyUSB1"}, "ttyUSB1", "ttyUSB1"},
        {{"ttyUSB0", "ttyUSB1"}, "ttyUSB7", "ttyUSB7"},
        {{"ttyS0"}, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {{}, "ttyUSB0", "ttyUSB0"},
        {{"ttyS0"}, "3", "3"},                          // a COM number of old settings
        {{"ttyUSB0"}, "", "ttyUSB0"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        listed = c.listed;
        EXPECT_EQ(ResolveStartupPort(c.stored), c.kept) << c.stored.toStdString();
    }
}

// What the port dialog accepts as a port: a listed name, or a path that is a
// terminal.
TEST_F(PortsTest, OnlyListedNamesAndTerminalPathsArePresent)
{
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    QTemporaryDir dir;
    const QString regularFile = dir.filePath(QStringLiteral("ttyFake"));
    Profile::writeString(regularFile, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    const QString fifo = dir.filePath(QStringLiteral("ttyFifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    listed = {"ttyS0"};
    struct { QString port; bool present; } cases[] = {
        {"ttyS0", true},
        {pty.path(), true},                 // a pty path counts as present
        {"ttyUSB7", false},
        {"/dev/pts/999999", false},         // a path that does not exist
        {regularFile, false},               // a file is not a device
        {dir.path(), false},                // nor is a folder
        {"/dev/null", false},               // a device, but no terminal
        {"/dev/zero", false},
        {fifo, false},                      // never opened, so never waited on
        {"3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPortPresent(c.port), c.present) << c.port.toStdString();
}

TEST_F(PortsTest, PresenceAndFirstPort)
{
    listed = {"ttyACM0", "ttyUSB0"};
    EXPECT_TRUE(IsPortPresent("ttyUSB0"));
    EXPECT_FALSE(IsPortPresent("ttyusb0")) << "names are case-sensitive";
    EXPECT_FALSE(IsPortPresent(""));
    EXPECT_EQ(GetFirstPort(), "ttyACM0");
    listed.clear();
    EXPECT_EQ(GetFirstPort(), "");
    EXPECT_EQ(PortDevicePath("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("/dev/rfcomm0"), "/dev/rfcomm0");
}

// Run again as an unprivileged user: a terminal that user may not open is
// still a port (opening it for a transfer then says why), not "no port".
TEST_F(PortsTest, UnprivilegedATerminalThatMayNotBeOpenedIsStillAPort)
{
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(pty.path()).constData(), 0), 0);
    EXPECT_TRUE(IsTerminalDevice(pty.path()));
    EXPECT_TRUE(IsPortPresent(pty.path()));
    EXPECT_FALSE(IsTerminalDevice(QStringLiteral("/dev/null")));
}

TEST_F(PortsTest, StoreComPortAndTheStartupCheckWriteTheLanguageSection)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("language"));
    SetProgramFolder(dir.path());
    const QString ini = dir.filePath(QStringLiteral("language/mysetup.ini"));
    EXPECT_EQ(MySetupPath(), ini);
    Profile::writeString(ini, QStringLiteral("language"), QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    EXPECT_TRUE(StoreComPort(QStringLiteral("/dev/serial/by-id/usb-radio-if00")));
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort")),
              QStringLiteral("/dev/serial/by-id/usb-radio-if00"));
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("IsFirstRun")),
              QStringLiteral("0"));
    listed = {"ttyACM0"};
    ApplyStartupPort(QStringLiteral("ttyUSB3"));
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyUSB3")) << "unplugged, still the user's port";
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort")),
              QStringLiteral("ttyUSB3"));
    ApplyStartupPort(QString());
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyACM0")) << "none stored: the first listed";
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort")),
              QStringLiteral("ttyACM0"));
    listed.clear();
    ApplyStartupPort(QString());
    EXPECT_EQ(ComPortNumber, QString()) << "no port at all";
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort"),
                                  QStringLiteral("<none>")),
              QString());
    SetProgramFolder(QString());
}
