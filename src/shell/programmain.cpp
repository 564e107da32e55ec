#include "shell/programmain.h"

#include "platform/ui/qtmessageservice.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "variants/variant.h"

#include <QApplication>
#include <QTimer>

int ProgramMain(int argc, char* argv[], std::function<void(QWidget*)> onShown)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(CurrentVariant().programTitle);
    QtMessageService messages;
    SetMessageService(&messages);

    // Start-up chooses the language, and with it the language of Qt's own
    // texts.
    RunStartup();

    FrmMain w;
    RestoreMainWindowPosition(&w);
    // The window has closed (its close handling has let it): store what the
    // unload stores, once.
    bool unloaded = false;
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &w, [&w, &unloaded] {
        if (!unloaded) {
            unloaded = true;
            UnloadMainWindow(&w);
        }
    });
    w.show();
    if (onShown)
        QTimer::singleShot(0, &w, [&w, onShown] { onShown(&w); });
    const int code = app.exec();
    if (!unloaded)
        UnloadMainWindow(&w);
    SetMessageService(nullptr);
    return code;
}
