/*
 * Swaps Qt's own translation for the program's language, keeping the one installed translator in a
 * function-local static so each call first removes and frees the previous one.
 */
#include "platform/qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The one translation of Qt's texts the program has installed, if any.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> installed;
    return installed;
}

}  // namespace

bool UseQtTexts(const QString& locale)
{
    if (!QCoreApplication::instance())
        return false;
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (locale.isEmpty())
        return true;
    auto next = std::make_unique<QTranslator>();
    // A failed load leaves no translation installed at all, since the old one was already removed
    // above.
    if (!next->load(QStringLiteral("qtbase_") + locale,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(next.get());
    installed = std::move(next);
    return true;
}
