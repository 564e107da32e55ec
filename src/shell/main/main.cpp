// ZR_512H / ZR_512L: the same program; the build constants linked with it
// decide which radio it programs.
#include "platform/ui/qtmessageservice.h"
#include "variants/variant.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtMessageService messages;
    SetMessageService(&messages);

    QMainWindow w;
    w.setObjectName(QStringLiteral("frmMain"));
    w.setWindowTitle(CurrentVariant().programTitle);
    w.resize(800, 600);
    w.show();
    return app.exec();
}
