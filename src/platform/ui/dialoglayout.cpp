#include "platform/ui/dialoglayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

OkCancelButtons LayOutOneFieldDialog(QDialog* dialog, QLabel* label, QWidget* field)
{
    OkCancelButtons b{new QPushButton(dialog), new QPushButton(dialog)};
    b.ok->setObjectName(QStringLiteral("CommandOK"));
    b.cancel->setObjectName(QStringLiteral("CommandCancel"));
    label->setBuddy(field);

    auto* grid = new QGridLayout(dialog);
    grid->addWidget(label, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(field, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b.ok);
    buttons->addWidget(b.cancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    NoDefaultButtons(dialog);
    return b;
}

void NoDefaultButtons(QDialog* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}
