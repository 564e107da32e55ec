#include "link/ui/linktext.h"

#include "data/state.h"
#include "platform/profilefile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

QString LinkLangText(int key)
{
    QString rel = LangFilePath;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    if (rel.isEmpty())
        rel = LangIndex == 2 ? QStringLiteral("language/chinese.ini")
                             : QStringLiteral("language/english.ini");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(rel);
    return Profile::readString(path, QStringLiteral("OTHER"), QString::number(key), QString(), 255);
}

void SetLinkDialogButtonCaptions(QWidget* form)
{
    if (auto* ok = form->findChild<QAbstractButton*>(QStringLiteral("CommandOK")))
        ok->setText(LinkLangText(101));
    if (auto* cancel = form->findChild<QAbstractButton*>(QStringLiteral("CommandCancel")))
        cancel->setText(LinkLangText(102));
}
