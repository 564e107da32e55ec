// The simulated radio answers as the radio does, records what it saw and
// injects the faults asked for; the transport collects replies up to the
// receive threshold.
#include "link/frame.h"
#include "link/sim/radiosim.h"
#include "link/sim/simtransport.h"

#include "support/testenv.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Req = RadioSim::Request;

// Feeds one framed request and joins the bytes of every chunk of every response, ignoring delays
// and piece boundaries. The result is empty when nothing is answered, whether the request came
// before "PROGRAM" or a fault dropped or lost it.
QByteArray answer(RadioSim& radio, const QByteArray& payload)
{
    QByteArray out;
    for (const auto& r : radio.feed(BuildFrame(payload)))
        for (const auto& c : r.chunks)
            out += c.bytes;
    return out;
}


}  // namespace

TEST(RadioSim, AnswersTheRequestsInProgrammingMode)
{
    RadioSim radio;
    radio.setPassword("12");
    // The write to 0x1230 below covers 0x1230..0x123F, so this 0x42 at 0x1234 is overwritten, and
    // the read-back of sixteen 'x' shows the write replaced existing memory.
    radio.memory()[0x1234] = 0x42;
    // Nothing but "PROGRAM" and "END" is answered before "PROGRAM".
    EXPECT_TRUE(answer(radio, IdentifyPayload()).isEmpty());
    EXPECT_TRUE(answer(radio, ReadPayload(0, 16)).isEmpty());

    // Entering programming mode is answered with a 9-byte reply frame that IsProgramReply
    // recognises.
    const QByteArray kv = answer(radio, ProgramPayload());
    EXPECT_TRUE(CheckReplyFrame(kv, 9));
    EXPECT_TRUE(IsProgramReply(kv));

    RadioIdentity id;
    const QByteArray ident = answer(radio, IdentifyPayload());
    ASSERT_TRUE(CheckReplyFrame(ident, 22));
    ASSERT_TRUE(ParseIdentifyReply(ident, &id));
    EXPECT_EQ(id.model, "ZR512H");
    EXPECT_EQ(id.band, 2);
    EXPECT_EQ(id.version, "V100");

    BlockReply block;
    // A 16-byte read at 0x7A10 comes back as a 27-byte frame carrying the address and the data,
    // from which PasswordOfBlock recovers the "12" set above.
    const QByteArray pw = answer(radio, ReadPayload(0x7A10, 16));
    ASSERT_TRUE(CheckReplyFrame(pw, 27));
    ASSERT_TRUE(ParseBlockReply(pw, &block));
    EXPECT_EQ(block.address, 0x7A10);
    EXPECT_EQ(PasswordOfBlock(block.data), "12");

    EXPECT_EQ(answer(radio, WritePayload(0x1230, QByteArray(16, 'x'))), QByteArray(1, 0x06));
    ASSERT_TRUE(ParseBlockReply(answer(radio, ReadPayload(0x1230, 16)), &block));
    EXPECT_EQ(block.data, QByteArray(16, 'x'));

    EXPECT_EQ(answer(radio, EndPayload()), QByteArray(1, 0x06));
    EXPECT_FALSE(radio.programming());
    // Eight requests are counted: the two refused before "PROGRAM", then program, identify,
    // password read, write, read and end. Unanswered requests are still recorded.
    EXPECT_EQ(radio.count(Req::Any), 8);
    EXPECT_EQ(radio.addresses(Req::Write), QList<int>{0x1230});
    EXPECT_EQ(radio.count(Req::PasswordBlock), 1);
}

TEST(RadioSim, IgnoresGarbageAndRecordsStrayWrites)
{
    RadioSim radio;
    answer(radio, ProgramPayload());
    // A frame with a bad checksum, noise, then a good request in the same bytes.
    QByteArray bad = BuildFrame(ReadPayload(0, 16));
    // Altering one byte inside the frame makes it fail its check, so the radio must skip it rather
    // than answer it.
    bad[6] = char(bad.at(6) + 1);
    const auto responses = radio.feed(QByteArray("\x01\x02\xEE", 3) + bad + BuildFrame(ReadPayload(0x10, 16)));
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(radio.addresses(Req::Read), QList<int>{0x10});
    // The noise and the bad frame may be logged as one garbled entry or several, hence at least
    // one.
    EXPECT_GE(radio.count(Req::Garbled), 1);
    // A request split over several reads is answered once complete.
    const QByteArray f = BuildFrame(ReadPayload(0x20, 16));
    // Four bytes are not a whole frame; they are held until the rest arrives.
    EXPECT_TRUE(radio.feed(f.left(4)).isEmpty());
    EXPECT_EQ(radio.feed(f.mid(4)).size(), 1);
    // Writes inside the image and the test area are fine, others recorded.
    for (int a : {0x0000, 0x5BF0, 0x7FC0, 0x7FD0, 0x5C00, 0x7A00, 0x7FE0, 0x7FB8})
        answer(radio, WritePayload(a, QByteArray(16, 'w')));
    // Of the eight writes, the first four are accepted silently and only the last four are
    // reported as stray.
    EXPECT_EQ(radio.strayWrites(), (QList<int>{0x5C00, 0x7A00, 0x7FE0, 0x7FB8}));
}

TEST(RadioSim, FaultsChangeTheChosenReplies)
{
    // extraBytes is the change from the normal 27-byte reply. Drop gives -27, no bytes at all.
    // Duplicate gives two whole replies, 54 bytes in two pieces. Short and long are one byte off.
    // Wrongaddr keeps a well-formed frame whose address does not match.
    const struct {
        const char* spec;
        int request;  // which read of four gets the fault (1-based)
        int pieces;
        int extraBytes;
        bool valid;
    } cases[] = {
        {"drop:read:2", 2, 0, -27, false},
        {"corrupt:read:3", 3, 1, 0, false},
        {"short:read:1", 1, 1, -1, false},
        {"long:read:4", 4, 1, 1, false},
        {"wrongaddr:read:2", 2, 1, 0, false},
        {"split:read:2", 2, 2, 0, true},
        {"delay:read:2", 2, 1, 0, true},
        {"duplicate:read:2", 2, 2, 27, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        RadioSim radio;
        RadioSim::Fault f;
        ASSERT_TRUE(RadioSim::parseFault(QString::fromLatin1(c.spec), &f, nullptr));
        radio.addFault(f);
        radio.feed(BuildFrame(ProgramPayload()));
        for (int i = 1; i <= 4; ++i) {
            // value(0) yields an empty response when feed returns nothing, so a dropped reply
            // reaches the check below with zero pieces.
            const auto r = radio.feed(BuildFrame(ReadPayload(0x100 * i, 16))).value(0);
            if (i != c.request) {
                ASSERT_EQ(r.chunks.size(), 1);
                EXPECT_TRUE(CheckReplyFrame(r.chunks.first().bytes, 27));
                continue;
            }
            ASSERT_EQ(r.chunks.size(), c.pieces);
            QByteArray all;
            for (const auto& ch : r.chunks)
                all += ch.bytes;
            EXPECT_EQ(all.size(), 27 + c.extraBytes);
            // For a duplicate only the first copy is validated, since the joined 54 bytes are not
            // one frame. Split pieces are validated joined.
            const QByteArray first27 = c.pieces == 2 && c.extraBytes == 27 ? r.chunks.first().bytes : all;
            BlockReply b;
            // The address test is what marks wrongaddr invalid even though its frame checks.
            const bool valid = CheckReplyFrame(first27, 27) && ParseBlockReply(first27, &b) && b.address == 0x100 * i;
            EXPECT_EQ(valid, c.valid);
        }
    }
    // Delays as asked, and every request of a kind.
    RadioSim radio;
    RadioSim::Fault f;
    // With nth 0 the delay applies to each matching request. Both replies wait the latency of 5
    // plus the 700 asked for, giving 705.
    ASSERT_TRUE(RadioSim::parseFault(QStringLiteral("delay:any:0:1:700"), &f, nullptr));
    radio.addFault(f);
    radio.latencyMs = 5;
    EXPECT_EQ(radio.feed(BuildFrame(ProgramPayload())).value(0).chunks.value(0).delayMs, 705);
    EXPECT_EQ(radio.feed(BuildFrame(EndPayload())).value(0).chunks.value(0).delayMs, 705);
}

// A lost request never reaches the radio: nothing is written or answered,
// and only the log of what went by shows it.
TEST(RadioSim, ALostRequestHasNoEffect)
{
    RadioSim radio;
    RadioSim::Fault f;
    ASSERT_TRUE(RadioSim::parseFault(QStringLiteral("lose:write:2"), &f, nullptr));
    radio.addFault(f);
    answer(radio, ProgramPayload());
    for (int a : {0x0000, 0x0010, 0x0020})
        EXPECT_EQ(answer(radio, WritePayload(a, QByteArray(16, 'w'))).isEmpty(), a == 0x0010);
    EXPECT_EQ(radio.memory().mid(0x0000, 16), QByteArray(16, 'w'));
    // The lost write left that block at its blank value of 0xFF.
    EXPECT_EQ(radio.memory().mid(0x0010, 16), QByteArray(16, char(0xFF)));
    EXPECT_EQ(radio.memory().mid(0x0020, 16), QByteArray(16, 'w'));
    EXPECT_EQ(radio.addresses(Req::Write), (QList<int>{0x0000, 0x0020}));
    // The log holds four entries, the program request and three writes. The lost one stays visible
    // at index 2 although it was never applied.
    ASSERT_EQ(radio.seen().size(), 4);
    EXPECT_TRUE(radio.seen().at(2).lost);
    EXPECT_EQ(radio.seen().at(2).address, 0x0010);
    // A lost "PROGRAM" leaves the radio out of programming mode.
    RadioSim other;
    // f is reused here; parseFault overwrites it with the new text.
    ASSERT_TRUE(RadioSim::parseFault(QStringLiteral("lose:program"), &f, nullptr));
    other.addFault(f);
    EXPECT_TRUE(answer(other, ProgramPayload()).isEmpty());
    EXPECT_FALSE(other.programming());
}

TEST(RadioSim, FaultTexts)
{
    // The cases pin down the text format kind[:request[:nth[:count[:param]]]]. Kind and request
    // names ignore case. "silent" and "noend" are other names for Drop. Omitted fields default to
    // nth 1, count 1 and param -1. An unknown name, a non-number, a negative number or a sixth
    // field is refused with an error text.
    const struct {
        const char* text;
        bool ok;
        RadioSim::Fault::Kind kind;
        Req on;
        int nth, count, param;
    } cases[] = {
        {"drop", true, RadioSim::Fault::Drop, Req::Any, 1, 1, -1},
        {"silent:any:5:3", true, RadioSim::Fault::Drop, Req::Any, 5, 3, -1},
        {"noend", true, RadioSim::Fault::Drop, Req::End, 0, 1, -1},
        {"Corrupt:Password", true, RadioSim::Fault::CorruptChecksum, Req::PasswordBlock, 1, 1, -1},
        {"delay:write:2:1:700", true, RadioSim::Fault::Delay, Req::Write, 2, 1, 700},
        {"split:identify:0", true, RadioSim::Fault::Split, Req::Identify, 0, 1, -1},
        {"wrongaddr:read:9", true, RadioSim::Fault::WrongAddress, Req::Read, 9, 1, -1},
        {"lose:write:2", true, RadioSim::Fault::Lose, Req::Write, 2, 1, -1},
        {"explode", false, {}, {}, 0, 0, 0},
        {"drop:nothing", false, {}, {}, 0, 0, 0},
        {"drop:read:x", false, {}, {}, 0, 0, 0},
        {"drop:read:-1", false, {}, {}, 0, 0, 0},
        {"drop:read:1:1:1:1", false, {}, {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        RadioSim::Fault f;
        QString error;
        EXPECT_EQ(RadioSim::parseFault(QString::fromLatin1(c.text), &f, &error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(f.kind, c.kind) << c.text;
        EXPECT_EQ(f.on, c.on) << c.text;
        EXPECT_EQ(f.nth, c.nth) << c.text;
        EXPECT_EQ(f.count, c.count) << c.text;
        EXPECT_EQ(f.param, c.param) << c.text;
    }
}

TEST(RadioSim, MemoryFiles)
{
    QTemporaryDir dir;
    RadioSim a;
    // Every seventh byte gets the low byte of its index, so the round trip is checked on varied
    // data.
    for (int i = 0; i < RadioSim::MemorySize; i += 7)
        a.memory()[i] = char(i);
    const QString path = dir.filePath(QStringLiteral("radio.bin"));
    ASSERT_TRUE(a.dumpMemory(path));
    RadioSim b;
    ASSERT_TRUE(b.loadMemory(path));
    EXPECT_EQ(b.memory(), a.memory());
    // A short file leaves the rest blank; a long one is refused.
    QFile shortFile(dir.filePath(QStringLiteral("short.bin")));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("abc");
    shortFile.close();
    ASSERT_TRUE(b.loadMemory(shortFile.fileName()));
    // Loading "abc" fills only three bytes; the fourth reads as blank 0xFF.
    EXPECT_EQ(b.memory().left(4), QByteArray("abc\xFF"));
    QFile longFile(dir.filePath(QStringLiteral("long.bin")));
    ASSERT_TRUE(longFile.open(QIODevice::WriteOnly));
    // One byte more than MemorySize is refused, with an error text.
    longFile.write(QByteArray(RadioSim::MemorySize + 1, 'x'));
    longFile.close();
    QString error;
    EXPECT_FALSE(b.loadMemory(longFile.fileName(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(b.loadMemory(dir.filePath(QStringLiteral("missing.bin"))));
}

TEST(SimTransport, CollectsUpToTheThresholdThenHandsOverEverything)
{
    RadioSim radio;
    RadioSim::Fault f;
    // The program reply is split: the first 4 bytes arrive at once and the rest 300 ms later.
    ASSERT_TRUE(RadioSim::parseFault(QStringLiteral("split:program:1:1:300"), &f, nullptr));
    radio.addFault(f);
    SimTransport t(&radio);
    int events = 0;
    QByteArray got;
    QObject::connect(&t, &LinkTransport::received, [&] {
        ++events;
        // takeReceived empties the collected bytes, so each event sees only the new reply.
        got = t.takeReceived();
    });
    ASSERT_TRUE(t.open());
    // With a threshold of 9, no received signal fires until the whole 9-byte program reply is in.
    t.setReceiveThreshold(9);
    ASSERT_TRUE(t.write(BuildFrame(ProgramPayload())));
    ASSERT_TRUE(WaitUntil([&] { return t.bytesCollected() > 0; }));
    EXPECT_EQ(events, 0);  // only the first piece is there
    EXPECT_EQ(t.bytesCollected(), 4);
    // The second piece follows 300 ms later.
    EXPECT_TRUE(WaitUntil([&] { return events > 0; }));
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(IsProgramReply(got));

    // Discarding the buffers drops collected bytes; closing drops bytes on their way.
    radio.clearFaults();
    // A threshold of 100 is never reached by a 9-byte reply, so the bytes stay collected and can
    // be discarded.
    t.setReceiveThreshold(100);
    t.write(BuildFrame(ProgramPayload()));
    EXPECT_TRUE(WaitUntil([&] { return t.bytesCollected() == 9; }));
    t.clearBuffers();
    EXPECT_EQ(t.bytesCollected(), 0);
    t.write(BuildFrame(ProgramPayload()));
    // Closing right after the write drops the reply still on its way; after reopening and running
    // events for 5 ms nothing has been collected.
    t.close();
    ASSERT_TRUE(t.open());
    RunEventsFor(5);
    EXPECT_EQ(t.bytesCollected(), 0);

    // Failures to stand for a port that is gone.
    t.failWritesFrom = t.writes + 1;
    EXPECT_FALSE(t.write(BuildFrame(EndPayload())));
    t.close();
    // Exactly one open fails, leaving an error text, and the following open succeeds.
    t.failOpens = 1;
    EXPECT_FALSE(t.open());
    EXPECT_FALSE(t.errorString().isEmpty());
    EXPECT_TRUE(t.open());
}
