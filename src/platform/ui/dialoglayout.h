#pragma once
// The layout of the program's small one-field dialogs (port, password,
// language): the label right-aligned before its field, OK and Cancel below on
// the right, the dialog sized to fit.

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

struct OkCancelButtons {
    QPushButton* ok;      // "CommandOK", the default button
    QPushButton* cancel;  // "CommandCancel"
};

// Creates the two buttons and lays out `label`, `field` and the buttons in
// `dialog`. Captions and connections are the caller's.
OkCancelButtons LayOutOneFieldDialog(QDialog* dialog, QLabel* label, QWidget* field);
