/*
 * Builds a main window with named tool bar, status bar and checkable actions, then registers
 * itself with SetMainWindowHost until it is destroyed. Each host override appends a line of text
 * to calls, so a test can compare the exact order and arguments of what commands asked for.
 * HostedShellFixture starts the program, creates the host, and then clears Script().
 */
#pragma once
// A stand-in main window for the command tests: records what the commands
// ask of it and carries the named actions and bars they look for.

#include "cmdfixture.h"
#include "shell/commands.h"
#include "support/testenv.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>
#include <QToolBar>

#include <memory>

class FakeHost : public MainWindowHost {
public:
    FakeHost()
    {
        window.setObjectName(QStringLiteral("frmMain"));
        toolBar = window.addToolBar(QStringLiteral("tools"));
        toolBar->setObjectName(QStringLiteral("tbToolBar"));
        window.statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
        toolBarItem = checkable("MnuViewToolBar", true);
        statusBarItem = checkable("MnuViewStatusBar", true);
        testButton = checkable("TTest", true);
        toolBar->addAction(testButton);
        // Registration comes after every named object exists, so nothing reaches a half-built
        // host.
        SetMainWindowHost(this);
    }
    // Unregistering keeps commands from calling a destroyed host.
    ~FakeHost() override { SetMainWindowHost(nullptr); }

    QWidget* HostWidget() override { return &window; }
    void ShowListByData() override { calls << QStringLiteral("ShowListByData"); }
    void ShowCaption() override { calls << QStringLiteral("ShowCaption"); }
    void Form_ReLoad() override { calls << QStringLiteral("Form_ReLoad"); }
    void SizeControls() override { calls << QStringLiteral("SizeControls"); }
    // The argument is part of the record: ShowTestMode(1) appends "ShowTestMode 1".
    void ShowTestMode(int on) override { calls << QStringLiteral("ShowTestMode %1").arg(on); }
    void ReShowCols(int col) override { calls << QStringLiteral("ReShowCols %1").arg(col); }
    void HideCellEditors() override { calls << QStringLiteral("HideCellEditors"); }
    void ShowGrid(int index) override { calls << QStringLiteral("ShowGrid %1").arg(index); }
    void EditCurrentChannel() override { calls << QStringLiteral("EditCurrentChannel"); }

    QMainWindow window;
    QToolBar* toolBar = nullptr;
    QAction* toolBarItem = nullptr;
    QAction* statusBarItem = nullptr;
    QAction* testButton = nullptr;
    QStringList calls;

private:
    // The window owns and deletes each action; only testButton is placed on the tool bar.
    QAction* checkable(const char* name, bool checked)
    {
        auto* a = new QAction(&window);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    }
};

// A started program whose commands reach a FakeHost in place of the main
// window.
class HostedShellFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        startUp();
        host = std::make_unique<FakeHost>();
        // Clearing last means tests see only what they cause themselves, not what startup did.
        Script().clear();
    }
    void TearDown() override
    {
        // The host is unregistered and destroyed before the base teardown runs.
        host.reset();
        ShellFixture::TearDown();
    }
    std::unique_ptr<FakeHost> host;
};
