#include "link/session.h"

#include "link/commlog.h"

#include "data/datafile.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "link/codec.h"
#include "link/embeddedinfo.h"
#include "link/image.h"
#include "link/serialtransport.h"
#include "link/sessionui.h"
#include "link/testdata.h"
#include "platform/messageservice.h"
#include "variants/variant.h"

namespace {

// Language keys of the link's messages.
constexpr int PortErrorKey = 2002;
constexpr int NoReplyKey = 2003;
constexpr int ReadDoneKey = 2004;
constexpr int WriteDoneKey = 2005;
constexpr int FailedKey[4] = {0, 2006, 2007, 2008};  // by CommOperation

constexpr int ReplyTimeoutMs = 300;
// A request without a reply in time is sent again this many times before the
// user is asked whether to retry.
constexpr int MaxResends = 2;
// The quiet time after a resent request ends at the latest after this many
// reply time-outs, so a line that never falls silent cannot hold the
// operation up: the next request's own checks then deal with the noise.
constexpr int MaxSettleTimeouts = 3;
constexpr qint32 EmbeddedLastByte = 0x7AFF;
const QString ExpectedVersion = QStringLiteral("V100");

void showOk(const QString& text)
{
    Messages().message(text, MessageService::Buttons::Ok);
}

SessionUi& nullUi()
{
    static SessionUi ui;
    return ui;
}

}  // namespace

LinkSession::LinkSession(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(ReplyTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &LinkSession::onTimeout);
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &LinkSession::NextSessionStep);
}

LinkSession::~LinkSession()
{
    delete m_ownTransport;
}

void LinkSession::setTransport(LinkTransport* transport)
{
    if (m_transport)
        disconnect(m_transport, nullptr, this, nullptr);
    m_transport = transport;
    if (m_transport)
        connect(m_transport, &LinkTransport::received, this, &LinkSession::onReceived);
}

LinkTransport* LinkSession::transport()
{
    if (!m_transport) {
        if (!m_ownTransport)
            m_ownTransport = new SerialTransport;
        setTransport(m_ownTransport);
    }
    return m_transport;
}

void LinkSession::setUi(SessionUi* ui)
{
    m_ui = ui;
}

SessionUi* LinkSession::ui() const
{
    return m_ui ? m_ui : &nullUi();
}

bool LinkSession::withTestArea() const
{
    return TestModeOn == 1 && m_op != CommEmbeddedRead;
}

// ---- start and end

bool LinkSession::StartSession()
{
    if (m_active)
        return false;
    const int op = CommOperation;
    switch (op) {
    case CommRead:
        TransferEnd = LastImageBlock;
        TransferAddress = 0 - ReadBlockSize;
        break;
    case CommWrite:
        TransferEnd = LastImageBlock;
        TransferAddress = 0 - WriteBlockSize;
        break;
    case CommEmbeddedRead:
        TransferEnd = EmbeddedLastByte;
        TransferAddress = EmbeddedMessageAddress - ReadBlockSize;
        break;
    default:
        return false;
    }
    m_timer.stop();
    stopSettling();
    LinkState = 0;
    LinkTransport* t = transport();
    if (t->isOpen())
        t->close();
    t->setReceiveThreshold(1);
    if (!t->open()) {
        showOk(GetLangText(PortErrorKey));
        return false;
    }
    // The communication log (off unless switched on for tests).
    if (!OpenCommLog()) {
        t->close();
        showOk(GetLangText(PortErrorKey));
        return false;
    }
    WriteCommLogLine(QStringLiteral("Start ComPort Commnunication."));
    m_op = op;
    m_active = true;
    m_pending = Pending::None;
    m_questionOpen = false;
    m_resumeBlock = -1;
    m_passwordBlock.clear();
    ProgressPercent = 0;
    return true;
}

void LinkSession::BeginTransfer()
{
    if (!m_active || LinkState != 0)
        return;
    // A write planned its blocks before it began; the test area follows them.
    if (m_op == CommWrite && withTestArea())
        TransferBlocksTotal += TestAreaBlockCount;
    if (m_op == CommRead || m_op == CommWrite)
        ui()->showProgress(m_op);
    if (m_active)
        SendProgramRequest();
}

void LinkSession::AbandonSession()
{
    if (!m_active)
        return;
    m_timer.stop();
    stopSettling();
    transport()->close();
    CloseCommLog();
    m_active = false;
    m_pending = Pending::None;
    m_op = 0;
    LinkState = 0;
    CommOperation = 0;
}

void LinkSession::EndSession(bool success)
{
    // Once: the result message and the viewer run their own event loops.
    if (!m_active || m_ending)
        return;
    m_ending = true;
    const int op = m_op;
    m_pending = Pending::None;
    ui()->closeProgress();
    m_timer.stop();
    stopSettling();
    if (transport()->isOpen())
        transport()->close();
    CloseCommLog();
    if (success) {
        switch (op) {
        case CommRead: {
            const QString done = GetLangText(ReadDoneKey);
            applyRead();
            ui()->redrawData();
            showOk(done);
            break;
        }
        case CommWrite:
            showOk(GetLangText(WriteDoneKey));
            break;
        case CommEmbeddedRead:
            ParseEmbeddedInfo();
            ui()->showEmbeddedMessage();
            break;
        }
    } else if (op >= CommRead && op <= CommEmbeddedRead) {
        showOk(GetLangText(FailedKey[op]));
    }
    LinkState = 0;
    CommOperation = 0;
    m_active = false;
    m_ending = false;
    m_op = 0;
    ui()->operationEnded(op, success);
    emit finished(op, success);
}

void LinkSession::applyRead()
{
    // The band was checked against the build's table when the radio
    // identified itself, so applying it cannot fail here.
    if (!ApplyRadioBand())
        return;
    GetCommData();
    DataIsNew = true;
    DataFileName = QStringLiteral("new.dat");
    PrepareFileCopy();
}

bool LinkSession::CheckRadioIdentity()
{
    m_timer.stop();
    bool ok = true;
    if (m_identity.model != CurrentVariant().modelCode) {
        showOk(InLanguage(MessageTable.ModelWrongText));
        ok = false;
    } else if (m_identity.version != ExpectedVersion) {
        showOk(InLanguage(MessageTable.VersionWrongText));
        ok = false;
    }
    // A write needs the data's band; a read needs a band this build knows,
    // since the radio's band becomes the data's band.
    const bool bandWrong = (m_op == CommWrite && RadioBand != BandIndex)
        || (m_op == CommRead && !IsApplicableRadioBand(RadioBand));
    if (bandWrong) {
        showOk(InLanguage(MessageTable.BandErrorText));
        ok = false;
    }
    if (ok) {
        ModelString = m_identity.model;
        VersionString = m_identity.version;
    }
    return ok;
}

// ---- sending

bool LinkSession::SendFrame(const QByteArray& payload, int replyLength, Pending pending)
{
    if (!m_active)
        return false;
    LinkTransport* t = transport();
    // Sending never opens the port (see OpenPortForHandshake): closed here,
    // it went away in the middle of an exchange, and the operation ends on it.
    if (!t->isOpen()) {
        failOnPort();
        return false;
    }
    const bool resend = pending == Pending::None;
    if (!resend) {
        const QByteArray frame = BuildFrame(payload);
        if (frame.isEmpty()) {
            failOnPort();
            return false;
        }
        ExpectedReplyLength = replyLength;
        ResendCount = 0;
        FrameBuffer = frame;
        m_pending = pending;
    }
    t->setReceiveThreshold(ExpectedReplyLength);
    m_timer.start();
    t->clearBuffers();
    m_windowBytes = 0;
    WriteCommLogBytes(FrameBuffer, QStringLiteral("ToRadio:"));
    if (!t->write(FrameBuffer)) {
        failOnPort();
        return false;
    }
    return true;
}

void LinkSession::ResendFrame()
{
    ++ResendCount;
    SendFrame(QByteArray(), 0, Pending::None);
}

void LinkSession::failOnPort()
{
    // Nothing is outstanding any more: a reply arriving while the message is
    // open must not carry the operation on.
    m_pending = Pending::None;
    m_timer.stop();
    showOk(GetLangText(PortErrorKey));
    EndSession(false);
}

// Only the start of a handshake opens a closed port, whatever closed it: the
// first request of an operation (the line may have gone away and come back
// while the command's question was open), and a restart after Retry or the
// password question. What answers there is identified (its model and
// version) before any block moves; for a read or a write its password block
// is read and checked too, while the embedded-message read reads none. In the
// middle of an exchange a closed port went away with its line, and its name
// may by now stand for another device (an adapter plugged in again, a
// terminal number given anew) that has been through no handshake: sending a
// frame never opens it.
bool LinkSession::OpenPortForHandshake()
{
    LinkTransport* t = transport();
    if (t->isOpen() || t->open())
        return true;
    failOnPort();
    return false;
}

void LinkSession::SendProgramRequest()
{
    if (!m_active || !OpenPortForHandshake())
        return;
    ProgressPercent = 0;
    LinkState = 1;
    SendFrame(ProgramPayload(), Frame::ProgramReplyLength, Pending::Program);
}

void LinkSession::SendIdentifyRequest()
{
    SendFrame(IdentifyPayload(), Frame::IdentifyReplyLength, Pending::Identify);
}

void LinkSession::SendPasswordBlockRequest()
{
    SendFrame(ReadPayload(Frame::PasswordBlockAddress, ReadBlockSize),
              ReadBlockSize + Frame::BlockReplyOverhead, Pending::PasswordBlock);
}

void LinkSession::sendReadAt(qint32 address)
{
    SendFrame(ReadPayload(address, ReadBlockSize), ReadBlockSize + Frame::BlockReplyOverhead,
              Pending::Block);
}

void LinkSession::sendWriteAt(qint32 address)
{
    const QByteArray data = BlockAt(address, WriteBlockSize);
    if (data.size() != WriteBlockSize) {
        // The plan never leaves the image and the test area.
        EndSession(false);
        return;
    }
    SendFrame(WritePayload(address, data), Frame::AckReplyLength, Pending::Block);
}

void LinkSession::SendNextReadRequest()
{
    if (m_resumeBlock >= 0) {
        // After a restart: the block whose reply never came, again.
        TransferAddress = m_resumeBlock;
        m_resumeBlock = -1;
        sendReadAt(TransferAddress);
        return;
    }
    const qint32 next = NextReadBlock(TransferAddress, TransferEnd, withTestArea());
    if (next == TransferComplete) {
        EndTransfer();
        return;
    }
    TransferAddress = next;
    if (m_op == CommRead && RangeMode == RangeReadPass2)
        StepProgress();
    sendReadAt(next);
}

void LinkSession::SendNextWriteBlock()
{
    if (m_resumeBlock >= 0) {
        TransferAddress = m_resumeBlock;
        m_resumeBlock = -1;
        sendWriteAt(TransferAddress);
        return;
    }
    const qint32 next = NextWriteBlock(TransferAddress, TransferEnd, withTestArea());
    if (next == TransferComplete) {
        // Every planned block has gone out: the write is complete.
        ShowProgressPercent(100);
        EndTransfer();
        return;
    }
    StepProgress();
    TransferAddress = next;
    sendWriteAt(next);
}

void LinkSession::StepProgress()
{
    ++TransferBlocksDone;
    ShowProgressPercent(TransferPercent());
}

void LinkSession::ShowProgressPercent(int percent)
{
    if (percent == ProgressPercent)
        return;
    ProgressPercent = percent;
    if (ui()->progressVisible())
        ui()->setProgressValue(percent);
}

void LinkSession::EndTransfer()
{
    LinkState = 69;
    SendEndRequest();
}

void LinkSession::RestartSession()
{
    if (!OpenPortForHandshake())
        return;
    // Remember the block whose request is outstanding, to ask for it again
    // once the handshake is through.
    if (m_pending == Pending::Block)
        m_resumeBlock = TransferAddress;
    LinkState = 45;
    SendEndRequest();
}

void LinkSession::SendEndRequest()
{
    SendFrame(EndPayload(), Frame::AckReplyLength, Pending::End);
}

// ---- receiving

void LinkSession::onReceived()
{
    const QByteArray bytes = transport()->takeReceived();
    WriteCommLogBytes(bytes, QStringLiteral("ToPC:"));
    const bool firstInWindow = m_windowBytes == 0;
    m_windowBytes += bytes.size();
    if (m_settling) {
        // A late answer to an earlier copy: the line is not quiet yet.
        if (m_settleClock.elapsed() + m_timer.interval() <= MaxSettleTimeouts * m_timer.interval())
            m_settleTimer.start(m_timer.interval());
        return;
    }
    if (!m_active || m_questionOpen || m_pending == Pending::None)
        return;
    if (CheckReplyFrame(bytes, ExpectedReplyLength)) {
        switch (m_pending) {
        case Pending::Program:
            if (IsProgramReply(bytes))
                NextSessionStep();
            return;
        case Pending::Identify: {
            RadioIdentity id;
            if (!ParseIdentifyReply(bytes, &id))
                return;
            // Answered: a second copy arriving while an identity message is
            // open is not checked again.
            m_pending = Pending::None;
            m_identity = id;
            RadioBand = id.band;
            RadioBandText = BandTextOf(id.band);
            if (CheckRadioIdentity()) {
                NextSessionStep();
            } else {
                m_timer.stop();
                EndSession(false);
            }
            return;
        }
        case Pending::PasswordBlock: {
            BlockReply r;
            if (m_op == CommEmbeddedRead || !ParseBlockReply(bytes, &r)
                || r.address != Frame::PasswordBlockAddress || r.length != ReadBlockSize)
                return;
            m_passwordBlock = r.data;
            if (IsRadioPasswordAccepted(m_passwordBlock, EnteredPassWord))
                NextSessionStep();
            else
                PasswordQuestion();
            return;
        }
        case Pending::Block: {
            BlockReply r;
            if (m_op == CommWrite || !ParseBlockReply(bytes, &r) || r.address != TransferAddress
                || r.length != ReadBlockSize)
                return;
            if (!StoreReceivedBlock(TransferAddress, r.data))
                return;
            NextSessionStep();
            return;
        }
        default:
            return;
        }
    }
    // A bare acknowledgement answers only a block write or "END", and only
    // when nothing else came since the request went out: the 0x06 of a late
    // frame arriving a byte at a time must not acknowledge a write.
    if (firstInWindow && IsAckReply(bytes)
        && ((m_pending == Pending::Block && m_op == CommWrite) || m_pending == Pending::End))
        NextSessionStep();
}

void LinkSession::NextSessionStep()
{
    m_timer.stop();
    m_pending = Pending::None;
    if (ResendCount > 0 && LinkState != 69 && !m_settling && m_active) {
        // The request went out more than once and the radio may still answer
        // an earlier copy: let the line fall quiet before the next request.
        m_settling = true;
        m_settleClock.start();
        transport()->setReceiveThreshold(1);
        m_settleTimer.start(m_timer.interval());
        return;
    }
    m_settling = false;
    switch (LinkState) {
    case 1:
        LinkState = 2;
        if (m_op == CommRead || m_op == CommWrite)
            ui()->setProgressValue(0);
        SendIdentifyRequest();
        break;
    case 2:
        LinkState = 3;
        if (m_op == CommEmbeddedRead)
            SendNextReadRequest();
        else
            SendPasswordBlockRequest();
        break;
    case 3:
        if (m_op == CommWrite)
            SendNextWriteBlock();
        else
            SendNextReadRequest();
        break;
    case 45:
        LinkState = 1;
        SendProgramRequest();
        break;
    case 69:
        EndSession(true);
        break;
    default:
        break;
    }
}

void LinkSession::PasswordQuestion()
{
    m_timer.stop();
    m_questionOpen = true;
    ui()->askPassword();
    m_questionOpen = false;
    if (!m_active)
        return;
    if (IsRadioPasswordAccepted(m_passwordBlock, EnteredPassWord)) {
        // The pending request stays the password block, so the restart does
        // not take it for an unanswered data block.
        RestartSession();
    } else {
        EndSession(false);
    }
}

void LinkSession::stopSettling()
{
    m_settleTimer.stop();
    m_settling = false;
}

// ---- time-out

bool LinkSession::askRetry()
{
    m_questionOpen = true;
    const auto answer = Messages().message(GetLangText(NoReplyKey),
                                           MessageService::Buttons::RetryCancel);
    m_questionOpen = false;
    return answer == MessageService::Answer::Retry;
}

void LinkSession::onTimeout()
{
    m_timer.stop();
    if (!m_active)
        return;
    if (ResendCount < MaxResends) {
        ResendFrame();
        return;
    }
    switch (LinkState) {
    case 1:
    case 2:
    case 3: {
        transport()->close();
        if (!askRetry()) {
            EndSession(false);
            return;
        }
        RestartSession();
        return;
    }
    case 45:
        if (askRetry())
            RestartSession();
        else
            EndSession(false);
        return;
    case 69:
        EndSession(true);
        return;
    default:
        return;
    }
}

// ---- the program's session

LinkSession& Link()
{
    static LinkSession* session = new LinkSession;
    return *session;
}

bool StartSession()
{
    return Link().StartSession();
}

void BeginTransfer()
{
    Link().BeginTransfer();
}

void AbandonSession()
{
    Link().AbandonSession();
}

void SendProgramRequest()
{
    Link().SendProgramRequest();
}

bool CheckRadioIdentity()
{
    return Link().CheckRadioIdentity();
}

void EndSession(bool success)
{
    Link().EndSession(success);
}

bool LinkBusy()
{
    return Link().busy();
}
