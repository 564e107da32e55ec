/*
 * Serves a RadioSim over a pseudo-terminal, so the program's serial code can reach the simulated
 * radio through a terminal device at m_path. open() prepares the terminal pair and a wake-up pipe;
 * start() runs run() on its own thread until requestStop() or stop() writes to that pipe. run()
 * passes each batch of received bytes to the simulator, queues every reply chunk by the time it
 * falls due (optionally paced to the line's byte time) and writes the chunks that are due, keeping
 * byte counts and timing totals.
 */
#include "link/sim/ptyradio.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Always leaves the descriptor at -1, so closing it again, as the destructor does after a failed
// open, does nothing.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

PtyRadio::PtyRadio(RadioSim* radio) : m_radio(radio) {}

PtyRadio::~PtyRadio()
{
    stop();
    closeFd(m_slave);
    closeFd(m_master);
    closeFd(m_wake[0]);
    closeFd(m_wake[1]);
}

// On any failed step the error text is set when asked for, the master and terminal are closed and
// false is returned; the pipe is created last, so a failure never leaves it open.
bool PtyRadio::open(QString* error)
{
    auto fail = [&](const char* what) {
        if (error)
            *error = systemError(what);
        closeFd(m_master);
        closeFd(m_slave);
        return false;
    };
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return fail("grantpt/unlockpt");
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return fail("ptsname");
    m_path = QString::fromLocal8Bit(name);
    // Keep the terminal open ourselves: when the program closes its port
    // between operations the terminal then stays usable, and it starts raw
    // (no echo, no line editing) whoever opens it.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return fail("open terminal");
    termios tio {};
    if (::tcgetattr(m_slave, &tio) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    if (::tcsetattr(m_slave, TCSANOW, &tio) != 0)
        return fail("tcsetattr");
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // run() polls this pipe beside the master, and the master is non-blocking because run() reads
    // it until read() returns nothing; the pipe's read end is non-blocking too, for its final
    // drain.
    if (::pipe(m_wake) != 0)
        return fail("pipe");
    ::fcntl(m_wake[0], F_SETFL, ::fcntl(m_wake[0], F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyRadio::run()
{
    if (m_master < 0)
        return;
    // Wake up for a reply as close to its time as the system allows.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const auto byteTime = std::chrono::nanoseconds(qint64(byteTimeUs * 1000.0));
    // Outgoing chunks keyed by their due time; chunks with equal times stay in insertion order, so
    // a reply's bytes never swap.
    std::multimap<Clock::time_point, QByteArray> due;
    Clock::time_point inFree = Clock::now();
    Clock::time_point outFree = inFree;
    Clock::time_point lastReply {};
    char buffer[4096];
    for (;;) {
        timespec ts {};
        timespec* tsp = nullptr;
        if (!due.empty()) {
            // Paced, sleep until shortly before the next reply is due and
            // watch the clock for the rest: waking from a sleep can take
            // milliseconds on a busy machine, more than a reply may be late.
            const auto margin = paced ? std::chrono::microseconds(1500) : std::chrono::microseconds(0);
            // Clamped at zero so an overdue chunk makes ppoll return at once; with nothing queued
            // tsp stays null and ppoll waits for input or the stop byte.
            const auto wait = std::max(Clock::duration::zero(), due.begin()->first - margin - Clock::now());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
            ts.tv_sec = time_t(ns / 1000000000);
            ts.tv_nsec = long(ns % 1000000000);
            tsp = &ts;
        }
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int n = ::ppoll(fds, 2, tsp, nullptr);
        if (n < 0 && errno != EINTR)
            break;
        // A stop request ends the loop at once, even with input or queued replies still pending.
        if (fds[1].revents & POLLIN)
            break;
        if (n > 0 && (fds[0].revents & POLLIN)) {
            QByteArray in;
            for (;;) {
                const ssize_t got = ::read(m_master, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                in.append(buffer, int(got));
            }
            bytesIn += long(in.size());
            const Clock::time_point now = Clock::now();
            // Times the program's reaction only once every queued reply has gone out: last chunk
            // written at t and the next request arriving at t + 2 ms adds 2000000 ns.
            if (lastReply != Clock::time_point {} && due.empty()) {
                const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - lastReply).count();
                reactionNs += ns;
                reactions.push_back(ns);
                lastReply = {};
            }
            const int seenBefore = int(m_radio->seen().size());
            const QList<RadioSim::Response> responses = m_radio->feed(in);
            if (onRequest)
                for (int i = seenBefore; i < m_radio->seen().size(); ++i)
                    onRequest(m_radio->seen().at(i));
            for (const RadioSim::Response& r : responses) {
                Clock::time_point at = now;
                // A response cannot begin before its request's bytes have crossed the line: a
                // 6-byte request read while the line is free is acted on 6 byte times after now,
                // and later requests queue behind it through inFree.
                if (paced) {
                    // The request's bytes cross the line before the radio can act.
                    at = std::max(now, inFree) + r.requestBytes * byteTime;
                    inFree = at;
                }
                for (const RadioSim::Chunk& c : r.chunks) {
                    at += std::chrono::milliseconds(c.delayMs);
                    if (!paced) {
                        due.emplace(at, c.bytes);
                    } else if (!byteWise) {
                        // The whole chunk goes out in one write, due when its last byte would have
                        // arrived: starting at 10 ms, 4 bytes of 1 ms each are due at 14 ms.
                        outFree = std::max(at, outFree) + int(c.bytes.size()) * byteTime;
                        due.emplace(outFree, c.bytes);
                    } else {
                        // Each byte becomes its own entry, due one byte time after the previous
                        // one, so the program receives the reply spread out over time.
                        outFree = std::max(at, outFree);
                        for (const char byte : c.bytes) {
                            outFree += byteTime;
                            due.emplace(outFree, QByteArray(1, byte));
                        }
                    }
                }
            }
        } else if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR))) {
            // Nobody holds the terminal (cannot happen while we keep it
            // open); do not spin.
            ::usleep(1000);
        }
        const Clock::time_point now = Clock::now();
        while (!due.empty() && due.begin()->first <= now) {
            lateNs += std::chrono::duration_cast<std::chrono::nanoseconds>(now - due.begin()->first).count();
            const QByteArray& out = due.begin()->second;
            qsizetype done = 0;
            // Repeats until the chunk is written, pausing 100 µs while the terminal is full; any
            // other write error drops the rest of the chunk.
            while (done < out.size()) {
                const ssize_t w = ::write(m_master, out.constData() + done, size_t(out.size() - done));
                if (w < 0) {
                    if (errno == EAGAIN || errno == EINTR) {
                        ::usleep(100);
                        continue;
                    }
                    break;
                }
                done += w;
            }
            bytesOut += long(done);
            due.erase(due.begin());
            lastReply = Clock::now();
        }
    }
    // Drain the wake-up pipe so the radio can serve again.
    while (::read(m_wake[0], buffer, sizeof buffer) > 0) {
    }
}

void PtyRadio::start()
{
    // A second start while the thread exists, or a start without a successful open, does nothing.
    if (m_thread.joinable() || m_master < 0)
        return;
    m_thread = std::thread([this] { run(); });
}

void PtyRadio::requestStop()
{
    if (m_wake[1] >= 0) {
        const char c = 1;
        const ssize_t w = ::write(m_wake[1], &c, 1);
        (void)w;
    }
}

void PtyRadio::stop()
{
    // Does nothing when no thread runs; after the join the thread is no longer joinable, so
    // start() can run the radio again.
    if (!m_thread.joinable())
        return;
    requestStop();
    m_thread.join();
}
