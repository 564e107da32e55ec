// The time of a full read and a full write of a radio with every channel,
// FM preset and roger-beep pattern in use, over a serial port (QSerialPort on
// a pseudo-terminal) against the simulated radio: once paced like a 9600-baud
// line, with the ratio to the time the bytes need on the wire, and once
// unpaced, which measures the program's own time per block.
//
// "radio late" is how much later than their time the simulated radio got its
// replies out: scheduling delays of the machine, which a busy machine adds to
// the paced figures. "reaction" is the mean time from a reply's going out to
// the next request's coming in: the program's own time per block with the
// delays of the terminal and of waking up (mean, and median). "ratio-late" is the ratio without
// the radio's lateness, as if the simulated radio had kept its time exactly.
//
//   bench_link_transfer [rounds]

#include "data/state.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/serialtransport.h"
#include "link/session.h"
#include "link/sim/fullradio.h"
#include "link/sim/ptyradio.h"
#include "link/sim/radiosim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Result {
    bool ok = false;
    double seconds = 0;
    double wireSeconds = 0;
    double radioLateSeconds = 0;
    double reactionSeconds = 0;
    double medianReactionMs = 0;
    int blocks = 0;
};

Result transfer(LinkSession& session, int op, bool paced)
{
    RadioSim radio;
    if (op == CommRead) {
        ClearRadioImage();
        WriteDataOk = true;
        SetCommData();
        radio.memory().replace(0, RadioImageSize,
                               QByteArray(reinterpret_cast<const char*>(RadioImage.data()), RadioImageSize));
    }
    PtyRadio pty(&radio);
    pty.paced = paced;
    QString error;
    if (!pty.open(&error)) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(error));
        return {};
    }
    ComPortNumber = pty.path();
    pty.start();

    Result r;
    QEventLoop loop;
    QObject::connect(&session, &LinkSession::finished, &loop,
                     [&](int, bool success) {
                         r.ok = success;
                         loop.quit();
                     });
    QElapsedTimer clock;
    clock.start();
    CommOperation = op;
    if (!session.StartSession())
        return {};
    ClearRadioImage();
    if (op == CommRead) {
        PrepareReadRanges(0);
    } else {
        WriteDataOk = true;
        SetCommData();
        PrepareWriteRanges();
    }
    session.BeginTransfer();
    loop.exec();
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    pty.stop();
    QObject::disconnect(&session, &LinkSession::finished, &loop, nullptr);
    r.wireSeconds = double(pty.bytesIn + pty.bytesOut) * pty.byteTimeUs / 1e6;
    r.radioLateSeconds = double(pty.lateNs) / 1e9;
    r.reactionSeconds = double(pty.reactionNs) / 1e9;
    std::vector<long long> reactions = pty.reactions;
    if (!reactions.empty()) {
        std::nth_element(reactions.begin(), reactions.begin() + reactions.size() / 2, reactions.end());
        r.medianReactionMs = double(reactions[reactions.size() / 2]) / 1e6;
    }
    r.blocks = radio.count(op == CommRead ? RadioSim::Request::Read : RadioSim::Request::Write);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 1;
    InitIncludeRanges();
    FillFullRadioData();
    BandIndex = 2;
    LinkSession session;
    SerialTransport serial;
    session.setTransport(&serial);

    std::printf("%-6s %-8s %7s %10s %10s %8s %12s %14s %12s %8s %11s\n", "", "line", "blocks", "time s", "wire s", "ratio",
                "ms/block", "radio late s", "reaction ms", "median", "ratio-late");
    for (bool paced : {true, false}) {
        for (int op : {int(CommRead), int(CommWrite)}) {
            for (int i = 0; i < rounds; ++i) {
                const Result r = transfer(session, op, paced);
                if (!r.ok) {
                    std::printf("%s failed\n", op == CommRead ? "read" : "write");
                    return 1;
                }
                std::printf("%-6s %-8s %7d %10.3f %10.3f %8.4f %12.4f %14.3f %12.4f %8.4f %11.4f\n", op == CommRead ? "read" : "write",
                            paced ? "9600" : "unpaced", r.blocks, r.seconds, r.wireSeconds,
                            paced ? r.seconds / r.wireSeconds : 0.0, 1000.0 * r.seconds / r.blocks,
                            r.radioLateSeconds, 1000.0 * r.reactionSeconds / r.blocks, r.medianReactionMs,
                            paced ? (r.seconds - r.radioLateSeconds) / r.wireSeconds : 0.0);
            }
        }
    }
    return 0;
}
