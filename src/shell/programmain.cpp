#include "shell/programmain.h"

#include "platform/ui/qtmessageservice.h"
#include "shell/laterdialogs.h"
#include "shell/startup.h"
#include "variants/variant.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int ProgramMain(int argc, char* argv[], std::function<void(QWidget*)> onShown)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(CurrentVariant().programTitle);
    QtMessageService messages;
    SetMessageService(&messages);

    RunStartup();
    InstallLaterDialogs();

    QMainWindow w;
    w.setObjectName(QStringLiteral("frmMain"));
    w.setWindowTitle(CurrentVariant().programTitle);
    RestoreMainWindowPosition(&w);
    w.show();
    if (onShown)
        QTimer::singleShot(0, &w, [&w, onShown] { onShown(&w); });
    const int code = app.exec();
    SetMessageService(nullptr);
    return code;
}
