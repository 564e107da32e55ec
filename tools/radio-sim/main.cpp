// radio-sim: a simulated ZR-512 radio on a pseudo-terminal. Start it, then
// choose the printed path as the serial port of ZR_512H or ZR_512L (the port
// dialog accepts a typed path) and read or write as with a radio.
//
// What is written into it lives only in its memory until it ends, so Ctrl+C,
// SIGTERM, its terminal closing (SIGHUP) and its output's reader going away
// (SIGPIPE) all end it in order: its --dump written, its --link removed. What
// can be checked at start (the options, the --dump and --link paths) is
// checked before any radio is served.

#include "data/freqtext.h"
#include "data/state.h"
#include "link/codec.h"
#include "link/linkstate.h"
#include "link/sim/fullradio.h"
#include "link/sim/ptyradio.h"
#include "link/sim/radiosim.h"
#include "variants/variant.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

// The radio a signal stops; set only while it exists.
std::atomic<PtyRadio*> g_radio{nullptr};

void onSignal(int)
{
    if (PtyRadio* radio = g_radio.load())
        radio->requestStop();
}

struct StoppedBySignals {
    explicit StoppedBySignals(PtyRadio* radio)
    {
        g_radio = radio;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        // A hang-up or a broken pipe the tool was started to ignore (as
        // nohup starts it) stays ignored.
        for (const int s : {SIGHUP, SIGPIPE}) {
            struct sigaction was {};
            if (::sigaction(s, nullptr, &was) == 0 && was.sa_handler != SIG_IGN)
                std::signal(s, onSignal);
        }
    }
    ~StoppedBySignals() { g_radio = nullptr; }
    StoppedBySignals(const StoppedBySignals&) = delete;
    StoppedBySignals& operator=(const StoppedBySignals&) = delete;
};

int fail(const QString& text)
{
    std::fprintf(stderr, "radio-sim: %s\n", qPrintable(text));
    return 2;
}

// --link PATH takes a path that is free, or a symbolic link (such as one that
// a run which was killed left behind), which it replaces. Anything else there
// is the user's and stays as it is. Returns "" when PATH can be taken,
// otherwise what is there.
QString whatHolds(const QString& path)
{
    const QFileInfo at(path);
    if (at.isSymbolicLink() || !at.exists())
        return QString();
    if (at.isDir())
        return QStringLiteral("a folder");
    if (at.isFile())
        return QStringLiteral("a file");
    return QStringLiteral("a device or other special file");
}

// Why the memory could never be dumped to PATH at the end; "" when it can be
// tried. It follows what the dump's save does: a link to an existing file is
// written through, only a regular file is replaced, and the new file is made
// in the folder first. A dump that fails all the same at the end (the disk
// full, the folder gone meanwhile) says so then.
QString whyDumpCannotBeWritten(const QString& path)
{
    QFileInfo at(path);
    if (at.isSymLink() && at.exists())
        at = QFileInfo(at.canonicalFilePath());
    const QString folder = at.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return QStringLiteral("its folder %1 does not exist").arg(folder);
    if (!folderInfo.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (at.isDir())
        return QStringLiteral("it is a folder");
    if (at.exists() && !at.isFile())
        return QStringLiteral("it is a device, FIFO or other special file");
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("its folder %1 may not be written").arg(folder);
    if (at.exists() && ::access(QFile::encodeName(at.filePath()).constData(), W_OK) != 0)
        return QStringLiteral("the file there may not be written");
    return QString();
}

// Makes PATH a link to `target`, replacing only a symbolic link; fails when
// anything else has come to PATH since it was checked.
bool makeLink(const QString& target, const QString& path)
{
    if (QFileInfo(path).isSymbolicLink() && !QFile::remove(path))
        return false;
    return QFile::link(target, path);
}

// Removes PATH when it is still the link this run made to its terminal: a
// file or another link put there meanwhile is left alone.
void removeOwnLink(const QString& path, const QString& terminal)
{
    const QFileInfo at(path);
    if (at.isSymbolicLink() && at.symLinkTarget() == terminal)
        QFile::remove(path);
}

// Puts the radio data the tests use (all 512 channels, the VFO, every FM
// preset and roger-beep pattern) of the radio's band into the radio's memory,
// converted as the program of the radio's model would write it.
bool fillFullRadio(RadioSim& radio)
{
    SelectVariant(radio.model == VhfVariant().modelCode.toLatin1() ? VhfVariant() : UhfVariant());
    InitStartupDefaults();
    // The channels lie in the band the radio reports, when the model has it.
    RadioBand = radio.bandByte;
    RadioBandText = BandTextOf(radio.bandByte);
    ApplyRadioBand();
    FillFullData();
    if (!PutRecordsIntoRadio(radio))
        return false;

    // A factory and dealer information block such as a sold radio holds.
    QByteArray info(256, '\0');
    auto put = [&info](int offset, const QByteArray& text) { info.replace(offset, text.size(), text); };
    put(0x00, radio.model.left(6));
    info[0x07] = char(radio.bandByte);
    put(0x10, "001A");
    put(0x14, "0086");
    put(0x1C, QByteArray("\x01\x02\x01\x00", 4));
    put(0x20, "2026112000000042");
    put(0x30, "2026-11-20");
    put(0x40, "11-1-E-1");
    put(0x50, "2026-12-01");
    put(0x60, "DL-0815");
    put(0x70, "2026-11-25");
    put(0x80, "2026-11-28");
    put(0x90, "Li Wei");
    put(0xA0, "Display cable replaced.");
    radio.memory().replace(0x7A00, info.size(), info);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("radio-sim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A simulated ZR-512 radio on a pseudo-terminal. Prints the terminal's path;\n"
        "use it as the program's serial port. Ctrl+C, kill or closing its terminal\n"
        "ends it in order: its memory dumped (--dump), its link removed (--link).\n\n"
        "Faults (--fault, repeatable):\n")
        + RadioSim::faultHelp());
    p.addHelpOption();
    const QCommandLineOption model({QStringLiteral("m"), QStringLiteral("model")},
                                   QStringLiteral("Model text of the identify reply (default ZR512H)."),
                                   QStringLiteral("text"), QStringLiteral("ZR512H"));
    const QCommandLineOption band({QStringLiteral("b"), QStringLiteral("band")},
                                  QStringLiteral("Band byte of the identify reply (default 2)."),
                                  QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption version(QStringLiteral("radio-version"),
                                     QStringLiteral("Version text of the identify reply (default V100)."),
                                     QStringLiteral("text"), QStringLiteral("V100"));
    const QCommandLineOption password({QStringLiteral("p"), QStringLiteral("password")},
                                      QStringLiteral("Radio password, up to 4 characters (default none)."),
                                      QStringLiteral("text"));
    const QCommandLineOption load({QStringLiteral("l"), QStringLiteral("load")},
                                  QStringLiteral("Memory to start with (up to 32 KiB; default blank\n"
                                                 "0xFF). Not with --full."),
                                  QStringLiteral("file"));
    const QCommandLineOption full(QStringLiteral("full"),
                                  QStringLiteral("Start with a radio whose 512 channels, FM presets and\n"
                                                 "roger-beep patterns are all in use, with its\n"
                                                 "factory and dealer information filled in.\n"
                                                 "Not with --load."));
    const QCommandLineOption dump({QStringLiteral("d"), QStringLiteral("dump")},
                                  QStringLiteral("Write the memory to this file on exit (may be the\n"
                                                 "--load file). Its folder must exist and be\n"
                                                 "writable; this is checked at start."),
                                  QStringLiteral("file"));
    const QCommandLineOption paced(QStringLiteral("paced"),
                                   QStringLiteral("Answer at the pace of a 9600-baud line."));
    const QCommandLineOption byteWise(QStringLiteral("bytewise"),
                                      QStringLiteral("Send the replies a byte at a time, each when it\n"
                                                     "would have crossed a 9600-baud line (implies --paced)."));
    const QCommandLineOption latency(QStringLiteral("latency"),
                                     QStringLiteral("Extra wait before every reply."),
                                     QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption fault({QStringLiteral("f"), QStringLiteral("fault")},
                                   QStringLiteral("Inject a fault (see above)."), QStringLiteral("spec"));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Also make this symbolic link to the terminal. The\n"
                                                 "path must be free or a symbolic link: any link there\n"
                                                 "is replaced (what it points at is untouched). A\n"
                                                 "relative path is taken from the current folder."),
                                  QStringLiteral("path"));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Do not list the requests."));
    p.addOptions({model, band, version, password, load, full, dump, paced, byteWise, latency, fault, link, quiet});
    p.process(app);
    // Both give the radio's memory: together, neither would be what starts.
    if (p.isSet(full) && p.isSet(load))
        return fail(QStringLiteral("--full and --load both give the radio's memory; give one of them. "
                                   "No radio was started."));
    if (p.isSet(dump)) {
        const QString why = whyDumpCannotBeWritten(p.value(dump));
        if (!why.isEmpty())
            return fail(QStringLiteral("--dump %1: %2, so the memory could never be written there. "
                                       "No radio was started.")
                            .arg(p.value(dump), why));
    }
    const QString linkPath = p.value(link);
    if (p.isSet(link)) {
        const QString there = whatHolds(linkPath);
        if (!there.isEmpty())
            return fail(QStringLiteral("--link %1: %2 is there. --link needs a path that is free or a "
                                       "symbolic link; nothing was changed.")
                            .arg(linkPath, there));
    }

    RadioSim radio;
    radio.model = p.value(model).toLatin1();
    bool ok = false;
    radio.bandByte = p.value(band).toInt(&ok, 0);
    if (!ok || radio.bandByte < 0 || radio.bandByte > 255)
        return fail(QStringLiteral("--band needs a number 0..255"));
    radio.version = p.value(version).toLatin1();
    radio.latencyMs = p.value(latency).toInt(&ok);
    if (!ok || radio.latencyMs < 0)
        return fail(QStringLiteral("--latency needs a number of ms"));
    QString error;
    if (p.isSet(load) && !radio.loadMemory(p.value(load), &error))
        return fail(QStringLiteral("cannot load %1: %2").arg(p.value(load), error));
    if (p.isSet(full) && !fillFullRadio(radio))
        return fail(QStringLiteral("cannot convert the full radio data"));
    if (p.isSet(password))
        radio.setPassword(p.value(password).toLatin1());
    for (const QString& spec : p.values(fault)) {
        RadioSim::Fault f;
        if (!RadioSim::parseFault(spec, &f, &error))
            return fail(QStringLiteral("--fault %1: %2").arg(spec, error));
        radio.addFault(f);
    }

    PtyRadio pty(&radio);
    pty.byteWise = p.isSet(byteWise);
    pty.paced = p.isSet(paced) || pty.byteWise;
    if (!pty.open(&error))
        return fail(error);
    // From here on every way of ending the tool stops the radio and goes
    // through the end below, so a link once made is removed and the memory is
    // dumped; a stop asked for before the radio serves ends it at once.
    const StoppedBySignals stopper(&pty);
    if (p.isSet(link) && !makeLink(pty.path(), linkPath))
        return fail(QStringLiteral("--link %1: cannot make the link there; nothing was changed.").arg(linkPath));
    if (!p.isSet(quiet)) {
        pty.onRequest = [](const RadioSim::Seen& s) {
            auto outcome = [](const RadioSim::Seen& s) {
                return s.lost ? "  (lost on the way)" : s.answered ? "" : "  (no answer)";
            };
            if (s.address >= 0)
                std::fprintf(stderr, "%-9s %04X%s\n", qPrintable(RadioSim::requestName(s.request)),
                             unsigned(s.address), outcome(s));
            else
                std::fprintf(stderr, "%-9s%s\n", qPrintable(RadioSim::requestName(s.request)), outcome(s));
        };
    }
    std::printf("%s\n", qPrintable(pty.path()));
    std::fflush(stdout);
    pty.run();

    if (p.isSet(link))
        removeOwnLink(linkPath, pty.path());
    std::fprintf(stderr, "radio-sim: %d requests, %d block reads, %d block writes, %d stray writes\n",
                 radio.count(RadioSim::Request::Any), radio.count(RadioSim::Request::Read),
                 radio.count(RadioSim::Request::Write), int(radio.strayWrites().size()));
    for (int a : radio.strayWrites())
        std::fprintf(stderr, "radio-sim: write outside the image and test area at %04X\n", unsigned(a));
    if (p.isSet(dump) && !radio.dumpMemory(p.value(dump), &error))
        return fail(QStringLiteral("cannot write %1: %2").arg(p.value(dump), error));
    return 0;
}
