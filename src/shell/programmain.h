#pragma once
// The program's entry: start-up, the main window, the event loop.

#include <functional>

class QWidget;

// Runs the program and returns its exit code. `onShown`, when given, is
// called once the main window has been shown (the start-up benchmark uses it).
int ProgramMain(int argc, char* argv[], std::function<void(QWidget*)> onShown = {});
