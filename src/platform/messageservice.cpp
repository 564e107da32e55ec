/*
 * Messages() hands out the installed service, or else a function-local ScriptedMessageService.
 * That scripted service records every dialog it is asked for and answers from its queued answers
 * and file names, oldest first. When a queue is empty it falls back to a neutral answer, so no
 * call waits for a user.
 */
#include "platform/messageservice.h"
#include "platform/scriptedmessageservice.h"

namespace {
MessageService* g_service = nullptr;
}

MessageService& Messages()
{
    // Made on first use and kept for the whole run, so the reference returned stays valid after a
    // service is installed and removed again.
    static ScriptedMessageService standIn;
    return g_service ? *g_service : standIn;
}

void SetMessageService(MessageService* service)
{
    g_service = service;
}

MessageService::Answer ScriptedMessageService::defaultAnswer(Buttons b) const
{
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    // A yes/no question defaults to No, and any other choice of buttons with a Cancel button
    // defaults to Cancel, so an unscripted prompt never confirms anything.
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

MessageService::Answer ScriptedMessageService::message(const QString& text, Buttons buttons,
                                                       Icon icon, const QString& title)
{
    shown.append({text, title, buttons, icon});
    // Each call consumes at most one scripted answer, in the order the test queued them.
    return answers.isEmpty() ? defaultAnswer(buttons) : answers.takeFirst();
}

QString ScriptedMessageService::openFileName(const QString& title, const QString&, const QString&)
{
    fileDialogs.append(title);
    // An empty queue returns an empty text, which callers read as a cancelled dialog.
    return files.isEmpty() ? QString() : files.takeFirst();
}

QString ScriptedMessageService::saveFileName(const QString& title, const QString&, const QString&,
                                             const QString& suggestedName)
{
    fileDialogs.append(title);
    suggestedNames.append(suggestedName);
    return files.isEmpty() ? QString() : files.takeFirst();
}

QStringList ScriptedMessageService::texts() const
{
    QStringList t;
    for (const Shown& s : shown)
        t.append(s.text);
    return t;
}

void ScriptedMessageService::clear()
{
    // Drops the record and the unused script together, so one test's leftovers cannot answer the
    // next test's dialogs.
    shown.clear();
    answers.clear();
    files.clear();
    fileDialogs.clear();
    suggestedNames.clear();
}
