// The time of a full read and a full write of a radio with every channel,
// FM preset and roger-beep pattern in use, over a pseudo-terminal against the
// simulated radio, by two clients: the program (its session over QSerialPort)
// and a minimal client of a few lines that exchanges the same frames with
// blocking reads and nothing else. The difference between their ratios to
// wire time is the program's own share.
//
// Lines: "9600" paced like a 9600-baud line, each reply arriving whole when
// its last byte would have; "9600b" the same with the replies arriving a byte
// at a time as on a real line; "unpaced" as fast as the terminal goes, which
// measures the time per block spent outside the line.
//
// "radio late" is how much later than their time the simulated radio got its
// replies out: scheduling delays of the machine, which a busy machine adds to
// the paced figures. "reaction" is the mean time from a reply's going out to
// the next request's coming in: the client's own time per block with the
// delays of the terminal and of waking up (mean, and median). "ratio-late" is
// the ratio without the radio's lateness, as if the simulated radio had kept
// its time exactly; on the "9600b" line the lateness of single bytes overlaps,
// so it is left out there.
//
//   bench_link_transfer [rounds]

#include "data/state.h"
#include "link/codec.h"
#include "link/frame.h"
#include "link/image.h"
#include "link/ranges.h"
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

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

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

enum class Line { Paced, PacedBytewise, Unpaced };
enum class Client { Program, Minimal };

const char* lineName(Line line)
{
    switch (line) {
    case Line::Paced: return "9600";
    case Line::PacedBytewise: return "9600b";
    case Line::Unpaced: return "unpaced";
    }
    return "";
}

// The minimal client: one request, then a blocking wait for the whole reply.
class MinimalClient {
public:
    explicit MinimalClient(const QString& path) : m_fd(::open(qPrintable(path), O_RDWR | O_NOCTTY)) {}
    ~MinimalClient()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool exchange(const QByteArray& payload, int replyLength, QByteArray* reply = nullptr)
    {
        const QByteArray frame = BuildFrame(payload);
        if (m_fd < 0 || ::write(m_fd, frame.constData(), size_t(frame.size())) != frame.size())
            return false;
        QByteArray in;
        while (in.size() < replyLength) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return false;
            char buffer[64];
            const ssize_t got = ::read(m_fd, buffer, size_t(replyLength - in.size()));
            if (got <= 0)
                return false;
            in.append(buffer, int(got));
        }
        if (reply)
            *reply = in;
        return true;
    }
    // The same requests as the program, in the same order.
    bool run(int op)
    {
        constexpr int blockReplyLength = ImageBlockSize + Frame::BlockReplyOverhead;
        if (!exchange(ProgramPayload(), Frame::ProgramReplyLength)
            || !exchange(IdentifyPayload(), Frame::IdentifyReplyLength)
            || !exchange(ReadPayload(Frame::PasswordBlockAddress, ImageBlockSize), blockReplyLength))
            return false;
        const bool read = op == CommRead;
        const auto next = [read](qint32 a) {
            return read ? NextReadBlock(a, LastImageBlock, false) : NextWriteBlock(a, LastImageBlock, false);
        };
        QByteArray reply;
        for (qint32 a = next(-ImageBlockSize); a != TransferComplete; a = next(a)) {
            if (read) {
                BlockReply b;
                if (!exchange(ReadPayload(a, ImageBlockSize), blockReplyLength, &reply)
                    || !ParseBlockReply(reply, &b) || !StoreReceivedBlock(a, b.data))
                    return false;
            } else if (!exchange(WritePayload(a, BlockAt(a)), Frame::AckReplyLength)) {
                return false;
            }
        }
        return exchange(EndPayload(), Frame::AckReplyLength);
    }

private:
    int m_fd;
};

// What the commands do before the first request: the image and the plan.
void prepareTransfer(int op)
{
    ClearRadioImage();
    if (op == CommRead) {
        PrepareReadRanges(0);
    } else {
        WriteDataOk = true;
        SetCommData();
        PrepareWriteRanges();
    }
}

Result transfer(LinkSession& session, int op, Line line, Client client)
{
    RadioSim radio;
    if (op == CommRead && !PutRecordsIntoRadio(radio))
        return {};
    PtyRadio pty(&radio);
    pty.paced = line != Line::Unpaced;
    pty.byteWise = line == Line::PacedBytewise;
    QString error;
    if (!pty.open(&error)) {
        std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n", qPrintable(error));
        return {};
    }
    ComPortNumber = pty.path();
    pty.start();

    Result r;
    QElapsedTimer clock;
    clock.start();
    if (client == Client::Minimal) {
        prepareTransfer(op);
        r.ok = MinimalClient(pty.path()).run(op);
    } else {
        QEventLoop loop;
        QObject::connect(&session, &LinkSession::finished, &loop, [&](int, bool success) {
            r.ok = success;
            loop.quit();
        });
        CommOperation = op;
        if (!session.StartSession())
            return {};
        prepareTransfer(op);
        session.BeginTransfer();
        loop.exec();
        QObject::disconnect(&session, &LinkSession::finished, &loop, nullptr);
    }
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    pty.stop();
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
    FillFullData();
    BandIndex = 2;
    LinkSession session;
    SerialTransport serial;
    session.setTransport(&serial);

    std::printf("%-6s %-8s %-8s %7s %10s %10s %8s %12s %14s %12s %8s %11s\n", "", "client", "line", "blocks",
                "time s", "wire s", "ratio", "ms/block", "radio late s", "reaction ms", "median", "ratio-late");
    for (Line line : {Line::Paced, Line::PacedBytewise, Line::Unpaced}) {
        const bool paced = line != Line::Unpaced;
        for (int op : {int(CommRead), int(CommWrite)}) {
            for (Client client : {Client::Program, Client::Minimal}) {
                for (int i = 0; i < rounds; ++i) {
                    const Result r = transfer(session, op, line, client);
                    const char* opName = op == CommRead ? "read" : "write";
                    const char* clientName = client == Client::Program ? "program" : "minimal";
                    if (!r.ok) {
                        std::printf("%s by the %s client failed\n", opName, clientName);
                        return 1;
                    }
                    std::printf("%-6s %-8s %-8s %7d %10.3f %10.3f %8.4f %12.4f %14.3f %12.4f %8.4f %11.4f\n", opName,
                                clientName, lineName(line), r.blocks, r.seconds, r.wireSeconds,
                                paced ? r.seconds / r.wireSeconds : 0.0, 1000.0 * r.seconds / r.blocks,
                                r.radioLateSeconds, 1000.0 * r.reactionSeconds / r.blocks, r.medianReactionMs,
                                line == Line::Paced ? (r.seconds - r.radioLateSeconds) / r.wireSeconds : 0.0);
                    std::fflush(stdout);
                }
            }
        }
    }
    return 0;
}
