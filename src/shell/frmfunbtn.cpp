/*
 * Builds the key picker as a three-by-three grid of buttons, one per key legend. A button's click
 * stores its index in the shared PickedDigit and accepts the dialog, so the caller reads
 * PickedDigit after exec() returns.
 */
#include "shell/frmfunbtn.h"

#include <QGridLayout>
#include <QToolButton>

int PickedDigit = 0;

QString FrmFunBTN::KeyLegend(int index)
{
    static const char* const legends[KeyCount] = {
        "FUN", "FM/H\u00B7L", "MHz", "SC/SKP", "V/M", "VOL\u2212", "VOL+", "DCT", "NONE",
    };
    // Indexes outside 0..KeyCount-1 give an empty string instead of reading past the table.
    return index >= 0 && index < KeyCount ? QString::fromUtf8(legends[index]) : QString();
}

FrmFunBTN::FrmFunBTN(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmFunBTN"));
    setWindowTitle(QStringLiteral("Function Button Select"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < KeyCount; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        b->setText(KeyLegend(i));
        b->setFixedSize(96, 56);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // A rounded key face with its legend.
        b->setStyleSheet(QStringLiteral(
            "QToolButton { border: 2px solid #505050; border-radius: 10px;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, stop:1 #c8c8c8); }"
            "QToolButton:hover { border-color: #1e64c8; }"));
        Picture1[i] = b;
        // Index i goes to row i / 3 and column i % 3, so picture 5 lands in row 1, column 2.
        grid->addWidget(b, i / 3, i % 3);
        connect(b, &QToolButton::clicked, this, [this, i] { Picture1_Click(i); });
    }
    // The fixed size keeps the dialog exactly as large as the nine 96×56 buttons need.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmFunBTN::Picture1_Click(int index)
{
    PickedDigit = index;
    accept();
}
