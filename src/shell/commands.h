#pragma once
// The commands of the main window: one function per menu item, toolbar
// button and tree node. The main window (frmMain) connects its actions to
// these and installs itself as the MainWindowHost, through which the commands
// ask it to redraw, re-apply its captions or lay itself out again.
//
// Menu items and bars are found by their object names on the host widget:
// the checkable actions "MnuViewToolBar" and "MnuViewStatusBar", the tool bar
// "tbToolBar", the status bar "sbStatusBar", the action "mnuTestData" and the
// checkable tool-bar action "TTest".
//
// Message boxes and file dialogs go through Messages(); the commands never
// block on a widget of their own except the modal dialogs they open.

#include <QString>

class QWidget;

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // The main window: parent of the dialogs, where the named actions live.
    virtual QWidget* HostWidget() = 0;
    // Redraws the tree, both grids and the caption from the current data.
    virtual void ShowListByData() {}
    // Sets the window caption (title, model, band, data file name) only.
    virtual void ShowCaption() {}
    // Re-applies every caption and tooltip in the current language, then
    // rebuilds the tree and the grids (after a language change).
    virtual void Form_ReLoad() {}
    // Lays the window out again, keeping the splitter's position.
    virtual void SizeControls() {}
    // Shows or hides the factory test view (tree node N14, mnuTestData).
    virtual void ShowTestMode(int on) { (void)on; }
    // Redraws one row of a grid (0 channels: the row is the channel number;
    // 2 FM presets); the column is not used.
    virtual void ReShowGrid(int grid, int row, int column = 0) { (void)grid; (void)row; (void)column; }
    // Redraws column `col` of the channel grid for every used channel.
    virtual void ReShowCols(int col) { (void)col; }
    // Hides the in-cell editors Text1, Text2, Combo1 and ComboRScan,
    // dropping an edit that was open.
    virtual void HideCellEditors() {}
    // Stores an open in-cell edit of the FM grid as leaving its cell would;
    // nothing when no editor is open.
    virtual void CommitCellEdit() {}
    // Shows grid `index` (0 channels, 1 unused, 2 FM presets), hides the others.
    virtual void ShowGrid(int index) { (void)index; }
    // The channel grid's double-click action: opens the channel editor for
    // the grid's current row unless the current cell is a header.
    virtual void EditCurrentChannel() {}
};

// The main window installs itself (nullptr when it goes away).
void SetMainWindowHost(MainWindowHost* host);
MainWindowHost* Host();
// The main window's widget, the parent of the commands' dialogs; nullptr
// when no main window is installed.
QWidget* HostWindow();
// An FM frequency or scan choice still open in its in-cell editor is part of
// what the user sees: the commands that save, write or weigh the data as
// modified store it first, so it is neither left out nor lost without a
// question. Nothing without a main window or an open editor.
void CommitCellEdit();
// The data-file filter of the open and save dialogs, in the current
// language ("Data File (*.dat)").
QString DataFileFilter();

// File menu.
void mnuFileNew_Click();
void mnuFileOpen_Click();
// Save and Save As return true when the data file was written.
bool mnuFileSave_Click();
bool mnuFileSaveAs_Click();
void mnuFilePrint_Click();
// Closes the main window; its close handling asks about modified data.
void mnuFileExit_Click();

// Model menu.
void MnuModelInfo_Click();

// Edit menu.
void mnuEditCH_Click();
void MnuViewSetMode_Click();
void MnuViewDTMF_Click();
void MnuView2Tone_Click();
void MnuView5Tone_Click();
void MnuViewScan_Click();
void MnuViewAlert_Click();
void MnuViewToneTip_Click();
void MnuCommBook_Click();
void MnuEMg_Click();
void mnuTestData_Click();

// Settings menu.
void MnuSetCom_Click();
void MnuSetLanguage_Click();
void MnuSetInit_Click();

// Radio menu.
void mnuProRead_Click();
void MnuProWrite_Click();
void mnuProReadReset_Click();
void mnuProWriteReset_Click();

// View menu: connect to the actions' triggered signal (the checkable action
// has already changed its check mark; the bar follows it).
void MnuViewToolBar_Click();
void MnuViewStatusBar_Click();

// Help menu.
void MnuHelpContent_Click();
void MnuHelpAbout_Click();

// The tool bar: the clicked button's key ("TNewFile", "TOpenFile",
// "TSaveFile", "TCommRead", "TCommPort", "TCommWrite", "TAbout", "TTest").
// For "TTest" the checked state of the "TTest" action is the new mode.
void tbToolBar_ButtonClick(const QString& key);

// The tree: the clicked node's key ("N0", "N1", ...).
void tvTreeView_NodeClick(const QString& key);

// Reads the radio's embedded message block (menu MnuEMg, node N9).
void ReadRMGDataFromRadio();

// The main window's closeEvent calls this first: while the data are modified
// it asks Yes/No/Cancel; Yes saves (a save that does not complete keeps the
// window open), No closes, Cancel keeps the window open. True: close.
bool QueryUnloadMainWindow();

// The modified-data question of New, Init and Read. True: go on (the data
// were saved, or the user chose No, or nothing was modified); false: the
// command ends with nothing changed.
bool AskSaveModifiedData();

// True while a radio operation runs; the radio commands (Read, Write, the
// embedded-message read, the port dialog) then do nothing.
bool RefuseWhileRadioBusy();
