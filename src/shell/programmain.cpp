#include "shell/programmain.h"

#include "platform/ui/qtmessageservice.h"
#include "shell/laterdialogs.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "variants/variant.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

int ProgramMain(int argc, char* argv[], std::function<void(QWidget*)> onShown)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(CurrentVariant().programTitle);
    // Qt's own texts (message box buttons, file dialogs) in the system's
    // language, as the system's message boxes would show them.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QtMessageService messages;
    SetMessageService(&messages);

    RunStartup();
    InstallLaterDialogs();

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
