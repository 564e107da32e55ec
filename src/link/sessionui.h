#pragma once
// What a radio session shows or asks while it runs. The program installs the
// dialogs of link/ui (progress, password, embedded-message viewer) and the
// main window's redraw; tests install a scripted stand-in. Plain messages and
// the Retry/Cancel question go through Messages() (platform/messageservice.h).
//
// Every call comes from the session on the user-interface thread, inside its
// receive or time-out handler or inside BeginTransfer().

class SessionUi {
public:
    virtual ~SessionUi() = default;

    // Shows the progress dialog of a read (1) or write (2): title by the
    // operation and the language, the bar at 0 and "0%". It must return at
    // once (show the dialog window-modal with QDialog::open(), not exec()): the
    // session sends the first request itself right after this call, and the
    // dialog must not send anything. The dialog has no buttons and must not
    // close on Escape; only closeProgress() closes it.
    virtual void showProgress(int commOperation) { (void)commOperation; }
    // True while the progress dialog is shown.
    virtual bool progressVisible() const { return false; }
    // The bar's value := percent (0..100), the percentage label := "<percent>%".
    virtual void setProgressValue(int percent) { (void)percent; }
    // Closes the progress dialog when it is open; nothing otherwise. May come
    // while showProgress() is still on the stack (a port failure on the first
    // request), so it must be safe at any time.
    virtual void closeProgress() {}

    // The radio password question, shown modally: the box shows
    // EnteredPassWord (link/linkstate.h); OK stores the typed text, trailing
    // blanks removed and cut at the first NUL, into EnteredPassWord; Cancel or
    // the close box leaves it. The session checks the password again after
    // this returns.
    virtual void askPassword() {}

    // After a successful embedded-message read: EmbeddedInfo already holds the
    // parsed block; shows the viewer modally.
    virtual void showEmbeddedMessage() {}

    // After a successful read: the records now hold what the radio sent; the
    // main window redraws its tree and grids (before the completion message).
    virtual void redrawData() {}

    // The operation has ended (LinkState and CommOperation are back to 0).
    virtual void operationEnded(int commOperation, bool success)
    {
        (void)commOperation;
        (void)success;
    }
};
