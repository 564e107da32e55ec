/*
 * Hooking installs one shared, process-wide event filter on the widget and marks it with a dynamic
 * property, so hooking twice installs nothing new. The filter eats context-menu events and right
 * or middle button presses, releases and double-clicks. Unhooking removes the filter and clears
 * the property.
 */
#include "platform/ui/textboxhook.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace {

const char* const kHookedProperty = "zrTextBoxHooked";

class TextMenuFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ContextMenu:
            // Returning true stops the event. Every other event goes on to the base filter, which
            // lets it through.
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::RightButton || m->button() == Qt::MiddleButton)
                return true;
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

TextMenuFilter& Filter()
{
    static TextMenuFilter filter;
    return filter;
}

}  // namespace

int HookTextBox(QWidget* box)
{
    if (!box || IsTextBoxHooked(box))
        return 0;
    box->installEventFilter(&Filter());
    box->setProperty(kHookedProperty, true);
    return 0;
}

int UnhookTextBox(QWidget* box)
{
    if (!box)
        return 0;
    box->removeEventFilter(&Filter());
    box->setProperty(kHookedProperty, QVariant());
    return 0;
}

bool IsTextBoxHooked(const QWidget* box)
{
    return box && box->property(kHookedProperty).toBool();
}
