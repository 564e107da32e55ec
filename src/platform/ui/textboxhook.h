#pragma once
// Text boxes without a context menu: a hooked box swallows the right mouse
// button, its context-menu request and the middle button (which would paste
// the selection), and behaves as before in every other way. Forms hook their
// text boxes when they load and unhook them when they unload.

class QWidget;

// Both return 0, as a window procedure hook does; a null box is ignored.
int HookTextBox(QWidget* box);
int UnhookTextBox(QWidget* box);
// True while the box is hooked.
bool IsTextBoxHooked(const QWidget* box);
