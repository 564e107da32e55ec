// End to end: the session over a real serial port (QSerialPort on a
// pseudo-terminal) against the simulated radio served on the terminal.
#include "sessionfixture.h"

#include "link/serialtransport.h"
#include "data/defaults.h"
#include "link/sim/ptyradio.h"
#include "support/fileenv.h"
#include "support/pty.h"
#include "support/radiosimtool.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Req = RadioSim::Request;

}  // namespace

class PtyEndToEnd : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The reply time-out stays the fixture's generous one: a thread of
        // the radio or of the program that a busy machine holds up must not
        // turn an answer on its way into a lost one. Every fault that is
        // meant to cost a time-out still costs one.
        session.setTransport(&serial);
    }
    void TearDown() override
    {
        pty.stop();
        ComPortNumber.clear();
    }
    // Serves the radio on a fresh terminal; the port is the terminal's path.
    void serve()
    {
        QString error;
        ASSERT_TRUE(pty.open(&error)) << error.toStdString();
        ComPortNumber = pty.path();
        pty.start();
    }
    // Serves `r` on a fresh terminal and makes `name` a link to it, in place
    // of any link there: a port name that can be given to another device.
    static std::unique_ptr<PtyRadio> serveAt(RadioSim& r, const QString& name)
    {
        auto line = std::make_unique<PtyRadio>(&r);
        QString error;
        if (!line->open(&error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        QFile::remove(name);
        if (!QFile::link(line->path(), name)) {
            ADD_FAILURE() << "cannot link " << name.toStdString();
            return nullptr;
        }
        line->start();
        return line;
    }
    // The port's line goes away: the terminal is gone, and the port closes.
    void pullCable(std::unique_ptr<PtyRadio>& line)
    {
        line.reset();
        EXPECT_TRUE(WaitUntil([this] { return !serial.isOpen(); }));
    }
    SerialTransport serial;
    PtyRadio pty{&radio};
};

TEST_F(PtyEndToEnd, FullWriteThenFullReadOfARadio)
{
    radio.setPassword("77");
    EnteredPassWord = QStringLiteral("77");
    session.setReplyTimeout(2000);
    serve();
    FillFullData();
    const ChannelTableArray sent = ChannelTable;
    ASSERT_TRUE(run(CommWrite));
    EXPECT_EQ(Script().texts(), QStringList{text(2005)});

    ChannelTable.fill(ChannelRecord{});
    RadioData.ChannelCount = 0;
    ui = ScriptedSessionUi();
    Script().clear();
    ASSERT_TRUE(run(CommRead));
    EXPECT_EQ(Script().texts(), QStringList{text(2004)});
    pty.stop();

    // The radio's memory holds the image on every block written, and its
    // blank elsewhere.
    const QList<int> writes = radio.addresses(Req::Write);
    for (int a = 0; a < RadioImageSize; a += 16) {
        const QByteArray img = writes.contains(a)
            ? QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)
            : QByteArray(16, char(0xFF));
        ASSERT_EQ(radio.memory().mid(a, 16), img) << a;
    }
    EXPECT_EQ(radio.count(Req::Write), 1082);
    EXPECT_EQ(radio.count(Req::Read), 1082);
    EXPECT_TRUE(radio.strayWrites().isEmpty());
    // And the read gave the records back.
    ASSERT_EQ(RadioData.ChannelCount, 513);
    for (int i = 0; i < 513; ++i)
        ASSERT_EQ(ChannelTable[size_t(i)].RxFreq, sent[size_t(i)].RxFreq) << i;
    EXPECT_EQ(ChannelTable[511].ChannelName, sent[511].ChannelName);
}

TEST_F(PtyEndToEnd, FaultyRadio)
{
    useFaults({"drop:read:100", "corrupt:read:200", "split:read:10:50:2", "wrongaddr:read:300",
               "long:read:400", "drop:write:50:2", "corrupt:write:60", "noend"});
    // The split reply's second piece, 50 ms after the first, is on time.
    ASSERT_GE(session.replyTimeout(), 1000);
    serve();
    FillFullData();
    ASSERT_TRUE(run(CommWrite));
    ui = ScriptedSessionUi();
    ASSERT_TRUE(run(CommRead));
    pty.stop();
    EXPECT_EQ(Script().texts(), (QStringList{text(2005), text(2004)}));
    // The image read back is the radio's memory on every block read, and
    // the radio holds what was written.
    const QList<int> reads = radio.addresses(Req::Read);
    const QList<int> writes = radio.addresses(Req::Write);
    for (int a = 0; a < RadioImageSize; a += 16) {
        const QByteArray mem = radio.memory().mid(a, 16);
        ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(RadioImage.data()) + a, 16),
                  reads.contains(a) ? mem : QByteArray(16, '\0'))
            << a;
        ASSERT_EQ(mem, writes.contains(a) ? QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)
                                          : QByteArray(16, char(0xFF)))
            << a;
    }
    EXPECT_TRUE(radio.strayWrites().isEmpty());
}

TEST_F(PtyEndToEnd, EmbeddedMessageRead)
{
    for (int i = 0; i < 256; ++i)
        radio.memory()[0x7A00 + i] = char(0x20 + i % 90);
    serve();
    ASSERT_TRUE(run(CommEmbeddedRead));
    pty.stop();
    EXPECT_EQ(EmbeddedMessageBytes(), radio.memory().mid(0x7A00, 256));
    EXPECT_EQ(ui.viewerShown, 1);
}

TEST_F(PtyEndToEnd, APortThatCannotBeOpened)
{
    ComPortNumber = QStringLiteral("/dev/zr512-no-such-port");
    CommOperation = CommRead;
    EXPECT_FALSE(session.StartSession());
    EXPECT_EQ(Script().texts(), QStringList{text(2002)});
    // The message says how to get access to serial ports on Linux.
    EXPECT_TRUE(text(2002).contains(QStringLiteral("dialout")));
    LangFilePath = QStringLiteral("/language/chinese.ini");
    EXPECT_TRUE(text(2002).contains(QStringLiteral("dialout")));
    ComPortNumber.clear();
    EXPECT_FALSE(session.StartSession());
}

// The radio-sim tool as a user runs it: it prints its terminal, answers the
// program there and dumps its memory when it is ended.
TEST_F(PtyEndToEnd, RadioSimTool)
{
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("radio.bin"));
    QProcess tool;
    ComPortNumber = StartRadioSimTool(
        tool, {QStringLiteral("--quiet"), QStringLiteral("--password"), QStringLiteral("12"),
               QStringLiteral("--band"), QStringLiteral("2"), QStringLiteral("--fault"),
               QStringLiteral("drop:write:5"), QStringLiteral("--fault"), QStringLiteral("lose:write:9"),
               QStringLiteral("--dump"), dump});
    ASSERT_FALSE(ComPortNumber.isEmpty());

    EnteredPassWord = QStringLiteral("12");
    FillFullData();
    ASSERT_TRUE(run(CommWrite));
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(5000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(tool.readAllStandardError()).contains(QStringLiteral("0 stray writes")));

    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray memory = f.readAll();
    ASSERT_EQ(memory.size(), 0x8000);
    EXPECT_EQ(memory.mid(0x7A18, 4), QByteArray("12\xFF\xFF"));
    // The first blocks include the one whose request was lost once.
    EXPECT_EQ(memory.left(0x80), QByteArray(reinterpret_cast<const char*>(written.data()), 0x80));
    EXPECT_EQ(memory.mid(0x5B00, 256), QByteArray(reinterpret_cast<const char*>(written.data()) + 0x5B00, 256));
}

// The tool's full radio holds the full radio data of the band it reports:
// the program reads back what it would fill in for that band.
TEST_F(PtyEndToEnd, RadioSimToolFullRadioIsOfItsBand)
{
    QProcess tool;
    ComPortNumber = StartRadioSimTool(
        tool, {QStringLiteral("--quiet"), QStringLiteral("--full"), QStringLiteral("--band"), QStringLiteral("3")});
    ASSERT_FALSE(ComPortNumber.isEmpty());
    ASSERT_NE(BandIndex, 3);

    ChannelTable.fill(ChannelRecord{});
    const bool ok = run(CommRead);
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(5000));
    ASSERT_TRUE(ok);
    ASSERT_EQ(BandIndex, 3);
    const ChannelTableArray read = ChannelTable;
    FillFullData();
    for (int i = 0; i < 513; ++i)
        ASSERT_EQ(read[size_t(i)].RxFreq, ChannelTable[size_t(i)].RxFreq) << i;
}

// --link gives the simulated radio a fixed path: the port is set once to the
// link, and each new start of the tool is read through it; the link goes
// when the tool ends.
TEST_F(PtyEndToEnd, RadioSimToolLinkIsAFixedPathForEveryStart)
{
    // No reply may be lost here: a tool that a busy machine holds up waits
    // for the program, not the program's time-out.
    session.setReplyTimeout(LongWaitMs / 3);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("zr-radio"));
    ComPortNumber = link;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QProcess tool;
        const QString terminal = StartRadioSimTool(
            tool, {QStringLiteral("--quiet"), QStringLiteral("--full"), QStringLiteral("--link"), link});
        ASSERT_FALSE(terminal.isEmpty());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), terminal);
        ChannelTable.fill(ChannelRecord{});
        const bool ok = run(CommRead);
        tool.terminate();
        ASSERT_TRUE(tool.waitForFinished(LongWaitMs));
        EXPECT_TRUE(ok) << Script().texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(RadioData.ChannelCount, ChannelTableSize);
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link goes with the tool";
    }
}

// A link left at PATH (by a run that was killed) is replaced, and the file
// it pointed at is untouched. What the user puts in place of the tool's link
// while the tool runs, a file or another link, survives the tool's end.
TEST_F(PtyEndToEnd, RadioSimToolLinkReplacesOnlyALinkAndRemovesOnlyItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zr-radio"));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    ASSERT_TRUE(WriteFileBytes(target, "kept"));
    const struct {
        const char* what;
        std::function<bool()> putInPlace;
        std::function<bool()> survived;
    } cases[] = {
        {"a file", [&] { return WriteFileBytes(path, "mine"); }, [&] { return FileBytes(path) == "mine"; }},
        {"another link", [&] { return QFile::link(target, path); },
         [&] { return QFileInfo(path).symLinkTarget() == target; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QFile::link(target, path));  // the stale link
        QProcess tool;
        const QString terminal =
            StartRadioSimTool(tool, {QStringLiteral("--quiet"), QStringLiteral("--link"), path});
        ASSERT_FALSE(terminal.isEmpty()) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), terminal);
        EXPECT_EQ(FileBytes(target), "kept");
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(c.putInPlace());
        tool.terminate();
        ASSERT_TRUE(tool.waitForFinished(LongWaitMs));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0);
        EXPECT_TRUE(c.survived());
        EXPECT_EQ(FileBytes(target), "kept");
        ASSERT_TRUE(QFile::remove(path));
    }
}

// However the tool is ended, it ends in order: what was written into it is
// in its dump, the same for every way, and its link is gone. It starts from
// the file it dumps to (an existing file, the same as --load, is taken).
// Closing its terminal is the tool's own terminal hanging up under it; with
// its output's reader gone, writing its summary must not cost the dump.
TEST_F(PtyEndToEnd, RadioSimToolEndsInOrderHoweverItIsEnded)
{
    session.setReplyTimeout(LongWaitMs / 3);
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("zr-radio"));
    const QString memory = dir.filePath(QStringLiteral("memory.bin"));
    const QByteArray blank(0x8000, char(0xFF));
    Pty terminal;
    ASSERT_FALSE(terminal.path().isEmpty());
    const QByteArray terminalName = QFile::encodeName(terminal.path());
    int output[2] = {-1, -1};
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    auto sendTo = [](int signal) {
        return [signal](QProcess& tool) { EXPECT_TRUE(SignalRadioSimTool(tool, signal)); };
    };
    const struct {
        const char* what;
        std::function<void()> inChild;
        std::function<void(QProcess&)> end;
    } cases[] = {
        {"Ctrl+C", {}, sendTo(SIGINT)},
        {"SIGTERM", {}, sendTo(SIGTERM)},
        {"SIGHUP", {}, sendTo(SIGHUP)},
        {"its terminal closed",
         // A session of its own, whose controlling terminal is `terminal`.
         [&terminalName] {
             ::setsid();
             const int fd = ::open(terminalName.constData(), O_RDWR);
             ::dup2(fd, STDIN_FILENO);
             ::dup2(fd, STDERR_FILENO);
         },
         [&terminal](QProcess&) { terminal.close(); }},
        {"Ctrl+C, its output's reader gone", [&output] { ::dup2(output[1], STDERR_FILENO); },
         [&output, sendTo](QProcess& tool) {
             ::close(output[0]);
             ::close(output[1]);
             sendTo(SIGINT)(tool);
         }},
    };
    FillFullData();
    QByteArray first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileBytes(memory, blank));
        QProcess tool;
        ComPortNumber = link;
        ASSERT_FALSE(StartRadioSimTool(tool,
                                       {QStringLiteral("--quiet"), QStringLiteral("--load"), memory,
                                        QStringLiteral("--dump"), memory, QStringLiteral("--link"), link},
                                       c.inChild)
                         .isEmpty());
        ASSERT_TRUE(run(CommWrite)) << Script().texts().join(QLatin1Char('\n')).toStdString();
        c.end(tool);
        ASSERT_TRUE(tool.waitForFinished(LongWaitMs));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0);
        if (!c.inChild) {  // its output is still the test's to read
            EXPECT_TRUE(QString::fromLocal8Bit(tool.readAllStandardError()).contains(QStringLiteral("0 stray writes")));
        }
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link goes with the tool";
        const QByteArray dump = FileBytes(memory);
        ASSERT_EQ(dump.size(), blank.size());
        EXPECT_EQ(dump.left(0x80), QByteArray(reinterpret_cast<const char*>(written.data()), 0x80));
        if (first.isEmpty())
            first = dump;
        EXPECT_EQ(dump, first) << "dumped as Ctrl+C dumps it";
    }
}

// Started to ignore hang-ups (as nohup starts it), the tool goes on serving
// when its terminal hangs up, and still ends in order.
TEST_F(PtyEndToEnd, RadioSimToolStartedIgnoringHangUpsGoesOnServing)
{
    session.setReplyTimeout(LongWaitMs / 3);
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("memory.bin"));
    QProcess tool;
    ComPortNumber = StartRadioSimTool(tool, {QStringLiteral("--quiet"), QStringLiteral("--full"),
                                             QStringLiteral("--dump"), dump},
                                      [] { ::signal(SIGHUP, SIG_IGN); });
    ASSERT_FALSE(ComPortNumber.isEmpty());
    ASSERT_TRUE(SignalRadioSimTool(tool, SIGHUP));
    ChannelTable.fill(ChannelRecord{});
    EXPECT_TRUE(run(CommRead)) << Script().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(RadioData.ChannelCount, ChannelTableSize);
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(LongWaitMs));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_EQ(FileBytes(dump).size(), 0x8000);
}

namespace {

// A start the tool refuses: what the case puts in place first, the tool's
// arguments besides --link, the --link path, what its error must name, and
// that the case's paths are as they were.
struct RefusedStart {
    const char* what;
    std::function<bool()> make;
    QStringList arguments;
    QString link;
    QStringList named;
    std::function<bool()> unchanged;
};

// Each start is refused before any radio is served: a non-zero exit, an
// error naming what is refused, no terminal printed, no link made and
// nothing at the case's paths changed.
void ExpectRefusedAtStart(const std::vector<RefusedStart>& cases)
{
    for (const RefusedStart& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        QProcess tool;
        const QString served = StartRadioSimTool(tool, c.arguments + QStringList{QStringLiteral("--link"), c.link});
        EXPECT_TRUE(served.isEmpty()) << "a radio was served on " << served.toStdString();
        if (!served.isEmpty())
            tool.kill();
        ASSERT_TRUE(tool.state() == QProcess::NotRunning || tool.waitForFinished(LongWaitMs));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(tool.exitCode(), 0);
        EXPECT_TRUE(tool.readAllStandardOutput().isEmpty()) << "no terminal is printed";
        const QString error = QString::fromLocal8Bit(tool.readAllStandardError());
        for (const QString& name : c.named)
            EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_TRUE(c.unchanged());
        EXPECT_FALSE(QFileInfo(c.link).isSymLink()) << "no link is made";
    }
}

}  // namespace

// --full and --load both give the memory, and a --dump path that could never
// be written would lose what the radio is given: both are refused at start.
TEST(RadioSimToolStart, RefusesWhatItCouldNeverDo)
{
    QTemporaryDir dir;
    auto at = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    const QString link = at("zr-radio");
    const QString missing = at("missing");
    const QString notes = at("notes.txt");
    const QString folder = at("folder");
    const QString fifo = at("fifo");
    ExpectRefusedAtStart({
        {"--full with --load", [&] { return WriteFileBytes(at("memory.bin"), "loaded"); },
         {QStringLiteral("--full"), QStringLiteral("--load"), at("memory.bin")}, link,
         {QStringLiteral("--full"), QStringLiteral("--load")},
         [&] { return FileBytes(at("memory.bin")) == "loaded"; }},
        {"--dump in a folder that does not exist", [] { return true; },
         {QStringLiteral("--dump"), missing + QStringLiteral("/memory.bin")}, link,
         {missing + QStringLiteral("/memory.bin")}, [&] { return !QFileInfo::exists(missing); }},
        {"--dump below a file", [&] { return WriteFileBytes(notes, "precious\n"); },
         {QStringLiteral("--dump"), notes + QStringLiteral("/memory.bin")}, link,
         {notes + QStringLiteral("/memory.bin")}, [&] { return FileBytes(notes) == "precious\n"; }},
        {"--dump a folder",
         [&] { return QDir().mkdir(folder) && WriteFileBytes(folder + QStringLiteral("/inside"), "kept"); },
         {QStringLiteral("--dump"), folder}, link, {folder},
         [&] { return QFileInfo(folder).isDir() && FileBytes(folder + QStringLiteral("/inside")) == "kept"; }},
        {"--dump a FIFO", [&] { return MakeFifo(fifo); }, {QStringLiteral("--dump"), fifo}, link, {fifo},
         [&] { return OccupantStays(fifo, Occupant::Fifo); }},
    });
}

// --link takes only a path that is free or a symbolic link: anything else
// there is the user's, is named in the error, and stays as it was.
TEST(RadioSimToolStart, LinkNeverTakesAUsersFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    const QStringList full{QStringLiteral("--full")};
    ExpectRefusedAtStart({
        {"a file", [&] { return WriteFileBytes(file, "precious\n"); }, full, file, {file},
         [&] { return FileBytes(file) == "precious\n"; }},
        {"a folder",
         [&] { return QDir().mkdir(folder) && WriteFileBytes(folder + QStringLiteral("/inside"), "kept"); }, full,
         folder, {folder},
         [&] { return QFileInfo(folder).isDir() && FileBytes(folder + QStringLiteral("/inside")) == "kept"; }},
        {"a FIFO", [&] { return MakeFifo(fifo); }, full, fifo, {fifo},
         [&] { return OccupantStays(fifo, Occupant::Fifo); }},
    });
}

// A folder or a file the user may not write takes no dump either.
TEST(RadioSimToolStart, UnprivilegedRefusesADumpItMayNotWrite)
{
    UnprivilegedScratch scratch;
    ZR_NEED_UNPRIVILEGED(scratch);
    const QString link = scratch.filePath(QStringLiteral("zr-radio"));
    const QString readOnly = scratch.filePath(QStringLiteral("read-only"));
    const QString file = scratch.filePath(QStringLiteral("memory.bin"));
    ExpectRefusedAtStart({
        {"--dump in a read-only folder", [&] { return QDir().mkdir(readOnly) && SetMode(readOnly, 0555); },
         {QStringLiteral("--dump"), readOnly + QStringLiteral("/memory.bin")}, link,
         {readOnly + QStringLiteral("/memory.bin")}, [&] { return FolderEntries(readOnly).isEmpty(); }},
        {"--dump a read-only file", [&] { return WriteFileBytes(file, "kept") && SetMode(file, 0444); },
         {QStringLiteral("--dump"), file}, link, {file}, [&] { return FileBytes(file) == "kept"; }},
    });
}

// Paced a byte at a time, a reply crosses the terminal as it would a
// 9600-baud line: byte after byte, about 1 ms apart, after the request has
// crossed.
TEST_F(PtyEndToEnd, BytewiseRadioSendsItsRepliesAtTheLinesPace)
{
    pty.paced = true;
    pty.byteWise = true;
    serve();
    const int fd = ::open(qPrintable(pty.path()), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    const QByteArray request = BuildFrame(ProgramPayload());
    // A reader that wakes up late takes several bytes at once, so a busy
    // machine may need a few tries to see the pieces.
    int mostReads = 0;
    for (int attempt = 0; attempt < 5 && mostReads < 2; ++attempt) {
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(::write(fd, request.constData(), size_t(request.size())), request.size());
        QByteArray reply;
        int reads = 0;
        while (reply.size() < 9 && clock.elapsed() < 2000) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buffer[64];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            reply.append(buffer, int(got));
            ++reads;
        }
        EXPECT_TRUE(CheckReplyFrame(reply, 9));
        // 13 request bytes and 9 reply bytes cross the line: about 23 ms.
        EXPECT_GE(clock.nsecsElapsed(), 21'000'000);
        mostReads = std::max(mostReads, reads);
    }
    ::close(fd);
    EXPECT_GE(mostReads, 2);
}

// Over a 9600-baud line the radio's replies arrive a byte at a time. A late
// reply, or an answer to an earlier copy of a resent request, then arrives
// while a block write is outstanding; none of its bytes may acknowledge that
// write. The radio also loses one later write request: the write must put
// every planned block into the radio, or fail.
TEST_F(PtyEndToEnd, LateRepliesNeverAcknowledgeAWrite)
{
    const struct {
        const char* what;
        QStringList faults;
    } cases[] = {
        {"password block answered late, block 0x0010 lost", {"delay:password:1:1:1200", "lose:write:2"}},
        {"a write acknowledged late, a later write lost", {"delay:write:3:1:1200", "lose:write:6"}},
    };
    // Late: past the time-out, so the request is sent again.
    ASSERT_LT(session.replyTimeout(), 1200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useFaults(c.faults);
        radio.memory().fill(char(0xFF));
        PtyRadio line(&radio);
        line.paced = true;
        line.byteWise = true;
        QString error;
        ASSERT_TRUE(line.open(&error)) << error.toStdString();
        ComPortNumber = line.path();
        line.start();
        Script().clear();
        ui = ScriptedSessionUi();
        // A small data set keeps the paced write short.
        InitDefaultData();
        const bool ok = run(CommWrite);
        // Let what is still on the line arrive before the radio stops.
        ModalMessages::spin(500);
        line.stop();
        EXPECT_EQ(Script().texts(), QStringList{text(ok ? 2005 : 2007)});
        // The program recovers by sending the request again.
        EXPECT_TRUE(ok);
        if (!ok)
            continue;
        // Every planned block holds the image, every other block is blank.
        QList<int> planned;
        for (qint32 a = NextWriteBlock(-16, LastImageBlock, false); a != TransferComplete;
             a = NextWriteBlock(a, LastImageBlock, false))
            planned.append(a);
        ASSERT_GT(planned.size(), 6);
        for (int a = 0; a < RadioImageSize; a += 16) {
            const QByteArray want = planned.contains(a)
                ? QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)
                : QByteArray(16, char(0xFF));
            ASSERT_EQ(radio.memory().mid(a, 16), want) << "block " << QString::number(a, 16).toStdString();
        }
    }
}

// The radio's port goes away in the middle of a read (a USB adapter pulled
// out), and by the time the program would send again its name stands for
// another live terminal (an adapter plugged in again, a terminal number given
// to another program): the read ends on the port message and the failure,
// without the question for a silent radio, the port is closed, and that
// terminal, which went through no handshake, is sent nothing.
TEST_F(PtyEndToEnd, APortThatVanishesMidReadIsNotOpenedAgainUnderItsName)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ttyRadio"));
    auto vanishing = serveAt(radio, name);
    ASSERT_TRUE(vanishing);
    ComPortNumber = name;
    ASSERT_TRUE(start(CommRead));
    ASSERT_TRUE(WaitUntil([this] { return radio.count(Req::Read) >= 20; }));

    RadioSim other;
    vanishing.reset();  // the terminal is gone ...
    auto otherLine = serveAt(other, name);  // ... and its name is another's
    ASSERT_TRUE(otherLine);
    EXPECT_TRUE(waitEnd());
    EXPECT_FALSE(ui.success);
    EXPECT_EQ(Script().texts(), (QStringList{text(2002), text(2006)}));
    EXPECT_FALSE(serial.isOpen());
    otherLine->stop();
    EXPECT_EQ(other.count(Req::Any), 0);
}

// The line goes away while the Read or Write question is open, and is back
// under the same name by OK (a cable put back, an adapter found again): no
// exchange had begun, so the transfer opens the port anew and goes through
// with the radio now at that name, which holds the same data.
TEST_F(PtyEndToEnd, ALineLostWhileTheCommandAsksIsOpenedAgainForTheTransfer)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ttyRadio"));
    ComPortNumber = name;
    for (const int op : {CommRead, CommWrite}) {
        SCOPED_TRACE(op == CommRead ? "read" : "write");
        Script().clear();
        ui = ScriptedSessionUi();
        radio.clearLog();
        if (op == CommRead) {
            loadFullRadio();
        } else {
            radio.memory().fill(char(0xFF));
            FillFullData();
        }
        RadioSim first;
        first.bandByte = radio.bandByte;
        first.memory() = radio.memory();
        auto firstLine = serveAt(first, name);
        ASSERT_TRUE(firstLine);
        std::unique_ptr<PtyRadio> secondLine;
        whileConfirming = [&] {
            ASSERT_TRUE(serial.isOpen());
            pullCable(firstLine);
            secondLine = serveAt(radio, name);
        };
        const bool started = start(op);
        whileConfirming = nullptr;
        ASSERT_TRUE(started);
        ASSERT_TRUE(secondLine);
        EXPECT_TRUE(waitEnd());
        secondLine->stop();
        EXPECT_TRUE(ui.success) << Script().texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Script().texts(), QStringList{text(op == CommRead ? 2004 : 2005)});
        EXPECT_EQ(first.count(Req::Any), 0);
        // The transfer was the second radio's, block for block.
        const QList<int> moved = radio.addresses(op == CommRead ? Req::Read : Req::Write);
        ASSERT_FALSE(moved.isEmpty());
        for (int a = 0; a < RadioImageSize; a += 16) {
            const QByteArray mem = radio.memory().mid(a, 16);
            if (op == CommRead) {
                ASSERT_EQ(QByteArray(reinterpret_cast<const char*>(RadioImage.data()) + a, 16),
                          moved.contains(a) ? mem : QByteArray(16, '\0'))
                    << a;
            } else {
                ASSERT_EQ(mem, moved.contains(a)
                                   ? QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)
                                   : QByteArray(16, char(0xFF)))
                    << a;
            }
        }
        if (op == CommRead) {
            EXPECT_EQ(RadioData.ChannelCount, ChannelTableSize);
        }
    }
}

// The line goes away while the password question is open, and the cable is
// back by OK: the handshake starts again on the port opened anew, and the
// read goes through.
TEST_F(PtyEndToEnd, ALineLostDuringThePasswordQuestionIsOpenedAgainForTheNewHandshake)
{
    radio.setPassword("77");
    EnteredPassWord.clear();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ttyRadio"));
    auto first = serveAt(radio, name);
    ASSERT_TRUE(first);
    ComPortNumber = name;

    std::unique_ptr<PtyRadio> second;
    ui.typed = {QStringLiteral("77")};
    ui.whilePasswordOpen = [&] {
        pullCable(first);  // the cable pulled ...
        radio.clearLog();
        second = serveAt(radio, name);  // ... and plugged in again
    };
    EXPECT_TRUE(run(CommRead)) << Script().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui.passwordAsks, 1);
    EXPECT_GE(radio.count(Req::Program), 1) << "the handshake starts again";
    EXPECT_GT(radio.count(Req::Read), 0);
    ASSERT_TRUE(second);
    second->stop();
}

// The other end of the line hangs up while the port waits (a USB adapter
// pulled out between two requests): the port is closed on the read error that
// finds the line hung up, with nothing written to it. A port that waited for
// its next write to fail would stay open here.
TEST_F(PtyEndToEnd, AHungUpLineClosesThePortBeforeAnyWrite)
{
    Pty line;
    ASSERT_FALSE(line.path().isEmpty());
    ComPortNumber = line.path();
    ASSERT_TRUE(serial.open()) << serial.errorString().toStdString();
    ASSERT_TRUE(serial.isOpen());
    line.close();  // the other end is gone; the terminal's path stays while the port holds it
    EXPECT_TRUE(WaitUntil([this] { return !serial.isOpen(); }));
    EXPECT_FALSE(serial.errorString().isEmpty());
}
