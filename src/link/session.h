#pragma once
// One radio operation from the first request to the last: handshake
// ("PROGRAM"), identify, password block, the block reads or writes, "END";
// the 300 ms reply time-out with two resends and then the Retry/Cancel
// question, the password question, and the end of the operation (apply a read,
// report a write, open the embedded-message viewer).
//
// Everything runs on the user-interface thread in two handlers: the
// transport's receive signal and the time-out. Nothing waits for the port.
//
// How a command drives it (the main window's Read, Write and embedded-message
// commands):
//   if (LinkBusy()) return;                  // one operation at a time
//   CommOperation = CommRead;                // or CommWrite / CommEmbeddedRead
//   if (!StartSession()) { CommOperation = 0; return; }   // port message shown
//   read/write: ask to continue; on Cancel AbandonSession() and return;
//     read:  ClearRadioImage(); PrepareReadRanges(0);
//     write: ClearRadioImage(); WriteDataOk = true; SetCommData(); PrepareWriteRanges();
//            if (!WriteDataOk) { AbandonSession(); return; }
//     BeginTransfer();                       // progress dialog, then "PROGRAM"
//   embedded read: RangeMode = RangeEveryBlock; SendProgramRequest();
// The operation then runs on its own and ends in EndSession, which closes the
// port and the progress dialog, shows the result and calls
// SessionUi::operationEnded; LinkSession::finished is emitted last.
//
// Each reply is accepted only while its own request is outstanding; bytes
// that arrive while a question is open are dropped. The acknowledgement 0x06
// names no request, so it counts only when it is the only byte received since
// its request went out: a byte of a late frame, or any other stray byte,
// makes the reply invalid, and the request is sent again on the time-out.
// When a request had to be sent again, the radio may still answer the earlier
// copies: once it is answered, the session waits for the line to be quiet for
// one reply time-out, dropping what arrives, before the next request, so such
// a late answer cannot pass for the answer to the next one.
//
// StartSession opens the port; after it only the start of a handshake opens
// it again (the first request, and a restart after Retry or the password
// question). A port found closed when a frame is to be sent mid-exchange
// ends the operation on the port message.
//
// After a restart (Retry, or a password typed in the dialog) the block whose
// request went unanswered is requested or written again, and counted once.

#include "link/frame.h"
#include "link/linkstate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class LinkTransport;
class SessionUi;

class LinkSession : public QObject {
    Q_OBJECT
public:
    explicit LinkSession(QObject* parent = nullptr);
    ~LinkSession() override;

    // The channel to the radio (not owned). Without one, the session uses a
    // serial port on ComPortNumber.
    void setTransport(LinkTransport* transport);
    LinkTransport* transport();
    // What the session shows or asks (not owned); without one nothing is shown
    // but the messages.
    void setUi(SessionUi* ui);
    SessionUi* ui() const;

    // The reply time-out, 300 ms.
    void setReplyTimeout(int ms) { m_timer.setInterval(ms); }
    int replyTimeout() const { return m_timer.interval(); }

    // Prepares the transfer for CommOperation and opens the port; false when
    // nothing was started (no such operation, another one running, or the
    // port cannot be opened: then the port message has been shown).
    bool StartSession();
    // After the command's confirmation and planning of a read or write: shows
    // the progress dialog and sends the first request. A write in factory mode
    // adds the test area's blocks to the planned total.
    void BeginTransfer();
    // Closes the port of a session that was started but not begun (Cancel at
    // the confirmation, a failed conversion); CommOperation := 0.
    void AbandonSession();
    // "PROGRAM": LinkState 1. The embedded-message read starts with it.
    void SendProgramRequest();
    // Compares the radio's identity with the program's own; shows the
    // model, version and band messages.
    bool CheckRadioIdentity();
    // Ends the operation (see the header comment).
    void EndSession(bool success);

    // True from StartSession until the end of EndSession.
    bool busy() const { return m_active; }
    // True while the session waits for the line to fall quiet after a
    // request that had to be sent again was answered.
    bool settling() const { return m_settling; }
    // The operation this session runs (CommOperation when it started).
    int operation() const { return m_op; }
    // The identity of the radio from its last identify reply.
    const RadioIdentity& radioIdentity() const { return m_identity; }

signals:
    // The operation has ended; emitted after everything else.
    void finished(int commOperation, bool success);

private:
    enum class Pending { None, Program, Identify, PasswordBlock, Block, End };

    void onReceived();
    void onTimeout();
    void stopSettling();
    bool OpenPortForHandshake();
    bool SendFrame(const QByteArray& payload, int replyLength, Pending pending);
    void ResendFrame();
    void failOnPort();
    void NextSessionStep();
    void SendIdentifyRequest();
    void SendPasswordBlockRequest();
    void SendNextReadRequest();
    void SendNextWriteBlock();
    void sendReadAt(qint32 address);
    void sendWriteAt(qint32 address);
    void StepProgress();
    void ShowProgressPercent(int percent);
    void EndTransfer();
    void RestartSession();
    void SendEndRequest();
    void PasswordQuestion();
    bool askRetry();
    void applyRead();
    bool withTestArea() const;

    LinkTransport* m_transport = nullptr;
    LinkTransport* m_ownTransport = nullptr;
    SessionUi* m_ui = nullptr;
    QTimer m_timer;
    // The quiet time after a request that was sent more than once.
    QTimer m_settleTimer;
    QElapsedTimer m_settleClock;
    bool m_settling = false;
    // Bytes received since the last request (or its resend) went out.
    qint64 m_windowBytes = 0;
    Pending m_pending = Pending::None;
    int m_op = 0;
    bool m_active = false;
    bool m_ending = false;
    bool m_questionOpen = false;
    qint32 m_resumeBlock = -1;
    QByteArray m_passwordBlock;
    RadioIdentity m_identity;
};

// The session of the program.
LinkSession& Link();

// The routines of the link under their usual names; they act on Link().
bool StartSession();
void BeginTransfer();
void AbandonSession();
void SendProgramRequest();
bool CheckRadioIdentity();
void EndSession(bool success);
// True while a radio operation runs: the radio commands are refused then.
bool LinkBusy();
