// A radio session against the in-process simulated radio: every branch of
// the exchange, with the records, the radio's memory and the messages as the
// outcome.
#include "sessionfixture.h"

#include "data/modifiedcheck.h"
#include "link/commlog.h"
#include "link/embeddedinfo.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Req = RadioSim::Request;

bool isFixedSkip(int a)
{
    return (a >= 0x40B0 && a <= 0x58BF) || (a >= 0x58E0 && a <= 0x58FF) || (a >= 0x5AB0 && a <= 0x5ABF)
        || (a >= 0x5AE0 && a <= 0x5AFF);
}

// The blocks a read or write of the full radio moves, in the order of a read.
QList<int> fullReadOrder()
{
    QList<int> order{0x4040, 0x4050, 0x4060, 0x4070, 0x5A90};
    for (int a = 0; a <= 0x5BF0; a += 16)
        if (!isFixedSkip(a) && !order.mid(0, 5).contains(a))
            order.append(a);
    return order;
}

QList<int> fullWriteOrder()
{
    QList<int> order;
    for (int a = 0; a <= 0x5BF0; a += 16)
        if (!isFixedSkip(a))
            order.append(a);
    return order;
}

QByteArray imageBlock(const std::array<quint8, RadioImageSize>& image, int a)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + a, 16);
}

QList<int> unique(QList<int> l)
{
    QList<int> out;
    for (int a : l)
        if (!out.contains(a))
            out.append(a);
    return out;
}

}  // namespace

class SessionRun : public SessionTest {
protected:
    // The image holds exactly the radio's blocks that a read moves, 0 elsewhere.
    void expectImageIsTheRadios(const QList<int>& blocks)
    {
        for (int a = 0; a < RadioImageSize; a += 16) {
            const QByteArray want = blocks.contains(a) ? radio.memory().mid(a, 16) : QByteArray(16, '\0');
            ASSERT_EQ(imageBlock(RadioImage, a), want) << "block " << QString::number(a, 16).toStdString();
        }
    }
    // The radio holds the image on every written block and its blank 0xFF elsewhere.
    void expectRadioHoldsTheImage(const QList<int>& blocks)
    {
        for (int a = 0; a < RadioImageSize; a += 16) {
            const QByteArray want = blocks.contains(a) ? imageBlock(written, a) : QByteArray(16, char(0xFF));
            ASSERT_EQ(radio.memory().mid(a, 16), want) << "block " << QString::number(a, 16).toStdString();
        }
        EXPECT_TRUE(radio.strayWrites().isEmpty());
    }
    // A full read or write moved every block of its plan, none twice into the
    // data, and counted each on the progress once.
    void expectEveryBlockMovedOnce(int op)
    {
        if (op == CommRead) {
            EXPECT_EQ(unique(radio.addresses(Req::Read)), fullReadOrder());
            expectImageIsTheRadios(fullReadOrder());
            EXPECT_EQ(TransferBlocksDone, TransferBlocksTotal);
        } else {
            EXPECT_EQ(unique(radio.addresses(Req::Write)), fullWriteOrder());
            expectRadioHoldsTheImage(fullWriteOrder());
            EXPECT_EQ(TransferBlocksDone, TransferBlocksTotal);
        }
    }
    // A full read from a full radio, or a full write to a blank one, with a
    // fresh UI.
    void prepareFullTransfer(int op)
    {
        radio.memory().fill(char(0xFF));
        if (op == CommRead)
            loadFullRadio();
        else
            FillFullData();
        ui = ScriptedSessionUi();
    }
    void clearRecords()
    {
        ChannelTable.fill(ChannelRecord{});
        RadioData = RadioDataRecord{};
    }
};

// ---- the successful operations

TEST_F(SessionRun, ReadOfAFullRadioFillsTheRecords)
{
    loadFullRadio();
    const ChannelTableArray sent = ChannelTable;
    const RadioDataRecord sentData = RadioData;
    clearRecords();
    radio.bandByte = 4;  // another band of this build: the read takes it over
    DataIsNew = false;
    DataFileName = QStringLiteral("old.dat");

    ASSERT_TRUE(run(CommRead));

    EXPECT_EQ(radio.addresses(Req::Read), fullReadOrder());
    EXPECT_EQ(radio.count(Req::PasswordBlock), 1);
    EXPECT_EQ(radio.count(Req::End), 1);
    expectImageIsTheRadios(fullReadOrder());
    // The records are what was sent, channels in order and the VFO last.
    ASSERT_EQ(RadioData.ChannelCount, 513);
    for (int i = 0; i < 513; ++i) {
        EXPECT_EQ(ChannelTable[size_t(i)].ChannelNo, sent[size_t(i)].ChannelNo);
        EXPECT_EQ(ChannelTable[size_t(i)].RxFreq, sent[size_t(i)].RxFreq) << i;
        EXPECT_EQ(ChannelTable[size_t(i)].TxFreq, sent[size_t(i)].TxFreq) << i;
        EXPECT_EQ(ChannelTable[size_t(i)].ChannelName, sent[size_t(i)].ChannelName) << i;
        EXPECT_EQ(ChannelTable[size_t(i)].DcsCode1, sent[size_t(i)].DcsCode1) << i;
    }
    for (int k = 0; k < FmChannelCount; ++k)
        EXPECT_EQ(RadioData.FmChannelTable[size_t(k)].FmFreq, sentData.FmChannelTable[size_t(k)].FmFreq);
    EXPECT_EQ(RadioData.RogerBeepTable[7].Tones[13].Freq, sentData.RogerBeepTable[7].Tones[13].Freq);
    EXPECT_EQ(RadioData.Signalling.Options.MemoryChannelIndex, 300);
    // Encoding the records again gives the radio's image back.
    const auto readImage = RadioImage;
    ClearRadioImage();
    WriteDataOk = true;
    SetCommData();
    for (int a : fullReadOrder())
        ASSERT_EQ(imageBlock(RadioImage, a), imageBlock(readImage, a)) << a;

    EXPECT_EQ(BandIndex, 4);
    EXPECT_EQ(BandText, CurrentVariant().bandTexts.at(4));
    EXPECT_TRUE(DataIsNew);
    EXPECT_EQ(DataFileName, QStringLiteral("new.dat"));
    EXPECT_FALSE(IsDataChanged());
    EXPECT_EQ(Script().texts(), QStringList{text(2004)});
    EXPECT_EQ(ui.redraws, 1);
    EXPECT_EQ(ui.closes, 1);
    EXPECT_FALSE(ui.visible);
    EXPECT_EQ(ui.values.last(), 99);  // a read ends just below 100 %
    EXPECT_EQ(TransferBlocksDone, TransferBlocksTotal);
    EXPECT_EQ(TransferBlocksTotal, 1077);
    EXPECT_EQ(CommOperation, 0);
    EXPECT_EQ(LinkState, 0);
    EXPECT_FALSE(transport.isOpen());
}

TEST_F(SessionRun, WriteOfAFullRadio)
{
    FillFullData();
    ASSERT_TRUE(run(CommWrite));
    EXPECT_EQ(radio.addresses(Req::Write), fullWriteOrder());
    expectRadioHoldsTheImage(fullWriteOrder());
    EXPECT_EQ(Script().texts(), QStringList{text(2005)});
    // 0 % once the handshake is answered; 100 % only with the call that sends "END".
    EXPECT_EQ(ui.values.first(), 0);
    EXPECT_EQ(ui.values.last(), 100);
    EXPECT_EQ(ui.values.count(100), 1);
    EXPECT_EQ(TransferBlocksDone, TransferBlocksTotal);
    EXPECT_EQ(TransferBlocksTotal, 1082);
    EXPECT_EQ(ui.closes, 1);
    EXPECT_EQ(ui.redraws, 0);
}

TEST_F(SessionRun, EmbeddedMessageRead)
{
    for (int i = 0; i < 256; ++i)
        radio.memory()[0x7A00 + i] = char(i ^ 0x5A);
    radio.setPassword("1234");  // the embedded read asks no password
    ASSERT_TRUE(run(CommEmbeddedRead));
    QList<int> blocks;
    for (int a = 0x7A00; a <= 0x7AF0; a += 16)
        blocks.append(a);
    // "PROGRAM", identify, the 16 blocks (0x7A10 among them) and "END":
    // no password block before them.
    QList<int> reads;
    for (const auto& s : radio.seen())
        if (s.request == Req::Read || s.request == Req::PasswordBlock)
            reads.append(s.address);
    EXPECT_EQ(reads, blocks);
    EXPECT_EQ(radio.count(Req::Any), 2 + 16 + 1);
    EXPECT_EQ(radio.seen().at(2).address, 0x7A00);
    EXPECT_EQ(EmbeddedMessageBytes(), radio.memory().mid(0x7A00, 256));
    EXPECT_EQ(ui.viewerShown, 1);
    EXPECT_EQ(ui.shows, 0);
    EXPECT_TRUE(ui.values.isEmpty());
    EXPECT_TRUE(Script().texts().isEmpty());
    for (quint8 b : RadioImage)
        ASSERT_EQ(b, 0);
}

// The end of an operation: by the time its message or the viewer shows, the
// progress dialog and the port are closed and a read's data are applied and
// redrawn; the operation counts as running until that has closed.
TEST_F(SessionRun, EndSessionOrder)
{
    const struct {
        const char* what;
        int op;
        QByteArray version;
        bool success;
        int message;  // 0: the viewer instead of a message
    } cases[] = {
        {"read", CommRead, "V100", true, 2004},
        {"write", CommWrite, "V100", true, 2005},
        {"embedded read", CommEmbeddedRead, "V100", true, 0},
        {"read failed", CommRead, "V101", false, 2006},
        {"write failed", CommWrite, "V101", false, 2007},
        {"embedded read failed", CommEmbeddedRead, "V101", false, 2008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script().clear();
        radio.clearLog();
        radio.version = c.version;
        radio.bandByte = 3;
        for (int i = 0; i < 256; ++i)
            radio.memory()[0x7A00 + i] = char(0x30 + i % 40);
        radio.setPassword("");
        FillFullData();
        BandIndex = 3;
        DataFileName = QStringLiteral("old.dat");
        EmbeddedInfo = EmbeddedInfoRecord{};
        ui = ScriptedSessionUi();
        int checks = 0;
        auto atTheEnd = [&] {
            ++checks;
            EXPECT_FALSE(ui.visible);
            EXPECT_FALSE(transport.isOpen());
            EXPECT_TRUE(CommLogPath().isEmpty());
            EXPECT_FALSE(ui.ended);
            EXPECT_EQ(CommOperation, c.op);
            EXPECT_TRUE(session.busy());
            EXPECT_EQ(ui.redraws, c.op == CommRead && c.success ? 1 : 0);
            EXPECT_EQ(DataFileName, c.op == CommRead && c.success ? "new.dat" : "old.dat");
        };
        ModalMessages boxes(0);
        boxes.whileOpen = [&](const QString& t) {
            if (t == text(c.message))
                atTheEnd();
        };
        ui.whileViewerOpen = [&] {
            atTheEnd();
            // The viewer shows the block just read.
            EmbeddedInfoRecord parsed = EmbeddedInfo;
            ParseEmbeddedInfo(radio.memory().mid(0x7A00, 256));
            EXPECT_EQ(parsed.SerialNumber.raw(), EmbeddedInfo.SerialNumber.raw());
            EXPECT_EQ(parsed.Seller.raw(), EmbeddedInfo.Seller.raw());
        };
        // The log goes to the program folder: a fresh one that holds the language files.
        QTemporaryDir logFolder;
        QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/language"),
                    logFolder.filePath(QStringLiteral("language")));
        SetProgramFolder(logFolder.path());
        LogEnabled = 1;
        const bool ok = run(c.op);
        LogEnabled = 0;
        SetProgramFolder(QString());
        EXPECT_EQ(QDir(logFolder.path()).entryList({QStringLiteral("*.txt")}, QDir::Files).size(), 1);
        EXPECT_EQ(ok, c.success);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(ui.viewerShown, c.message == 0 ? 1 : 0);
        if (c.message)
            EXPECT_EQ(Script().texts().last(), text(c.message));
        else
            EXPECT_TRUE(Script().texts().isEmpty());
        EXPECT_EQ(CommOperation, 0);
        EXPECT_EQ(LinkState, 0);
        EXPECT_FALSE(session.busy());
    }
}

// ---- identity

TEST_F(SessionRun, WrongIdentityEndsTheOperationAndChangesNothing)
{
    const QString model = InLanguage(MessageTable.ModelWrongText);
    const QString version = InLanguage(MessageTable.VersionWrongText);
    const QString band = InLanguage(MessageTable.BandErrorText);
    const struct {
        const char* what;
        int op;
        QByteArray model;
        QByteArray version;
        int bandByte;
        QStringList messages;
    } cases[] = {
        {"read, wrong model", CommRead, "ZR512L", "V100", 2, {model, text(2006)}},
        {"read, wrong version", CommRead, "ZR512H", "V101", 2, {version, text(2006)}},
        {"read, model hides version", CommRead, "ZR512X", "V999", 2, {model, text(2006)}},
        {"read, band not in this build", CommRead, "ZR512H", "V100", 6, {band, text(2006)}},
        {"read, band byte 0x38", CommRead, "ZR512H", "V100", 0x38, {band, text(2006)}},
        {"write, other band", CommWrite, "ZR512H", "V100", 3, {band, text(2007)}},
        {"write, wrong model and band", CommWrite, "ZR512L", "V100", 3, {model, band, text(2007)}},
        {"embedded, wrong version", CommEmbeddedRead, "ZR512H", "V10", 2, {version, text(2008)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script().clear();
        radio.clearLog();
        radio.model = c.model;
        radio.version = c.version;
        radio.bandByte = c.bandByte;
        FillFullData();
        const ChannelTableArray before = ChannelTable;
        ModelString = QStringLiteral("ZR512H");
        VersionString = QStringLiteral("V100");
        BandIndex = 2;
        ui = ScriptedSessionUi();
        EXPECT_FALSE(run(c.op));
        EXPECT_TRUE(ui.ended);
        EXPECT_EQ(Script().texts(), c.messages);
        EXPECT_EQ(ModelString, QStringLiteral("ZR512H"));
        EXPECT_EQ(VersionString, QStringLiteral("V100"));
        EXPECT_EQ(BandIndex, 2);
        EXPECT_EQ(ChannelTable[0].RxFreq, before[0].RxFreq);
        EXPECT_EQ(ChannelTable[511].ChannelName, before[511].ChannelName);
        EXPECT_EQ(radio.count(Req::PasswordBlock) + radio.count(Req::Read) + radio.count(Req::Write), 0);
        EXPECT_FALSE(transport.isOpen());
        EXPECT_FALSE(ui.visible);
        EXPECT_EQ(CommOperation, 0);
    }
}

// The identify request is answered once: a second copy of the reply that
// arrives while the identity message is open is not checked again.
TEST_F(SessionRun, IdentifyReplyArrivingWhileTheIdentityMessageIsOpenIsIgnored)
{
    ModalMessages boxes(200);
    radio.model = "ZR512L";
    useFaults({"duplicate:identify:1:1:50"});
    FillFullData();
    EXPECT_FALSE(run(CommWrite));
    EXPECT_EQ(Script().texts(), (QStringList{InLanguage(MessageTable.ModelWrongText), text(2007)}));
    EXPECT_EQ(radio.count(Req::Identify), 1);
    EXPECT_EQ(radio.count(Req::PasswordBlock), 0);
}

TEST_F(SessionRun, EmbeddedReadTakesAnyBand)
{
    radio.bandByte = 9;
    EXPECT_TRUE(run(CommEmbeddedRead));
}

// ---- password

TEST_F(SessionRun, PasswordQuestion)
{
    const struct {
        const char* what;
        QByteArray radioPassword;
        QString entered;
        std::optional<QString> typed;
        bool asked;
        bool success;
        QString enteredAfter;
    } cases[] = {
        {"no password", "", "", std::nullopt, false, true, ""},
        {"password entered before", "12", "12", std::nullopt, false, true, "12"},
        {"typed right", "12", "", QStringLiteral("12"), true, true, "12"},
        {"typed wrong", "12", "", QStringLiteral("21"), true, false, "21"},
        {"cancelled", "4567", "7", std::nullopt, true, false, "7"},
        {"case matters", "ab", "", QStringLiteral("AB"), true, false, "AB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script().clear();
        radio.clearLog();
        radio.setPassword(c.radioPassword);
        EnteredPassWord = c.entered;
        FillFullData();
        ui = ScriptedSessionUi();
        ui.typed.append(c.typed);
        EXPECT_EQ(run(CommWrite), c.success);
        EXPECT_EQ(ui.passwordAsks, c.asked ? 1 : 0);
        EXPECT_EQ(EnteredPassWord, c.enteredAfter);
        EXPECT_EQ(Script().texts(), QStringList{text(c.success ? 2005 : 2007)});
        if (c.success)
            expectRadioHoldsTheImage(fullWriteOrder());
        else
            EXPECT_EQ(radio.count(Req::Write), 0);
        if (c.asked && c.success) {
            // The handshake is repeated from "END" before the transfer goes on.
            QList<Req> order;
            for (const auto& s : radio.seen().mid(0, 8))
                order.append(s.request);
            EXPECT_EQ(order, (QList<Req>{Req::Program, Req::Identify, Req::PasswordBlock, Req::End,
                                         Req::Program, Req::Identify, Req::PasswordBlock, Req::Write}));
        }
    }
}

TEST_F(SessionRun, PasswordIsRememberedForTheNextOperation)
{
    radio.setPassword("12");
    loadFullRadio();
    ui.typed.append(QStringLiteral("12"));
    ASSERT_TRUE(run(CommRead));
    ui = ScriptedSessionUi();
    ASSERT_TRUE(run(CommRead));
    EXPECT_EQ(ui.passwordAsks, 0);
}

TEST_F(SessionRun, BytesArrivingWhileThePasswordQuestionIsOpenAreIgnored)
{
    radio.setPassword("12");
    useFaults({"duplicate:password:1:1:5"});
    ui.whilePasswordOpen = [] { ModalMessages::spin(40); };
    ui.typed.append(std::nullopt);
    EXPECT_FALSE(run(CommRead));
    EXPECT_EQ(ui.passwordAsks, 1);
    EXPECT_EQ(Script().texts(), QStringList{text(2006)});
}

// ---- lost and faulty replies

TEST_F(SessionRun, FaultyRepliesAreResentAndNothingIsLost)
{
    const struct {
        const char* fault;
        int op;
        bool resends;  // the fault costs a resend
    } cases[] = {
        {"drop:program", CommRead, true},
        {"drop:identify", CommRead, true},
        {"drop:password", CommRead, true},
        {"drop:read:3", CommRead, true},
        {"drop:read:300:2", CommRead, true},
        {"drop:write:7:2", CommWrite, true},
        {"corrupt:program", CommRead, true},
        {"corrupt:identify", CommRead, true},
        {"corrupt:password", CommRead, true},
        {"corrupt:read:40", CommRead, true},
        {"corrupt:write:40", CommWrite, true},
        {"short:read:41", CommRead, true},
        {"long:read:42", CommRead, true},
        {"long:identify", CommRead, true},
        {"long:write:3", CommWrite, true},
        {"wrongaddr:read:43", CommRead, true},
        {"wrongaddr:password", CommRead, true},
        {"delay:read:44:1:150", CommRead, true},
        {"delay:write:44:1:150", CommWrite, true},
        {"duplicate:password:1:1:0", CommRead, false},
        {"duplicate:read:6:1:0", CommRead, false},
        {"split:any:0:1:0", CommRead, false},
        {"split:any:0:1:0", CommWrite, false},
        {"split:read:7:1:40", CommRead, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Script().clear();
        useFaults({QString::fromLatin1(c.fault)});
        prepareFullTransfer(c.op);
        session.setReplyTimeout(c.resends ? 100 : 1000);
        ASSERT_TRUE(run(c.op));
        EXPECT_EQ(Script().texts(), QStringList{text(c.op == CommRead ? 2004 : 2005)});
        const int baseline = c.op == CommRead ? 1082 + 4 : 1082 + 4;
        if (c.resends)
            EXPECT_GT(radio.count(Req::Any), baseline);
        else
            EXPECT_EQ(radio.count(Req::Any), baseline);
        EXPECT_EQ(radio.count(Req::End), 1);
        expectEveryBlockMovedOnce(c.op);
    }
}

// Replies handed over a byte at a time, as a serial line delivers them: a
// late or repeated reply that arrives while the next request is outstanding
// is never taken for that request's reply, though the radio also loses one
// request. The operation recovers by sending the request again.
TEST_F(SessionRun, StaleRepliesNeverAnswerTheNextRequest)
{
    transport.byteWise = true;
    fastTimeouts();
    const struct {
        const char* what;
        int op;
        QStringList faults;
    } cases[] = {
        {"password reply twice, then a write lost", CommWrite, {"duplicate:password:1:1:0", "lose:write:2"}},
        {"password reply late, then a write lost", CommWrite, {"delay:password:1:1:150", "lose:write:2"}},
        {"write acknowledged late, then a write lost", CommWrite, {"delay:write:3:1:150", "lose:write:6"}},
        {"identify reply twice", CommRead, {"duplicate:identify:1:1:0"}},
        {"block reply late, then a read lost", CommRead, {"delay:read:6:1:150", "lose:read:8"}},
        {"restart's END acknowledged late", CommWrite, {"drop:write:20:3", "delay:end:1:1:150"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script().clear();
        useFaults(c.faults);
        Script().queueAnswer(MessageService::Answer::Retry);
        prepareFullTransfer(c.op);
        ASSERT_TRUE(run(c.op));
        EXPECT_EQ(Script().texts().last(), text(c.op == CommRead ? 2004 : 2005));
        expectEveryBlockMovedOnce(c.op);
    }
}

// After a resent request is answered the session waits for a quiet line;
// a line that keeps chattering holds the next request up for three reply
// time-outs at most, and the operation carries on.
TEST_F(SessionRun, AChatteringLineHoldsTheNextRequestUpForAWhileOnly)
{
    struct ChatteringLine : SimTransport {
        using SimTransport::SimTransport;
        void chatter() { deliver(QByteArray(1, char(0x55))); }
        bool write(const QByteArray& bytes) override
        {
            if (onWrite)
                onWrite();
            return SimTransport::write(bytes);
        }
        std::function<void()> onWrite;
    } line{&radio};
    session.setTransport(&line);
    fastTimeouts();
    FillFullData();
    useFaults({"drop:write:5"});
    // Held is counted from the resend whose answer starts the wait, so a
    // watch that a busy machine runs late cannot shorten it.
    QElapsedTimer sinceWrite;
    bool chattering = false;
    qint64 held = -1;
    line.onWrite = [&] {
        if (chattering && held < 0)
            held = sinceWrite.elapsed();  // the next request goes out
        sinceWrite.start();
    };
    // The line chatters far longer than the wait may last.
    QElapsedTimer chatter;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (session.settling() && !chattering) {
            chattering = true;
            chatter.start();
        }
        if (chattering && held < 0 && chatter.elapsed() < 10000)
            line.chatter();
    });
    watch.start(5);
    ASSERT_TRUE(run(CommWrite));
    EXPECT_GE(held, 250);
    EXPECT_LT(held, 5000);
    expectRadioHoldsTheImage(fullWriteOrder());
    session.setTransport(&transport);
}

TEST_F(SessionRun, ALostReplyIsSentAgainTwiceAtMost)
{
    fastTimeouts();
    loadFullRadio();
    useFaults({"drop:read:10:2"});
    ASSERT_TRUE(run(CommRead));
    const QList<int> reads = radio.addresses(Req::Read);
    const int a = fullReadOrder().at(9);
    EXPECT_EQ(reads.count(a), 3);
    EXPECT_EQ(reads.mid(9, 3), (QList<int>{a, a, a}));
    // The program waits 300 ms for a reply.
    EXPECT_EQ(LinkSession().replyTimeout(), 300);
}

// Three lost replies: Retry restarts the handshake and asks for the same
// block again; Cancel ends the operation as failed.
TEST_F(SessionRun, ThreeLostRepliesAskRetryOrCancel)
{
    fastTimeouts();
    const struct {
        const char* what;
        int op;
        QStringList faults;
        QList<MessageService::Answer> answers;
        bool success;
        int questions;
    } cases[] = {
        {"read, Retry", CommRead, {"drop:read:20:3"}, {MessageService::Answer::Retry}, true, 1},
        {"read, Cancel", CommRead, {"drop:read:20:3"}, {MessageService::Answer::Cancel}, false, 1},
        {"write, Retry", CommWrite, {"drop:write:20:3"}, {MessageService::Answer::Retry}, true, 1},
        {"identify lost, Retry", CommRead, {"drop:identify:1:3"}, {MessageService::Answer::Retry}, true, 1},
        {"Retry during the restart", CommRead, {"drop:read:20:3", "drop:end:1:3"},
         {MessageService::Answer::Retry, MessageService::Answer::Retry}, true, 2},
        {"Cancel during the restart", CommWrite, {"drop:write:20:3", "drop:end:1:3"},
         {MessageService::Answer::Retry, MessageService::Answer::Cancel}, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Script().clear();
        useFaults(c.faults);
        for (auto a : c.answers)
            Script().queueAnswer(a);
        radio.memory().fill(char(0xFF));
        if (c.op == CommRead) {
            loadFullRadio();
            // Records the read would replace.
            ChannelTable.fill(ChannelRecord{});
            RadioData.ChannelCount = 0;
            DataFileName = QStringLiteral("old.dat");
        } else {
            FillFullData();
        }
        ui = ScriptedSessionUi();
        EXPECT_EQ(run(c.op), c.success);
        QStringList want;
        for (int i = 0; i < c.questions; ++i)
            want << text(2003);
        want << text(c.success ? (c.op == CommRead ? 2004 : 2005) : (c.op == CommRead ? 2006 : 2007));
        EXPECT_EQ(Script().texts(), want);
        EXPECT_EQ(Script().shown.first().buttons, MessageService::Buttons::RetryCancel);
        EXPECT_FALSE(ui.visible);
        if (!c.success) {
            // A failed read changes nothing in the data.
            if (c.op == CommRead) {
                EXPECT_EQ(RadioData.ChannelCount, 0);
                EXPECT_EQ(DataFileName, QStringLiteral("old.dat"));
                EXPECT_EQ(ui.redraws, 0);
            }
            continue;
        }
        // Every block moved, none skipped; progress counted once per block.
        expectEveryBlockMovedOnce(c.op);
        // The progress went back to 0 with the new handshake and on from there.
        const int zeroAgain = int(ui.values.lastIndexOf(0));
        EXPECT_GT(zeroAgain, 0);
        EXPECT_GT(ui.values.last(), 90);
    }
}

TEST_F(SessionRun, RetryAsksForTheUnansweredBlockAgain)
{
    fastTimeouts();
    loadFullRadio();
    useFaults({"drop:read:20:3"});
    Script().queueAnswer(MessageService::Answer::Retry);
    const int closesBefore = transport.closes;
    ASSERT_TRUE(run(CommRead));
    const int a = fullReadOrder().at(19);
    QList<Req> kinds;
    QList<int> where;
    for (const auto& s : radio.seen()) {
        kinds.append(s.request);
        where.append(s.address);
    }
    // 3 + 19 reads, then three tries of block 20, "END", the handshake, block 20 again.
    const int first = 3 + 19;
    EXPECT_EQ(where.mid(first, 3), (QList<int>{a, a, a}));
    EXPECT_EQ(kinds.mid(first + 3, 5),
              (QList<Req>{Req::End, Req::Program, Req::Identify, Req::PasswordBlock, Req::Read}));
    EXPECT_EQ(where.at(first + 7), a);
    EXPECT_EQ(where.at(first + 8), fullReadOrder().at(20));
    // The port was closed for the question and opened again.
    EXPECT_GE(transport.closes - closesBefore, 2);
}

// Retry in the embedded-message read: the handshake again without a password
// block, then the block that went unanswered.
TEST_F(SessionRun, EmbeddedReadRetryAsksForTheUnansweredBlockAgain)
{
    fastTimeouts();
    for (int i = 0; i < 256; ++i)
        radio.memory()[0x7A00 + i] = char(i);
    radio.setPassword("99");
    useFaults({"drop:read:5:3"});  // block 0x7A50
    Script().queueAnswer(MessageService::Answer::Retry);
    ASSERT_TRUE(run(CommEmbeddedRead));
    QList<Req> kinds;
    QList<int> where;
    for (const auto& s : radio.seen()) {
        kinds.append(s.request);
        where.append(s.address);
    }
    const int first = int(where.indexOf(0x7A50));
    ASSERT_GT(first, 0);
    EXPECT_EQ(where.mid(first, 3), (QList<int>{0x7A50, 0x7A50, 0x7A50}));
    EXPECT_EQ(kinds.mid(first + 3, 4), (QList<Req>{Req::End, Req::Program, Req::Identify, Req::Read}));
    EXPECT_EQ(where.at(first + 6), 0x7A50);
    EXPECT_EQ(where.at(first + 7), 0x7A60);
    EXPECT_EQ(ui.passwordAsks, 0);
    EXPECT_EQ(EmbeddedMessageBytes(), radio.memory().mid(0x7A00, 256));
    EXPECT_EQ(Script().texts(), QStringList{text(2003)});
    EXPECT_EQ(ui.viewerShown, 1);
}

// "PROGRAM" unanswered three times: the port is closed for the question,
// Retry opens it again and restarts with "END".
TEST_F(SessionRun, HandshakeLostThreeTimesThenRetry)
{
    fastTimeouts();
    FillFullData();
    useFaults({"drop:program:1:3"});
    Script().queueAnswer(MessageService::Answer::Retry);
    bool openDuringQuestion = true;
    ModalMessages boxes(0);
    boxes.whileOpen = [&](const QString& t) {
        if (t == text(2003))
            openDuringQuestion = transport.isOpen();
    };
    const int opens = transport.opens;
    ASSERT_TRUE(run(CommWrite));
    QList<Req> kinds;
    for (const auto& s : radio.seen().mid(0, 7))
        kinds.append(s.request);
    EXPECT_EQ(kinds, (QList<Req>{Req::Program, Req::Program, Req::Program, Req::End, Req::Program,
                                 Req::Identify, Req::PasswordBlock}));
    EXPECT_EQ(Script().texts(), (QStringList{text(2003), text(2005)}));
    EXPECT_FALSE(openDuringQuestion);
    EXPECT_EQ(transport.opens - opens, 2);  // the start and Retry
    expectRadioHoldsTheImage(fullWriteOrder());
}

// While the Retry/Cancel question is open the session sends nothing and takes
// no reply: an acknowledgement arriving during the question of a restart
// (port open) does not carry the restart on.
TEST_F(SessionRun, BytesArrivingWhileTheRetryQuestionIsOpenAreIgnored)
{
    session.setReplyTimeout(200);  // only the dropped replies may time out
    loadFullRadio();
    useFaults({"drop:read:20:3", "drop:end:1:3"});
    Script().queueAnswer(MessageService::Answer::Retry);
    Script().queueAnswer(MessageService::Answer::Retry);
    ModalMessages boxes(0);
    QList<bool> portOpen;
    QList<int> sentMeanwhile;
    boxes.whileOpen = [&](const QString& t) {
        if (t != text(2003))
            return;
        portOpen.append(transport.isOpen());
        const int before = transport.writes;
        if (transport.isOpen())
            transport.write(BuildFrame(EndPayload()));  // the radio answers 0x06 at once
        ModalMessages::spin(150);
        sentMeanwhile.append(transport.writes - before - (portOpen.last() ? 1 : 0));
    };
    ASSERT_TRUE(run(CommRead));
    EXPECT_EQ(portOpen, (QList<bool>{false, true}));
    EXPECT_EQ(sentMeanwhile, (QList<int>{0, 0}));
    EXPECT_EQ(Script().texts(), (QStringList{text(2003), text(2003), text(2004)}));
    EXPECT_EQ(unique(radio.addresses(Req::Read)), fullReadOrder());
    expectImageIsTheRadios(fullReadOrder());
}

TEST_F(SessionRun, MissingAnswerToEndStillSucceeds)
{
    fastTimeouts();
    FillFullData();
    useFaults({"noend"});
    ASSERT_TRUE(run(CommWrite));
    EXPECT_EQ(radio.count(Req::End), 3);
    EXPECT_EQ(Script().texts(), QStringList{text(2005)});
}

// ---- the port

TEST_F(SessionRun, PortFailures)
{
    fastTimeouts();
    const QString port = text(2002);
    // The port cannot be opened at the start: nothing is started.
    transport.failOpens = 1;
    CommOperation = CommRead;
    EXPECT_FALSE(session.StartSession());
    EXPECT_EQ(Script().texts(), QStringList{port});
    EXPECT_FALSE(session.busy());
    EXPECT_EQ(radio.count(Req::Any), 0);

    // A frame cannot be sent in the middle of a write.
    Script().clear();
    FillFullData();
    transport.failWritesFrom = transport.writes + 30;
    EXPECT_FALSE(run(CommWrite));
    EXPECT_EQ(Script().texts(), (QStringList{port, text(2007)}));
    EXPECT_EQ(ui.closes, 1);
    EXPECT_FALSE(ui.visible);
    EXPECT_FALSE(session.busy());
    EXPECT_FALSE(transport.isOpen());
    transport.failWritesFrom = 0;

    // Retry cannot open the port again.
    Script().clear();
    loadFullRadio();
    useFaults({"silent:any:10:100"});
    Script().queueAnswer(MessageService::Answer::Retry);
    ui = ScriptedSessionUi();
    ASSERT_TRUE(start(CommRead));
    transport.failOpens = 1;
    EXPECT_TRUE(waitEnd());
    EXPECT_FALSE(ui.success);
    EXPECT_EQ(Script().texts(), (QStringList{text(2003), port, text(2006)}));
    EXPECT_FALSE(ui.visible);
    EXPECT_EQ(CommOperation, 0);

    // The port closed while the command asked, and cannot be opened for the
    // first request: the port message, then the failure.
    Script().clear();
    radio.clearLog();
    radio.clearFaults();
    ui = ScriptedSessionUi();
    whileConfirming = [this] {
        transport.close();
        transport.failOpens = 1;
    };
    EXPECT_FALSE(run(CommRead));
    whileConfirming = nullptr;
    EXPECT_EQ(Script().texts(), (QStringList{port, text(2006)}));
    EXPECT_FALSE(ui.visible);
    EXPECT_FALSE(session.busy());
    EXPECT_EQ(radio.count(Req::Any), 0);

    // The next operation runs normally.
    Script().clear();
    ui = ScriptedSessionUi();
    EXPECT_TRUE(run(CommRead));
}

// A frame that cannot be sent ends the operation: an acknowledgement that
// arrives while the port message is open does not carry the write on.
TEST_F(SessionRun, NothingIsSentAfterAFrameCouldNotBeSent)
{
    ModalMessages boxes(200);
    FillFullData();
    useFaults({"duplicate:write:20:1:50"});
    // "PROGRAM", identify, the password block and 20 blocks go out; the 21st block fails.
    const int before = transport.writes;
    transport.failWritesFrom = before + 3 + 21;
    EXPECT_FALSE(run(CommWrite));
    EXPECT_EQ(Script().texts(), (QStringList{text(2002), text(2007)}));
    EXPECT_EQ(radio.count(Req::Write), 20);
    EXPECT_EQ(transport.writes - before, 3 + 21);
    EXPECT_FALSE(ui.visible);
    EXPECT_FALSE(transport.isOpen());
}

// ---- one operation at a time

TEST_F(SessionRun, NoSecondOperationWhileOneRuns)
{
    loadFullRadio();
    ASSERT_TRUE(start(CommEmbeddedRead));
    EXPECT_TRUE(session.busy());
    CommOperation = CommRead;
    EXPECT_FALSE(session.StartSession());
    EXPECT_TRUE(waitEnd());
    EXPECT_TRUE(ui.success);
    EXPECT_EQ(ui.endedOp, CommEmbeddedRead);
    EXPECT_EQ(ui.viewerShown, 1);
}

TEST_F(SessionRun, StartSessionWithoutAnOperationOpensNothing)
{
    for (int op : {0, 4, -1}) {
        CommOperation = op;
        EXPECT_FALSE(session.StartSession());
    }
    EXPECT_EQ(transport.opens, 0);
    EXPECT_TRUE(Script().texts().isEmpty());
}

TEST_F(SessionRun, CancelAtTheConfirmationClosesThePort)
{
    CommOperation = CommRead;
    ASSERT_TRUE(session.StartSession());
    EXPECT_TRUE(transport.isOpen());
    session.AbandonSession();
    EXPECT_FALSE(transport.isOpen());
    EXPECT_EQ(CommOperation, 0);
    EXPECT_FALSE(session.busy());
    EXPECT_TRUE(run(CommEmbeddedRead));
}

// ---- factory test area

TEST_F(SessionRun, TestAreaTravelsInFactoryMode)
{
    TestModeOn = 1;
    loadFullRadio();
    for (int i = 0; i < 32; ++i)
        radio.memory()[0x7FC0 + i] = char(i + 1);
    ASSERT_TRUE(run(CommRead));
    const QList<int> reads = radio.addresses(Req::Read);
    EXPECT_EQ(reads.mid(reads.size() - 3), (QList<int>{0x5BF0, 0x7FC0, 0x7FD0}));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(TestArea[size_t(i)], i + 1);
    EXPECT_EQ(TestValues[0], 1);
    EXPECT_EQ(TestValues[6], 7 * 256 + 8);
    EXPECT_EQ(TestValues[23], 32);

    // A write sends the packed test values after the image.
    radio.clearLog();
    Script().clear();
    ui = ScriptedSessionUi();
    TestValues.fill(0);
    TestValues[0] = 200;
    TestValues[6] = 1023;
    TestValues[23] = 77;
    radio.memory().fill(char(0xFF));
    ASSERT_TRUE(run(CommWrite));
    const QList<int> writes = radio.addresses(Req::Write);
    EXPECT_EQ(writes.mid(writes.size() - 3), (QList<int>{0x5BF0, 0x7FC0, 0x7FD0}));
    EXPECT_EQ(quint8(radio.memory().at(0x7FC0)), 200);
    EXPECT_EQ(radio.memory().mid(0x7FC6, 2), QByteArray::fromHex("03FF"));
    EXPECT_EQ(quint8(radio.memory().at(0x7FDF)), 77);
    EXPECT_TRUE(radio.strayWrites().isEmpty());

    // The embedded read still ends after 0x7AF0.
    radio.clearLog();
    ui = ScriptedSessionUi();
    ASSERT_TRUE(run(CommEmbeddedRead));
    EXPECT_EQ(radio.addresses(Req::Read).last(), 0x7AF0);
}

// The progress counts every block that goes out, the test area's too in
// factory mode, and never counts past its total: neither a resent request
// nor the block asked for again after Retry counts twice.
TEST_F(SessionRun, ProgressCountsEveryBlockSentAndNeverPassesItsTotal)
{
    const struct {
        int op;
        int testMode;
        int blocks;     // counted blocks: read pass 2 or the write
        int lastValue;  // the progress bar at the end
        int lostAt;     // the request (of the op's kind) lost three times, then Retry; 0 = none
    } cases[] = {
        {CommRead, 0, 1077, 99, 0},
        {CommRead, 1, 1079, 99, 0},
        {CommWrite, 0, 1082, 100, 0},
        {CommWrite, 1, 1084, 100, 0},
        {CommRead, 1, 1079, 99, 5 + 1078},  // the test area's first block
        {CommWrite, 1, 1084, 100, 1084},    // the test area's last block
        {CommWrite, 0, 1082, 100, 1082},    // the image's last block
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " test mode " << c.testMode << " lost at "
                                        << c.lostAt);
        TestModeOn = c.testMode;
        prepareFullTransfer(c.op);
        const Req kind = c.op == CommRead ? Req::Read : Req::Write;
        if (c.lostAt > 0) {
            fastTimeouts();
            useFaults({QStringLiteral("drop:%1:%2:3").arg(c.op == CommRead ? "read" : "write").arg(c.lostAt)});
            Script().queueAnswer(MessageService::Answer::Retry);
        } else {
            radio.clearLog();
        }
        ASSERT_TRUE(run(c.op));
        const QList<int> sent = unique(radio.addresses(kind));
        if (c.lostAt > 0) {
            // Sent, resent twice, and asked for again after Retry.
            const QList<int> all = radio.addresses(kind);
            ASSERT_GE(all.size(), c.lostAt);
            EXPECT_EQ(all.count(all.at(c.lostAt - 1)), 4);
        }
        // A read's first five requests are pass 1, which counts nothing.
        const int counted = int(sent.size()) - (c.op == CommRead ? 5 : 0);
        EXPECT_EQ(counted, c.blocks);
        EXPECT_EQ(TransferBlocksTotal, c.blocks);
        EXPECT_EQ(TransferBlocksDone, c.blocks);
        ASSERT_FALSE(ui.values.isEmpty());
        EXPECT_EQ(ui.values.last(), c.lastValue);
        // After a Retry the bar starts again from 0 with the new handshake.
        const auto fromLastStart = ui.values.begin() + std::max(qsizetype(0), ui.values.lastIndexOf(0));
        EXPECT_TRUE(std::is_sorted(fromLastStart, ui.values.end()));
        EXPECT_EQ(ui.values.count(100), c.lastValue == 100 ? 1 : 0);
    }
}
