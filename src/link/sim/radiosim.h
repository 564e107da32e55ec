#pragma once
// A simulated ZR-512 radio: it takes the bytes the programmer sends and
// answers them as the radio does. It stands in for the radio in tests, in the
// benchmark and in the radio-sim tool (a pseudo-terminal a user can point the
// program at).
//
// The radio answers "PROGRAM" with "KV" 0x06, then the identify request, 16-byte
// block reads and block writes of its 32 KiB memory, and "END" (which also ends
// programming mode). Identify, reads and writes are answered only in
// programming mode. Requests that do not frame or check are ignored, as are
// unknown ones. The password lies in the memory at 0x7A18..0x7A1B.
//
// Faults can be injected on the replies to chosen requests, or a chosen
// request can be lost on its way to the radio; every request seen is
// recorded, and so is every write outside the image (0x0000..0x5BFF) and the
// test area (0x7FC0..0x7FDF).

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

class RadioSim {
public:
    static constexpr int MemorySize = 0x8000;

    enum class Request { Any, Program, Identify, PasswordBlock, Read, Write, End, Garbled };

    struct Fault {
        enum Kind {
            Drop,            // no reply
            CorruptChecksum, // the checksum byte is off by one (an ack becomes 0x15)
            Short,           // the reply lacks one byte
            Long,            // the reply has one byte more, inside the frame
            WrongAddress,    // a block reply names the next block's address
            Delay,           // the reply comes `param` ms late (default 400, past the time-out)
            Split,           // the reply comes in two pieces, the second `param` ms later (default 20)
            Duplicate,       // the reply is sent twice, the copy `param` ms later (default 400)
            Lose,            // the request never reaches the radio: no effect, no reply
        };
        Kind kind = Drop;
        Request on = Request::Any;  // the requests it applies to
        int nth = 1;                // the first matching request it hits (1-based); 0 = every one
        int count = 1;              // how many matching requests in a row it hits
        int param = -1;             // delay in ms for Delay, Split and Duplicate; -1 = default
        int seen = 0;               // matching requests seen so far
    };

    // Parses "kind[:request[:nth[:count[:ms]]]]", e.g. "drop:read:3",
    // "silent:any:5:3" (no reply to requests 5, 6 and 7), "delay:write:2:1:700",
    // "lose:write:2" (the second block write never reaches the radio), "noend".
    // Kinds: drop, silent, corrupt, short, long, wrongaddr, delay, split,
    // duplicate, lose, noend; requests: any, program, identify, password, read,
    // write, end. False with `error` set when the text does not parse.
    static bool parseFault(const QString& text, Fault* out, QString* error);
    static QString faultHelp();

    // One piece of a reply: its bytes and the wait before it (after the
    // previous piece, or after the request for the first one).
    struct Chunk {
        QByteArray bytes;
        int delayMs = 0;
    };
    // The answer to one complete request.
    struct Response {
        Request request = Request::Garbled;
        int requestBytes = 0;  // the length of the request on the wire
        QList<Chunk> chunks;   // empty: no answer
    };
    // A request as it was seen.
    struct Seen {
        Request request = Request::Garbled;
        int address = -1;  // block requests
        QByteArray frame;
        bool answered = false;
        bool lost = false;  // lost on its way: the radio never got it
    };

    RadioSim();

    // Identity: model text (up to 7 bytes), band byte, version text (4 bytes).
    QByteArray model = "ZR512H";
    int bandByte = 2;
    QByteArray version = "V100";
    // Added to the first piece of every reply.
    int latencyMs = 0;

    QByteArray& memory() { return m_memory; }
    const QByteArray& memory() const { return m_memory; }
    // Sets the radio password (up to 4 ASCII characters; "" = none).
    void setPassword(const QByteArray& password);
    // Loads memory from a file of at most 32 KiB (the rest stays 0xFF).
    bool loadMemory(const QString& path, QString* error = nullptr);
    // Writes the whole memory to `path` atomically.
    bool dumpMemory(const QString& path, QString* error = nullptr) const;

    void addFault(const Fault& f) { m_faults.append(f); }
    void clearFaults() { m_faults.clear(); }

    // Takes bytes as they arrive and answers every request they complete.
    QList<Response> feed(const QByteArray& bytes);

    bool programming() const { return m_programming; }
    // The log of seen requests. The radio may serve on a thread of its own
    // while a test reads the log, so the log is read and written under a lock.
    QList<Seen> seen() const;
    // Counts the seen requests of one kind (Any counts all); lost requests
    // do not count.
    int count(Request r) const;
    // Block addresses of the seen reads or writes, in order, lost ones left out.
    QList<int> addresses(Request r) const;
    // Block writes outside the image and the test area.
    const QList<int>& strayWrites() const { return m_strayWrites; }
    void clearLog();

    static QString requestName(Request r);

private:
    Response answer(Request r, const QByteArray& frame, const QByteArray& payload);
    QByteArray frame(const QByteArray& payload) const;
    bool lostOnTheWay(Request r);
    void applyFaults(Request r, Response* resp);
    void logSeen(const Seen& s);

    QByteArray m_memory;
    QByteArray m_input;
    bool m_programming = false;
    QList<Fault> m_faults;
    mutable QMutex m_seenLock;
    QList<Seen> m_seen;
    QList<int> m_strayWrites;
};
