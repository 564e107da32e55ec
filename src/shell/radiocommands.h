#pragma once
// The glue between the main window's radio commands and the link session.

class MainWindowHost;

// Installs the session's dialogs (progress, password, the embedded-message
// viewer) for `host`'s window and its redraw; nullptr removes them.
void InstallSessionUi(MainWindowHost* host);
