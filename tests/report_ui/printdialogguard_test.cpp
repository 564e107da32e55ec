// The print dialog's refusal of a PDF path that is no file reaches into Qt's
// own dialog. Where a piece of it is missing (another Qt version) the refusal
// cannot be installed; that must show at once on the error output.
#include "platform/ui/printerservice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The warnings written while `action` runs.
QStringList WarningsOf(const std::function<void()>& action)
{
    // The message handler is a lambda without captures, so this static pointer is how it reaches
    // the local list, and it points at that list only while `action` runs.
    static QStringList* caught = nullptr;
    QStringList warnings;
    caught = &warnings;
    // qInstallMessageHandler hands back the handler it replaces, and that handler is put back
    // afterwards so that later output goes where it went before.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            // Only warnings are collected, and while `action` runs nothing reaches the previous
            // handler.
            if (type == QtWarningMsg)
                *caught << text;
        });
    action();
    qInstallMessageHandler(previous);
    // This is cleared so that the static never points at the list after the list goes out of
    // scope.
    caught = nullptr;
    return warnings;
}

}  // namespace

// Each case builds a dialog and installs the refusal on it, then checks the returned flag and the
// single warning that names every missing piece.
TEST(PrintDialogGuard, WarnsOfEachPieceOfQtsDialogItCannotFind)
{
    QPrinter printer;
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        bool installed;
        QStringList missing;
    } cases[] = {
        {"Qt's dialog as it is built", [&printer] { return std::make_unique<QPrintDialog>(&printer); }, true, {}},
        {"its file field renamed",
         [&printer] {
             auto d = std::make_unique<QPrintDialog>(&printer);
             // After the rename, a lookup by the name "filename" finds nothing, although the field
             // itself stays in the dialog.
             d->findChild<QLineEdit*>(QStringLiteral("filename"))->setObjectName(QStringLiteral("path"));
             return d;
         },
         false, {QStringLiteral("its \"filename\" field")}},
        {"its button box gone",
         [&printer] {
             auto d = std::make_unique<QPrintDialog>(&printer);
             // Only a button box that is a direct child of the dialog is deleted here.
             delete d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
             return d;
         },
         false, {QStringLiteral("its button box")}},
        {"its OK handled elsewhere",
         [&printer] {
             auto d = std::make_unique<QPrintDialog>(&printer);
             auto* box = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
             // Every connection from accepted to the dialog is cut, and an empty one is put in its
             // place, so the box still has a receiver for OK that is not the dialog.
             QObject::disconnect(box, &QDialogButtonBox::accepted, d.get(), nullptr);
             QObject::connect(box, &QDialogButtonBox::accepted, box, [] {});
             return d;
         },
         false, {QStringLiteral("its own handling of OK on its button box")}},
        {"a dialog with none of them", [] { return std::make_unique<QDialog>(); }, false,
         {QStringLiteral("its button box"), QStringLiteral("its \"filename\" field"),
          QStringLiteral("its _q_checkFields() slot")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog = c.make();
        // The flag starts at the opposite of the expected result, so the check below fails if the
        // call never assigns it.
        bool installed = !c.installed;
        const QStringList warnings =
            WarningsOf([&] { installed = RefusePdfPathsThatAreNoFile(*dialog, [] {}); });
        EXPECT_EQ(installed, c.installed);
        if (c.missing.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
            continue;
        }
        // All the missing pieces come in one warning, not one warning per piece.
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Print dialog: OK does not refuse a PDF path that is no file")))
            << warnings[0].toStdString();
        // For the plain QDialog, the warning must end with "lacks its button box, its "filename"
        // field, its _q_checkFields() slot.", in this order.
        EXPECT_TRUE(warnings[0].endsWith(QStringLiteral("lacks ") + c.missing.join(QStringLiteral(", ")) + '.'))
            << warnings[0].toStdString();
    }
}
