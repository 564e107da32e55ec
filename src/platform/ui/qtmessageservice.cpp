#include "platform/ui/qtmessageservice.h"

#include "platform/ui/dialoglayout.h"
#include "variants/variant.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons toQt(MessageService::Buttons b)
{
    switch (b) {
    case MessageService::Buttons::Ok: return QMessageBox::Ok;
    case MessageService::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageService::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageService::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageService::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(MessageService::Icon i)
{
    switch (i) {
    case MessageService::Icon::None: return QMessageBox::NoIcon;
    case MessageService::Icon::Information: return QMessageBox::Information;
    case MessageService::Icon::Warning: return QMessageBox::Warning;
    case MessageService::Icon::Critical: return QMessageBox::Critical;
    case MessageService::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The window a box belongs to, which centres it over itself: the open modal
// dialog, else the active window. While no window of the program is active
// (a radio operation that ends while the user works in another program) it
// is the main window, not the middle of the screen.
QWidget* parentWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible() && !w->isMinimized())
            return w;
    return nullptr;
}

}  // namespace

MessageService::Answer QtMessageService::message(const QString& text, Buttons buttons, Icon icon,
                                                 const QString& title)
{
    QMessageBox box(toQt(icon), title.isEmpty() ? CurrentVariant().programTitle : title, text,
                    toQt(buttons), parentWindow());
    // Qt sizes a box by its text: a short one ("频段错误！") would leave the
    // window manager too little room for the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        KeepTitleVisible(&box, grid);
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

QString QtMessageService::openFileName(const QString& title, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), title, dir, filter);
}

QString QtMessageService::saveFileName(const QString& title, const QString& dir,
                                       const QString& filter, const QString& suggestedName)
{
    QString start = suggestedName.isEmpty() ? dir : QDir(dir).filePath(suggestedName);
    return QFileDialog::getSaveFileName(parentWindow(), title, start, filter);
}
