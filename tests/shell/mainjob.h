#pragma once
// The shell's end-to-end tests: the main window, its commands and the link
// over a real serial port (a pseudo-terminal) against simulated radios.

#include "cmdfixture.h"

#include "link/linkstate.h"
#include "link/session.h"
#include "link/sim/ptyradio.h"

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until the radio operation in progress has ended.
inline bool WaitForOperationEnd(int ms = 60000)
{
    if (CommOperation == CommNone && !LinkBusy())
        return true;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&Link(), &LinkSession::finished, &loop, &QEventLoop::quit);
    guard.start(ms);
    loop.exec();
    return CommOperation == CommNone && !LinkBusy();
}

// Opens the simulated radio's terminal, serves it and makes it the port the
// program opens.
inline ::testing::AssertionResult ServeOnPort(PtyRadio& pty)
{
    QString error;
    if (!pty.open(&error))
        return ::testing::AssertionFailure() << error.toStdString();
    pty.start();
    ComPortNumber = pty.path();
    return ::testing::AssertionSuccess();
}

class MainJob : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Generous, so that a loaded test machine never loses a reply by
        // accident; the injected faults still lose theirs.
        Link().setReplyTimeout(1000);
    }
    void TearDown() override
    {
        Link().setReplyTimeout(300);
        ComPortNumber.clear();
        ShellFixture::TearDown();
    }
};
