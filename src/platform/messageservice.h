#pragma once
// Every message box and file dialog of the program goes through this service.
// The program installs the Qt implementation (platform/ui/qtmessageservice.h);
// tests install ScriptedMessageService, which answers from a script and never
// blocks. Code below the widgets can report without knowing about them.

#include <QString>
#include <QStringList>

class MessageService {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~MessageService() = default;

    // Shows `text`; an empty title means the program title of this build.
    virtual Answer message(const QString& text, Buttons buttons = Buttons::Ok,
                           Icon icon = Icon::None, const QString& title = QString()) = 0;

    // The chosen file, or an empty text when the user cancelled.
    virtual QString openFileName(const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    // The chosen file, or an empty text when the user cancelled. The dialog
    // itself asks before overwriting an existing file.
    virtual QString saveFileName(const QString& title, const QString& dir,
                                 const QString& filter, const QString& suggestedName) = 0;
};

// The installed service. Until one is installed, a scripted service with its
// default answers stands in, so headless code never blocks.
MessageService& Messages();
// Installs `service` (not owned); nullptr goes back to the stand-in.
void SetMessageService(MessageService* service);

// A short form of Messages().message(text) for plain OK boxes.
inline void ShowMessage(const QString& text, const QString& title = QString())
{
    Messages().message(text, MessageService::Buttons::Ok, MessageService::Icon::None, title);
}
