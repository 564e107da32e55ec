#pragma once
// The program's message service: QMessageBox and QFileDialog, parented to the
// open dialog or the active window (the main window while none is active), so
// they stay on top of the window that asked and are centred over it. A box
// without a title of its own has the program title, and every box is wide
// enough for the window manager to show its whole title.

#include "platform/messageservice.h"

class QtMessageService : public MessageService {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon,
                   const QString& title) override;
    QString openFileName(const QString& title, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         const QString& suggestedName) override;
};
