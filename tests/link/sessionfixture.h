#pragma once
// A session wired to the in-process simulated radio and a scripted UI, and
// the steps the main window's radio commands take to start an operation.

#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "link/codec.h"
#include "link/image.h"
#include "link/session.h"
#include "link/sessionui.h"
#include "link/sim/fullradio.h"
#include "link/sim/radiosim.h"
#include "link/sim/simtransport.h"
#include "link/testdata.h"
#include "platform/messageservice.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class ScriptedSessionUi : public SessionUi {
public:
    void showProgress(int op) override
    {
        shownFor = op;
        visible = true;
        ++shows;
    }
    bool progressVisible() const override { return visible; }
    void setProgressValue(int percent) override { values.append(percent); }
    void closeProgress() override
    {
        if (visible)
            ++closes;
        visible = false;
    }
    void askPassword() override
    {
        ++passwordAsks;
        if (whilePasswordOpen)
            whilePasswordOpen();
        // nullopt = Cancel; a text = typed and OK.
        if (!typed.isEmpty()) {
            const std::optional<QString> t = typed.takeFirst();
            if (t)
                EnteredPassWord = *t;
        }
    }
    void showEmbeddedMessage() override
    {
        ++viewerShown;
        if (whileViewerOpen)
            whileViewerOpen();
    }
    void redrawData() override { ++redraws; }
    void operationEnded(int op, bool ok) override
    {
        ended = true;
        endedOp = op;
        success = ok;
    }

    int shownFor = 0;
    bool visible = false;
    int shows = 0;
    int closes = 0;
    QList<int> values;
    int passwordAsks = 0;
    QList<std::optional<QString>> typed;
    std::function<void()> whilePasswordOpen;
    int viewerShown = 0;
    std::function<void()> whileViewerOpen;
    int redraws = 0;
    bool ended = false;
    int endedOp = 0;
    bool success = false;
};

// The program's message boxes run the event loop while they are open, so
// replies keep arriving meanwhile. This stands in for them: each box first
// runs `whileOpen` (by default it lets events run for `ms`), then answers
// from the script. Installed for the lifetime of the object.
class ModalMessages : public MessageService {
public:
    explicit ModalMessages(int ms) : m_ms(ms) { SetMessageService(this); }
    ~ModalMessages() override { SetMessageService(&Script()); }

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        if (whileOpen)
            whileOpen(text);
        else
            spin(m_ms);
        return Script().message(text, buttons, icon, title);
    }
    QString openFileName(const QString& t, const QString& d, const QString& f) override
    {
        return Script().openFileName(t, d, f);
    }
    QString saveFileName(const QString& t, const QString& d, const QString& f, const QString& n) override
    {
        return Script().saveFileName(t, d, f, n);
    }

    static void spin(int ms) { RunEventsFor(ms); }

    std::function<void(const QString&)> whileOpen;

private:
    int m_ms;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LangFilePath = QStringLiteral("/language/english.ini");
        LangIndex = 1;
        InitBilingualMessages();
        InitIncludeRanges();
        session.setTransport(&transport);
        session.setUi(&ui);
        // Long enough that a busy machine never times out a reply that is on
        // its way; tests of lost replies shorten it.
        session.setReplyTimeout(1000);
        EnteredPassWord.clear();
        CommOperation = 0;
        LinkState = 0;
        TestModeOn = 0;
        RangeMode = 0;
        ClearRadioImage();
        TestArea.fill(0);
        EmbeddedMessageBuffer.fill(0);
        ModelString = CurrentVariant().modelCode;
        VersionString = QStringLiteral("V100");
        BandIndex = 2;
        radio.bandByte = 2;
    }

    // What the commands do up to the first request; false when StartSession
    // refused.
    bool start(int op)
    {
        CommOperation = op;
        if (!session.StartSession()) {
            CommOperation = 0;
            return false;
        }
        // Read and write ask the user to go on, with the port open.
        if (whileConfirming && op != CommEmbeddedRead)
            whileConfirming();
        switch (op) {
        case CommRead:
            ClearRadioImage();
            PrepareReadRanges(0);
            session.BeginTransfer();
            break;
        case CommWrite:
            ClearRadioImage();
            WriteDataOk = true;
            SetCommData();
            PrepareWriteRanges();
            written = RadioImage;
            if (!WriteDataOk) {
                session.AbandonSession();
                return false;
            }
            session.BeginTransfer();
            break;
        case CommEmbeddedRead:
            RangeMode = RangeEveryBlock;
            session.SendProgramRequest();
            break;
        }
        return true;
    }

    // Runs the event loop until the operation has ended (or `ms` passed).
    bool waitEnd(int ms = 30000)
    {
        if (!ui.ended) {
            QEventLoop loop;
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&session, &LinkSession::finished, &loop, &QEventLoop::quit);
            guard.start(ms);
            loop.exec();
        }
        return ui.ended;
    }

    // Starts and runs an operation; true when it ended with success.
    bool run(int op)
    {
        ui.ended = false;
        if (!start(op))
            return false;
        return waitEnd() && ui.success;
    }

    // The radio's memory as the full radio data encode it.
    void loadFullRadio()
    {
        FillFullData();
        ASSERT_TRUE(PutRecordsIntoRadio(radio));
        fullImage = RadioImage;
    }

    // The radio with a clean log and exactly these faults.
    void useFaults(const QStringList& specs)
    {
        radio.clearLog();
        radio.clearFaults();
        for (const QString& spec : specs) {
            RadioSim::Fault f;
            ASSERT_TRUE(RadioSim::parseFault(spec, &f, nullptr)) << spec.toStdString();
            radio.addFault(f);
        }
    }

    static QString text(int key) { return GetLangText(key); }
    // For tests that wait for time-outs.
    void fastTimeouts() { session.setReplyTimeout(100); }

    // Runs in start() where a read or write command asks its question.
    std::function<void()> whileConfirming;
    RadioSim radio;
    SimTransport transport{&radio};
    LinkSession session;
    ScriptedSessionUi ui;
    std::array<quint8, RadioImageSize> written{};
    std::array<quint8, RadioImageSize> fullImage{};
};
