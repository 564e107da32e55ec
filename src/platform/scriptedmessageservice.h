#pragma once
// A message service that answers from a script: every box and file dialog is
// recorded, and answered with the next queued answer (or the default one).

#include "platform/messageservice.h"

#include <QList>

class ScriptedMessageService : public MessageService {
public:
    struct Shown {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    Answer message(const QString& text, Buttons buttons, Icon icon,
                   const QString& title) override;
    QString openFileName(const QString& title, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(const QString& title, const QString& dir, const QString& filter,
                         const QString& suggestedName) override;

    // Answers for the coming message boxes, in order.
    void queueAnswer(Answer a) { answers.append(a); }
    // Paths for the coming file dialogs, in order; an empty path is a Cancel.
    void queueFile(const QString& path) { files.append(path); }

    // The answer when nothing is queued: OK, Yes or Retry would loop, so the
    // stand-in takes the first button's "no harm" choice: Ok for Ok boxes,
    // Cancel for every box that has one, No for Yes/No.
    Answer defaultAnswer(Buttons b) const;

    QStringList texts() const;
    void clear();

    QList<Shown> shown;
    QList<Answer> answers;
    QStringList files;
    QStringList fileDialogs;  // titles of the file dialogs shown
    QStringList suggestedNames;  // the names the save dialogs proposed
};
