#pragma once
// Serves a simulated radio on a pseudo-terminal: the program opens the
// terminal's path as its serial port. Everything the program writes is read
// at once and answered by the RadioSim. Optionally paced as a 9600-baud line
// (10 bits a byte, about 1.04 ms): a request is answered only after its bytes
// would have crossed the line, and each reply arrives when its last byte would
// have, or, byte by byte, each byte when it would have crossed the line.
//
// run() serves in the calling thread until stop(); start() serves in a thread
// of its own. Touch the RadioSim only while the radio is not serving.

#include "link/sim/radiosim.h"

#include <QString>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class PtyRadio {
public:
    explicit PtyRadio(RadioSim* radio);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Opens the pseudo-terminal; false with `error` set when it cannot.
    bool open(QString* error = nullptr);
    // The terminal the program opens ("/dev/pts/N").
    QString path() const { return m_path; }

    // 9600-baud pacing; off by default.
    bool paced = false;
    // When paced, the replies go out a byte at a time, each at its own time,
    // so the program sees them arrive as on a real line.
    bool byteWise = false;
    // Line time of one byte in microseconds when paced.
    double byteTimeUs = 10.0 * 1e6 / 9600.0;
    // Called in the serving thread after every request, with the request as seen.
    std::function<void(const RadioSim::Seen&)> onRequest;

    void run();
    void start();
    // Ends run() (callable from any thread and from a signal handler) and
    // waits for the serving thread of start().
    void stop();
    // The part of stop() that a signal handler may call.
    void requestStop();

    // Bytes received from and sent to the program.
    std::atomic<long> bytesIn{0};
    std::atomic<long> bytesOut{0};
    // How much later than their time the replies went out, in total
    // (scheduling delays of this machine, not of the program).
    std::atomic<long long> lateNs{0};
    // From each reply's going out to the next request's coming in, in total:
    // the program's reaction time with the terminal's own delays.
    std::atomic<long long> reactionNs{0};
    // The single reaction times, in ns; read them once the radio has stopped.
    std::vector<long long> reactions;

private:
    RadioSim* m_radio;
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    QString m_path;
    std::thread m_thread;
};
