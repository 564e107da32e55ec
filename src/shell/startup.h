#pragma once
// Start-up and shutdown of the program: the process-wide settings in their
// order before the main window loads, the window position store, and what
// the main window's unload writes back.

#include <QLocale>
#include <QString>
#include <array>

class QWidget;

// The values of mysetup.ini (section "language") that nothing else uses
// but that start-up reads and keeps.
extern QString SkinText;
extern int HandshakingValue;
extern int StopBitValue;
extern int FactoryFres;

// The language of a locale: 2 (Chinese) for zh_CN, 1 (English) for any other.
int LanguageOfLocale(const QLocale& locale);
// Sets LangIndex and LangFilePath ("\language\chinese.ini" or
// "\language\english.ini") for language 1 or 2.
// Qt's own texts (message-box buttons, file dialogs) follow: Chinese for 2,
// English for 1.
void SetLanguage(int langIndex);

// The settings file Setting.ini, in the program folder or, when it cannot be
// written, in the user's configuration folder (mysetup.ini: MySetupPath() of
// link/ports.h).
QString SettingFile();

// Reads mysetup.ini; keeps the stored port when present, else takes the
// first listed one; writes IsFirstRun "0" on a first run and always comPort.
// Missing or unusable values give defaults (no first run, port "", 0).
void ReadStartupSettings();

// Reads record 1 of Setting.ini (four 16-bit little-endian words; the file
// is created when missing) and returns them; start-up then clears the flags.
std::array<int, 4> ReadFeatureFlags();
// Writes FeatureFlags as record 1 of Setting.ini, keeping whatever follows
// it. False when the file cannot be written.
bool WriteFeatureFlags();

// Every start-up step before the main window loads, in order: link ranges,
// log off, init mode, language from the system locale, defaults and band
// limits, the settings files and the port, fresh data, messages, the factory
// marker and the feature flags (read, then cleared). The program folder comes
// from ZR512_PROGRAM_DIR when that is set.
void RunStartup(const QLocale& systemLocale = QLocale::system());

// The per-user store of the window position (application name = program
// title, group "Settings", keys MainLeft, MainTop, MainWidth, MainHeight in
// twips, 15 per pixel).
// Moves and sizes `w` from the store; without a stored value: 0, 0 and the
// size of the screen's free area (the screen less its panels). A stored size
// larger than that area is cut to it; one of 0 or less counts as none. Once the window is shown and has its
// title bar and borders, FitWindowToScreen runs once.
void RestoreMainWindowPosition(QWidget* w);
// Makes the window, with its title bar and borders, fit the free area of its
// screen: smaller where it is larger, moved back where it reaches past an
// edge. A minimised, maximised or full-screen window is left alone.
void FitWindowToScreen(QWidget* w);
// Stores the position of `w` unless it is minimised.
void StoreMainWindowPosition(QWidget* w);

// The main window's unload, after its own clean-up: closes every other open
// window, stores the window position and writes the feature flags back.
void UnloadMainWindow(QWidget* mainWindow);
