#pragma once
// Answering a modal dialog from a test: the call that opens it runs the
// dialog's own event loop and returns only when the dialog closes, so the
// test acts on it from a timer that fires inside that loop.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

// Ends a modal window's loop whatever its own close handling would do.
inline void EndModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else if (modal)
        modal->close();
}

// Runs `act` on the modal dialog of type D once it is up. Whatever `act`
// leaves open is closed, and a modal dialog of another type is closed at
// once, each with a test failure: a dialog left waiting would never return
// to the test.
template <class D>
void WhenModalOpens(std::function<void(D&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<D*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no " << D::staticMetaObject.className() << " is open";
            EndModal(modal);
            return;
        }
        const QPointer<D> open = dialog;  // `act` may close and delete it
        act(*dialog);
        if (open && open->isVisible()) {
            ADD_FAILURE() << D::staticMetaObject.className() << " was left open";
            EndModal(open);
        }
    });
}

// What `action` opened as a modal window: its object name and parent, the
// name empty when nothing opened. The window is closed once it is up, without
// its own close handling, so nothing it would store is stored.
struct OpenedModal {
    QString name;
    QWidget* parent = nullptr;
};
inline OpenedModal ModalOpenedBy(const std::function<void()>& action)
{
    OpenedModal opened;
    bool looked = false;
    QTimer::singleShot(0, [&opened, &looked] {
        looked = true;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = {modal->objectName(), modal->parentWidget()};
            EndModal(modal);
        }
    });
    action();
    // Nothing opened: the look comes on the next pass of the event loop.
    while (!looked)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return opened;
}
