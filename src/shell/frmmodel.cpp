/*
 * Shows the build's model as the only item of a disabled list and the variant's bands in a second
 * list. OK compares the chosen band text with BandText. After the user confirms a warning, it
 * stores the band and builds a fresh data file for it. The shared BandText and BandIndex keep
 * their new values only when ParseBandRange accepts them; otherwise both are restored. OK always
 * accepts the dialog and Cancel always rejects it.
 */
#include "shell/frmmodel.h"

#include "data/datafile.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/messages.h"
#include "data/state.h"
#include "data/ui/formtexts.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"
#include "variants/variant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FrmModel::FrmModel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmModel"));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Label1[i]->setBuddy(Combo1[i]);
        // Labels end just left of their list.
        grid->addWidget(Label1[i], i, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(Combo1[i], i, 1);
    }
    grid->setHorizontalSpacing(TwipsToPixels(50) + 2);
    Combo1[1]->setMinimumWidth(TwipsToPixels(5000));
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Form_Load
    setWindowTitle(GetLangText(2300));
    Label1[0]->setText(GetLangText(2301));
    Label1[1]->setText(GetLangText(2302));
    SetDialogButtonCaptions(this);
    Combo1[0]->addItem(CurrentVariant().modelDisplay);
    Combo1[0]->setCurrentIndex(0);
    Combo1[0]->setEnabled(false);
    Combo1[1]->addItems(CurrentVariant().bandTexts);
    // An out-of-range stored index leaves the selection that addItems gave the list, its first
    // item, rather than no selection.
    if (BandIndex >= 0 && BandIndex < Combo1[1]->count())
        Combo1[1]->setCurrentIndex(BandIndex);
    NoDefaultButtons(this);
}

void FrmModel::CommandOK_Click()
{
    // currentIndex is -1 when the band list is empty, and the check below treats that as no
    // choice.
    const int chosen = Combo1[1]->currentIndex();
    const QString text = Combo1[1]->currentText();
    // The comparison is by text, so choosing the current band again does nothing, not even the
    // warning.
    if (chosen >= 0 && text != BandText) {
        const auto answer = Messages().message(
            InLanguage(MessageTable.FreqClearedText), MessageService::Buttons::OkCancel,
            MessageService::Icon::Warning, InLanguage(MessageTable.WarningText));
        if (answer == MessageService::Answer::Ok) {
            // The old band is kept so a failed parse can be undone. The new text and index are
            // stored before ParseBandRange, which takes no argument.
            const QString oldText = BandText;
            const int oldIndex = BandIndex;
            BandText = text;
            BandIndex = chosen;
            if (ParseBandRange()) {
                // NewDataFile replaces all data, and it runs only after the new band has parsed.
                NewDataFile();
            } else {
                // A band text that does not parse changes nothing.
                BandText = oldText;
                BandIndex = oldIndex;
            }
        }
    }
    // The dialog is accepted even when the warning was cancelled or the parse failed, so its
    // result does not tell the caller whether the band changed.
    accept();
}

void FrmModel::CommandCancel_Click()
{
    reject();
}
