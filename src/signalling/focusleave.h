#pragma once
// When a box of a signalling dialog counts as left.

#include <QFocusEvent>

// True for a focus-out event that moves the focus to another control of the
// same window; false when the window itself loses the focus (a message box,
// another program) or a menu opens, and for any other event.
inline bool FocusMovedToAnotherControl(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
