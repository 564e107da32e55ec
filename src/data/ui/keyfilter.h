#pragma once
// Key filters of the dialogs' text boxes, one pattern for every box:
// - Ctrl+C, Ctrl+V, Ctrl+X and the other copy, cut and paste shortcuts
//   (Shift+Insert, Ctrl+Insert, Shift+Delete) are dropped;
// - Enter moves the focus to the next control instead of pressing the
//   dialog's default button;
// - characters the field cannot take are dropped silently; a field may
//   upper-case what is typed, and a one-character box moves the focus on
//   after each accepted character;
// - text that arrives any other way (an input method, a middle-button paste,
//   drag and drop) passes the same rule, and the box has no context menu;
// - the box selects its whole text when it gets the focus.
// Text set from code (QLineEdit::setText) is not filtered.

#include <QChar>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

struct KeyFilterSpec {
    // The characters the box takes (compared after upper-casing); empty: any
    // character from the blank up.
    QString allowed;
    // A rule in place of `allowed`, for fields whose characters depend on
    // the build or on the text already there. Gets each character after
    // upper-casing and the box's text as it would be without it (the text
    // before the edit, less a selection the edit replaces, with the
    // characters of the same edit accepted so far).
    std::function<bool(QChar ch, const QString& text)> accept;
    bool upperCase = false;
    // Characters above code 127 are dropped.
    bool asciiOnly = false;
    // A one-character box: the focus moves on after each accepted character.
    bool moveOnAfterChar = false;
    // The box's maximum length; 0 leaves it as it is.
    int maxLength = 0;
};

// The common rule: only the characters of `allowed` (codes above 127 never),
// upper-cased first when asked, at most maxLength characters (0: as is).
KeyFilterSpec CharSetFilter(const QString& allowed, int maxLength, bool upperCase = false);

// Any printable ASCII character but those of `refused`, at most maxLength.
KeyFilterSpec PrintableFilter(int maxLength, const QString& refused = QString());

// Installs the filter on `box` (it lives as long as the box). Installing
// again replaces the previous rule.
void InstallKeyFilter(QLineEdit* box, KeyFilterSpec spec);

// True when `ch` passes the rule (after upper-casing when the rule asks for it).
bool KeyFilterAccepts(const KeyFilterSpec& spec, QChar ch, const QString& text);

// Enter on a combo box, check box or other control moves the focus to the
// next control instead of pressing the default button.
void InstallEnterMovesFocus(QWidget* control);

// Moves the focus from `control` to the next control in the tab order, as a
// Tab key does, or with `back` to the previous one, as Shift+Tab does.
void MoveFocusOn(QWidget* control, bool back = false);
