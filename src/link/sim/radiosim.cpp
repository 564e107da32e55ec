/*
 * Parses the byte stream the programmer sends into framed requests, answers each one against a 32
 * KiB memory image, and lets injected faults reshape or suppress the answers. feed() buffers
 * incoming bytes, cuts out complete frames and hands each to answer(). answer() first asks
 * lostOnTheWay() whether the request vanishes, then builds the reply, lets applyFaults() alter it
 * and logs a Seen record. Each fault keeps its own counter of matching requests, so the order in
 * which requests arrive decides which ones a fault hits. The Seen log is guarded by a mutex so a
 * test can read it while another thread feeds.
 */
#include "link/sim/radiosim.h"

#include "platform/safefile.h"

namespace {

constexpr quint8 Start = 0xEE;
constexpr quint8 Addr = 0x01;
constexpr quint8 Ack = 0x06;
constexpr int ImageEnd = 0x5C00;
constexpr int TestAreaFirst = 0x7FC0;
constexpr int TestAreaEnd = 0x7FE0;
constexpr int PasswordBlock = 0x7A10;
// A payload longer than this is taken for noise; the limit also bounds read replies, whose payload
// is five bytes plus the data.
constexpr int MaxPayload = 32;

quint8 byteAt(const QByteArray& b, int i)
{
    return quint8(b.at(i));
}

// Counts a request of kind `r` against the fault; true when the fault hits it.
bool faultHits(RadioSim::Fault& f, RadioSim::Request r)
{
    if (f.on != RadioSim::Request::Any && f.on != r)
        return false;
    ++f.seen;
    // With nth 5 and count 3, the matching requests numbered 5, 6 and 7 are hit; seen keeps rising
    // afterwards, so no later request is hit, while nth 0 hits every matching request.
    return f.nth == 0 || (f.seen >= f.nth && f.seen < f.nth + f.count);
}

int checksumOf(const QByteArray& frameWithoutTail)
{
    // The sum starts at index 1, so the start byte is left out and only the address and payload
    // bytes count; the result keeps the low 8 bits.
    int sum = 0;
    for (int i = 1; i < frameWithoutTail.size(); ++i)
        sum += quint8(frameWithoutTail.at(i));
    return sum & 0xFF;
}

}  // namespace

// Memory that was never written reads as 0xFF, the same padding loadMemory uses.
RadioSim::RadioSim() : m_memory(MemorySize, char(0xFF)) {}

QByteArray RadioSim::frame(const QByteArray& payload) const
{
    // A frame is the start byte, the address, the payload, the checksum and three fixed tail
    // bytes: six bytes more than the payload.
    QByteArray f;
    f.append(char(Start));
    f.append(char(Addr));
    f.append(payload);
    f.append(char(checksumOf(f)));
    f.append("\x45\x01\xFE", 3);
    return f;
}

void RadioSim::setPassword(const QByteArray& password)
{
    // Only the first four bytes count, and a shorter password is padded with 0xFF, so "12" stores
    // '1', '2', 0xFF, 0xFF and an empty one stores four 0xFF bytes.
    QByteArray pw = password.left(4);
    pw = pw.leftJustified(4, char(0xFF));
    m_memory.replace(PasswordBlock + 8, 4, pw);
}

bool RadioSim::loadMemory(const QString& path, QString* error)
{
    // One byte past the memory size is asked for, so a file that is too large can be told apart
    // from one that fills the memory exactly.
    const std::optional<QByteArray> read = ReadRegularFile(path, MemorySize + 1);
    if (!read) {
        if (error)
            *error = QStringLiteral("not a readable regular file");
        return false;
    }
    const QByteArray& data = *read;
    if (data.size() > MemorySize) {
        if (error)
            *error = QStringLiteral("the file is larger than 32 KiB");
        return false;
    }
    // A shorter file fills the memory from address 0, and the rest becomes 0xFF.
    m_memory = data + QByteArray(MemorySize - data.size(), char(0xFF));
    return true;
}

bool RadioSim::dumpMemory(const QString& path, QString* error) const
{
    if (!SaveFileSafely(path, m_memory)) {
        if (error)
            *error = QStringLiteral("the file could not be written");
        return false;
    }
    return true;
}

QList<RadioSim::Response> RadioSim::feed(const QByteArray& bytes)
{
    QList<Response> out;
    // Bytes are kept across calls, so a request split over several writes is answered once its
    // last byte arrives.
    m_input.append(bytes);
    for (;;) {
        // Anything before the next start byte is discarded; with no start byte at all, the whole
        // buffer is noise.
        const int start = int(m_input.indexOf(char(Start)));
        if (start < 0) {
            m_input.clear();
            break;
        }
        m_input.remove(0, start);
        // Three bytes are needed to see both the address and the command byte.
        if (m_input.size() < 3)
            break;
        // Dropping only the start byte makes the loop rescan from the very next byte, so a real
        // frame that begins inside rejected bytes is still found.
        auto dropOne = [&] { m_input.remove(0, 1); };
        if (byteAt(m_input, 1) != Addr) {
            dropOne();
            continue;
        }
        int payloadLength = 0;
        Request r = Request::Garbled;
        switch (byteAt(m_input, 2)) {
        case 'P': payloadLength = 7; r = Request::Program; break;
        case 0x02: payloadLength = 1; r = Request::Identify; break;
        case 'R': payloadLength = 4; r = Request::Read; break;
        case 'E': payloadLength = 3; r = Request::End; break;
        case 'W':
            // A write's data length sits at index 5, so its frame length is unknown until six
            // bytes have arrived; the partial frame stays buffered.
            if (m_input.size() < 6)
                goto wait;
            // The payload holds address high, address low, length, the data and a trailing ack
            // byte, so a 16-byte write has a 21-byte payload and a 27-byte frame.
            payloadLength = 4 + byteAt(m_input, 5) + 1;
            r = Request::Write;
            break;
        default:
            dropOne();
            continue;
        }
        if (payloadLength > MaxPayload) {
            dropOne();
            continue;
        }
        {
            // Example: a read has a 4-byte payload and therefore a 10-byte frame; an incomplete
            // frame stays in the buffer for the next feed().
            const int total = payloadLength + 6;
            if (m_input.size() < total)
                break;
            const QByteArray f = m_input.left(total);
            const QByteArray payload = f.mid(2, payloadLength);
            // The checksum sits four bytes from the end, before the three tail bytes, and covers
            // everything before it except the start byte.
            bool ok = byteAt(f, total - 3) == 0x45 && byteAt(f, total - 2) == 0x01
                && byteAt(f, total - 1) == 0xFE && checksumOf(f.left(total - 4)) == byteAt(f, total - 4);
            if (r == Request::Program)
                ok = ok && payload == "PROGRAM";
            if (r == Request::End)
                ok = ok && payload == "END";
            if (r == Request::Write)
                ok = ok && byteAt(payload, payload.size() - 1) == Ack;
            // A frame that fails these checks is logged as Garbled with its bytes but gets no
            // answer, and only its start byte is removed.
            if (!ok) {
                Seen s;
                s.frame = f;
                logSeen(s);
                dropOne();
                continue;
            }
            // The frame is removed only after it passed, so the next turn of the loop starts on
            // the byte that follows it.
            m_input.remove(0, total);
            // A read of block 0x7A10 is reported as its own kind, so faults and counts can target
            // the password block apart from other reads.
            if (r == Request::Read && ((byteAt(payload, 1) << 8) | byteAt(payload, 2)) == PasswordBlock)
                r = Request::PasswordBlock;
            Response resp = answer(r, f, payload);
            resp.requestBytes = total;
            out.append(resp);
        }
    }
wait:
    return out;
}

RadioSim::Response RadioSim::answer(Request r, const QByteArray& f, const QByteArray& payload)
{
    Response resp;
    resp.request = r;
    Seen s;
    s.request = r;
    s.frame = f;
    if (r == Request::Read || r == Request::PasswordBlock || r == Request::Write)
        s.address = (byteAt(payload, 1) << 8) | byteAt(payload, 2);
    // This is checked before any effect, so a lost Program does not enter programming mode and a
    // lost write leaves memory unchanged; the other faults do not count lost requests either.
    if (lostOnTheWay(r)) {
        s.lost = true;
        logSeen(s);
        return resp;
    }
    QByteArray reply;
    switch (r) {
    case Request::Program:
        m_programming = true;
        reply = frame(QByteArrayLiteral("KV\x06"));
        break;
    case Request::Identify:
        // Outside programming mode, an identify gets no reply at all.
        if (m_programming) {
            QByteArray p;
            p.append('I');
            // Model and version are cut or padded with 0xFF to 7 and 4 bytes, which gives a
            // 16-byte payload together with the leading 'I', the band byte, two fill bytes and the
            // trailing ack.
            p.append(model.left(7).leftJustified(7, char(0xFF)));
            p.append(char(bandByte & 0xFF));
            p.append(version.left(4).leftJustified(4, char(0xFF)));
            p.append(2, char(0xFF));
            p.append(char(Ack));
            reply = frame(p);
        }
        break;
    case Request::Read:
    case Request::PasswordBlock: {
        const int address = s.address;
        const int length = byteAt(payload, 3);
        // The length limit keeps the reply payload, five bytes plus the data, within MaxPayload,
        // so at most 27 data bytes are returned; a request past the end of memory, or outside
        // programming mode, gets no answer.
        if (m_programming && length > 0 && length <= MaxPayload - 5 && address + length <= MemorySize) {
            // The reply echoes the request's address and length, with 'W' in place of the command
            // byte.
            QByteArray p = payload.left(4);
            p[0] = 'W';
            p.append(m_memory.mid(address, length));
            p.append(char(Ack));
            reply = frame(p);
        }
        break;
    }
    case Request::Write: {
        const int address = s.address;
        const int length = byteAt(payload, 3);
        if (m_programming && length > 0 && address + length <= MemorySize) {
            // A write that fits in neither region still lands in memory, but its start address is
            // recorded as stray; for example, 16 bytes at 0x5BF8 run past ImageEnd and are stray.
            const bool inImage = address + length <= ImageEnd;
            const bool inTestArea = address >= TestAreaFirst && address + length <= TestAreaEnd;
            if (!inImage && !inTestArea)
                m_strayWrites.append(address);
            m_memory.replace(address, length, payload.mid(4, length));
            // A write is confirmed by the bare ack byte, not by a frame.
            reply = QByteArray(1, char(Ack));
        }
        break;
    }
    case Request::End:
        // END is answered even outside programming mode.
        m_programming = false;
        reply = QByteArray(1, char(Ack));
        break;
    default:
        break;
    }
    if (!reply.isEmpty())
        resp.chunks.append(Chunk{reply, 0});
    // Faults act before the latency is added, so latency delays the first piece of every reply,
    // including a split one.
    applyFaults(r, &resp);
    if (!resp.chunks.isEmpty())
        resp.chunks.first().delayMs += latencyMs;
    // A reply emptied by Drop or Short is logged as unanswered.
    s.answered = !resp.chunks.isEmpty();
    logSeen(s);
    return resp;
}

bool RadioSim::lostOnTheWay(Request r)
{
    bool lost = false;
    // Every Lose fault is consulted without stopping at the first hit, so each one keeps counting
    // matching requests.
    for (Fault& f : m_faults)
        if (f.kind == Fault::Lose && faultHits(f, r))
            lost = true;
    return lost;
}

void RadioSim::applyFaults(Request r, Response* resp)
{
    for (Fault& f : m_faults) {
        // faultHits runs before the empty check, so a request that gets no reply still advances
        // the fault's counter; Lose faults are counted in lostOnTheWay instead, so each fault
        // counts each request once.
        if (f.kind == Fault::Lose || !faultHits(f, r) || resp->chunks.isEmpty())
            continue;
        QByteArray& b = resp->chunks.first().bytes;
        // A one-byte reply is the bare ack of a write or END; anything longer is a frame.
        const bool framed = b.size() > 1;
        switch (f.kind) {
        case Fault::Drop:
            resp->chunks.clear();
            break;
        // On a frame, the checksum byte four from the end goes up by one; a bare ack is replaced
        // by 0x15.
        case Fault::CorruptChecksum:
            if (framed)
                b[b.size() - 4] = char(byteAt(b, int(b.size()) - 4) + 1);
            else
                b[0] = 0x15;
            break;
        case Fault::Short:
            // Shortening a bare ack leaves nothing, which then counts as no reply.
            b.chop(1);
            if (b.isEmpty())
                resp->chunks.clear();
            break;
        // The zero goes in before the checksum, and because a zero adds nothing to the sum the
        // checksum still matches; only the length is off.
        case Fault::Long:
            if (framed)
                b.insert(b.size() - 4, char(0x00));
            else
                b.append(char(Ack));
            break;
        case Fault::WrongAddress:
            // Only block read replies carry 'W' at index 2; the address moves on by 0x10, so
            // 0x0100 becomes 0x0110, and the checksum is recomputed so the frame still checks.
            if (framed && b.size() >= 11 && b.at(2) == 'W') {
                const int a = ((byteAt(b, 3) << 8) | byteAt(b, 4)) + 0x10;
                b[3] = char((a >> 8) & 0xFF);
                b[4] = char(a & 0xFF);
                b[b.size() - 4] = char(checksumOf(b.left(b.size() - 4)));
            }
            break;
        case Fault::Delay:
            resp->chunks.first().delayMs += f.param < 0 ? 400 : f.param;
            break;
        case Fault::Split: {
            // Example: a 27-byte reply goes out as 13 bytes, then 14 bytes after the wait; the
            // tail is inserted at index 1 so it follows the first piece even if a Duplicate copy
            // was already appended.
            const int half = int(b.size()) / 2;
            if (half > 0) {
                const QByteArray tail = b.mid(half);
                b.truncate(half);
                resp->chunks.insert(1, Chunk{tail, f.param < 0 ? 20 : f.param});
            }
            break;
        }
        case Fault::Duplicate:
            // The copy is of the first piece as earlier faults in the list left it, so after an
            // earlier Split only the first half is sent again.
            resp->chunks.append(Chunk{b, f.param < 0 ? 400 : f.param});
            break;
        case Fault::Lose:
            break;
        }
    }
}

void RadioSim::logSeen(const Seen& s)
{
    const QMutexLocker lock(&m_seenLock);
    m_seen.append(s);
}

QList<RadioSim::Seen> RadioSim::seen() const
{
    const QMutexLocker lock(&m_seenLock);
    return m_seen;
}

int RadioSim::count(Request r) const
{
    const QMutexLocker lock(&m_seenLock);
    int n = 0;
    // Garbled frames count under Any, while lost requests count under nothing.
    for (const Seen& s : m_seen)
        if (!s.lost && (r == Request::Any || s.request == r))
            ++n;
    return n;
}

QList<int> RadioSim::addresses(Request r) const
{
    const QMutexLocker lock(&m_seenLock);
    QList<int> out;
    for (const Seen& s : m_seen)
        if (!s.lost && s.request == r)
            out.append(s.address);
    return out;
}

void RadioSim::clearLog()
{
    const QMutexLocker lock(&m_seenLock);
    m_seen.clear();
    // The stray-write list is cleared along with the log, so a fresh run starts from nothing.
    m_strayWrites.clear();
}

QString RadioSim::requestName(Request r)
{
    switch (r) {
    case Request::Any: return QStringLiteral("any");
    case Request::Program: return QStringLiteral("program");
    case Request::Identify: return QStringLiteral("identify");
    case Request::PasswordBlock: return QStringLiteral("password");
    case Request::Read: return QStringLiteral("read");
    case Request::Write: return QStringLiteral("write");
    case Request::End: return QStringLiteral("end");
    case Request::Garbled: return QStringLiteral("garbled");
    }
    // Reached only for a value outside the enum.
    return QString();
}

bool RadioSim::parseFault(const QString& text, Fault* out, QString* error)
{
    // Parsing ignores case and surrounding whitespace, and fields are separated by colons.
    const QStringList parts = text.trimmed().toLower().split(QLatin1Char(':'));
    Fault f;
    const QString kind = parts.value(0);
    if (kind == QLatin1String("drop") || kind == QLatin1String("silent"))
        f.kind = Fault::Drop;
    else if (kind == QLatin1String("corrupt"))
        f.kind = Fault::CorruptChecksum;
    else if (kind == QLatin1String("short"))
        f.kind = Fault::Short;
    else if (kind == QLatin1String("long"))
        f.kind = Fault::Long;
    else if (kind == QLatin1String("wrongaddr"))
        f.kind = Fault::WrongAddress;
    else if (kind == QLatin1String("delay"))
        f.kind = Fault::Delay;
    else if (kind == QLatin1String("split"))
        f.kind = Fault::Split;
    else if (kind == QLatin1String("duplicate"))
        f.kind = Fault::Duplicate;
    else if (kind == QLatin1String("lose"))
        f.kind = Fault::Lose;
    else if (kind == QLatin1String("noend")) {
        // noend is a Drop on every END; its nth of 0 becomes the default below unless the text
        // gives an nth.
        f.kind = Fault::Drop;
        f.on = Request::End;
        f.nth = 0;
    } else {
        if (error)
            *error = QStringLiteral("unknown fault \"%1\"").arg(kind);
        return false;
    }
    if (parts.size() > 1) {
        const QString on = parts.at(1);
        bool found = false;
        // Garbled is not in this list, so no fault can target frames that failed their checks.
        for (Request r : {Request::Any, Request::Program, Request::Identify, Request::PasswordBlock,
                          Request::Read, Request::Write, Request::End}) {
            if (on == requestName(r)) {
                f.on = r;
                found = true;
            }
        }
        if (!found) {
            if (error)
                *error = QStringLiteral("unknown request \"%1\"").arg(on);
            return false;
        }
    }
    // nth defaults to the kind's own value (1, or 0 for noend), count to 1, and param to -1, which
    // means each kind's default wait; "delay:write:2:1:700" gives nth 2, count 1 and param 700.
    const int defaults[3] = {f.nth, 1, -1};
    int* fields[3] = {&f.nth, &f.count, &f.param};
    for (int i = 0; i < 3; ++i) {
        *fields[i] = defaults[i];
        if (parts.size() > i + 2) {
            bool ok = false;
            const int v = parts.at(i + 2).toInt(&ok);
            // Negative numbers are rejected, so -1 can only arise as the default.
            if (!ok || v < 0) {
                if (error)
                    *error = QStringLiteral("\"%1\" is not a count").arg(parts.at(i + 2));
                return false;
            }
            *fields[i] = v;
        }
    }
    // This is checked after the first five fields were parsed, so a bad number among them is
    // reported before an excess field.
    if (parts.size() > 5) {
        if (error)
            *error = QStringLiteral("too many fields in \"%1\"").arg(text);
        return false;
    }
    if (out)
        *out = f;
    return true;
}

QString RadioSim::faultHelp()
{
    return QStringLiteral(
        "kind[:request[:nth[:count[:ms]]]]\n"
        "  kind:    drop | silent (no reply), corrupt (bad checksum), short (one byte\n"
        "           missing), long (one byte too many), wrongaddr (block reply for\n"
        "           another address), delay (reply ms late, default 400), split (reply\n"
        "           in two pieces ms apart, default 20), duplicate (reply sent again\n"
        "           ms later, default 400), lose (the request never reaches the\n"
        "           radio: nothing is written, nothing answered), noend (no answer\n"
        "           to any \"END\")\n"
        "  request: any (default), program, identify, password, read, write, end\n"
        "  nth:     the first matching request hit, 1-based (default 1; 0 = every one)\n"
        "  count:   how many matching requests in a row (default 1)\n"
        "  ms:      the wait of delay, split and duplicate\n"
        "Example: --fault drop:read:10 --fault noend\n"
        "         --fault delay:password:1:1:350 --fault lose:write:2\n");
}
