#pragma once
// The layout of the program's small one-field dialogs (port, password,
// language): the label right-aligned before its field, OK and Cancel below on
// the right, the dialog sized to fit. Also the rule every dialog follows for
// its push buttons and the Enter key, and a list kept wide enough for its
// items.

class QComboBox;
class QDialog;
class QGridLayout;
class QLabel;
class QString;
class QPushButton;
class QWidget;

struct OkCancelButtons {
    QPushButton* ok;      // "CommandOK"
    QPushButton* cancel;  // "CommandCancel"
};

// Creates the two buttons and lays out `label`, `field` and the buttons in
// `dialog`, never narrower than its title (KeepTitleVisible). Captions and
// connections are the caller's.
OkCancelButtons LayOutOneFieldDialog(QDialog* dialog, QLabel* label, QWidget* field);

// The width a window needs for the window manager to draw `title` whole: the
// title in a bold face of the program's font, plus room for the window icon,
// the frame's buttons and margins.
int TitleBarWidth(const QString& title);
// Keeps `window`, laid out by `grid`, at least TitleBarWidth of its title wide,
// whenever the title changes: a spacer row added to the grid takes that width
// (never wider than the screen).
void KeepTitleVisible(QWidget* window, QGridLayout* grid);

// The width a closed `list`, laid out `width` pixels wide, has for its text:
// its style's edit field, less the pixel the list leaves at each side.
int ClosedListTextRoom(const QComboBox& list, int width);

// Keeps `list` at least as wide as it must be to show the widest of its
// items whole when closed, in its current font and style. Qt sizes a list to
// its items' ink, which can be a few pixels narrower than the text it draws:
// the last character of the widest item is then cut. Call it once the list
// holds its items.
void KeepListItemsWhole(QComboBox* list);

// Makes no push button of `dialog` a default or auto-default button. In a
// QDialog every push button is auto-default unless told otherwise: Enter on a
// focused button clicks it, and the dialog makes the first one its default
// when shown, so Enter anywhere would press OK. The program's controls give
// Enter its meaning themselves (moving the focus, committing a cell); where
// they give it none, Enter does nothing. Esc still closes the dialog as its
// Cancel does. Call it once the dialog has all its buttons.
void NoDefaultButtons(QDialog* dialog);
