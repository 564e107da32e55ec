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

TEST_F(PortsTest, StartupKeepsAPresentPortElseTakesTheFirstListed)
{
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    QTemporaryDir dir;
    const QString regularFile = dir.filePath(QStringLiteral("ttyFake"));
    Profile::writeString(regularFile, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    const QString fifo = dir.filePath(QStringLiteral("ttyFifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct { QStringList listed; QString stored; QString kept; } cases[] = {
        {{"ttyUSB0", "ttyUSB1"}, "ttyUSB1", "ttyUSB1"},
        {{"ttyUSB0", "ttyUSB1"}, "ttyUSB7", "ttyUSB0"},
        {{"ttyUSB0"}, "", "ttyUSB0"},
        {{}, "ttyUSB0", ""},
        {{}, pty.path(), pty.path()},                   // a pty path counts as present
        {{"ttyS0"}, "/dev/pts/999999", "ttyS0"},        // a path that does not exist
        {{"ttyS0"}, regularFile, "ttyS0"},              // a file is not a device
        {{"ttyS0"}, dir.path(), "ttyS0"},               // nor is a folder
        {{"ttyS0"}, "/dev/null", "ttyS0"},              // a device, but no terminal
        {{"ttyS0"}, "/dev/zero", "ttyS0"},
        {{"ttyS0"}, fifo, "ttyS0"},                     // never opened, so never waited on
        {{"ttyS0"}, "3", "ttyS0"},                      // a COM number of old settings
    };
    for (const auto& c : cases) {
        listed = c.listed;
        EXPECT_EQ(ResolveStartupPort(c.stored), c.kept) << c.stored.toStdString();
    }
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
    EXPECT_EQ(ComPortNumber, QStringLiteral("ttyACM0"));
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort")),
              QStringLiteral("ttyACM0"));
    listed.clear();
    ApplyStartupPort(QStringLiteral("ttyACM0"));
    EXPECT_EQ(ComPortNumber, QString()) << "no port at all";
    EXPECT_EQ(Profile::readString(ini, QStringLiteral("language"), QStringLiteral("comPort"),
                                  QStringLiteral("<none>")),
              QString());
    SetProgramFolder(QString());
}
