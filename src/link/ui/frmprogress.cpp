/*
 * Builds a buttonless modal progress dialog whose title bar has no window buttons. It ignores
 * close requests and Escape until CloseProgress sets closing_ and calls done(). SetProgressValue
 * updates the bar and the percentage label together. The title and caption come from the message
 * table in the current language, and loaded() is emitted on the first show only.
 */
#include "link/ui/frmprogress.h"

#include "data/messages.h"
#include "data/ui/formtexts.h"
#include "data/ui/twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

FrmProgress::FrmProgress(int operation, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      operation_(operation)
{
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(TwipsToPixels(4800));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Room for "100%" so the caption does not move while the value grows.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    auto* grid = new QGridLayout(this);
    grid->addWidget(ProgressBar1, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Label2, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    ChangShowByLanguage();
    ProgressBar1->setValue(0);
    Label2->setText(QStringLiteral("0%"));
}

QString FrmProgress::OperationTitle(int operation)
{
    // An operation outside the table, such as -1 or the table's size, gives an empty title instead
    // of indexing past the end.
    if (operation < 0 || operation >= int(MessageTable.OperationTitle.size()))
        return QString();
    return InLanguage(MessageTable.OperationTitle[size_t(operation)]);
}

QString FrmProgress::ProgressLabelText()
{
    return InLanguage(MessageTable.ProgressLabelText);
}

void FrmProgress::ChangShowByLanguage()
{
    setWindowTitle(OperationTitle(operation_));
    Label1->setText(ProgressLabelText());
}

void FrmProgress::SetProgressValue(int percent)
{
    ProgressBar1->setValue(qBound(0, percent, 100));
    // The label shows the number as passed while the bar is bounded, so 120 gives a full bar
    // beside "120%".
    Label2->setText(QString::number(percent) + QLatin1Char('%'));
}

void FrmProgress::CloseProgress()
{
    // closeEvent accepts a close only while this flag is set, so it must be set before done()
    // runs.
    closing_ = true;
    done(QDialog::Accepted);
}

void FrmProgress::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The flag keeps later shows, for example after a hide, from emitting loaded() a second time.
    if (!loadedOnce_) {
        loadedOnce_ = true;
        emit loaded();
    }
}

void FrmProgress::closeEvent(QCloseEvent* e)
{
    // Any close request not started by CloseProgress, such as one from the system menu, is
    // refused.
    if (closing_)
        e->accept();
    else
        e->ignore();
}

void FrmProgress::keyPressEvent(QKeyEvent* e)
{
    // Escape would reject the dialog behind the session's back.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    // Keys other than Escape keep their normal dialog handling.
    QDialog::keyPressEvent(e);
}
