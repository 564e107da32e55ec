/*
 * Builds a one-field dialog whose list offers two language texts. OK turns the list position into
 * a language number and has the main window re-apply its texts, while Cancel changes nothing.
 */
#include "shell/frmlanguage.h"

#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/formtexts.h"
#include "platform/ui/dialoglayout.h"
#include "data/ui/twips.h"
#include "shell/commands.h"
#include "shell/startup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLanguage"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(TwipsToPixels(2400));

    const OkCancelButtons buttons = LayOutOneFieldDialog(this, Label1, Combo1);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    // Form_Load
    setWindowTitle(GetLangText(1503));
    Label1->setText(GetLangText(1503));
    SetDialogButtonCaptions(this);
    Combo1->clear();
    Combo1->addItem(GetLangText(1501));
    Combo1->addItem(GetLangText(1502));
    // Only LangIndex 2 preselects the second item; any other value falls back to the first.
    Combo1->setCurrentIndex(LangIndex == 2 ? 1 : 0);
}

void FrmLanguage::CommandOK_Click()
{
    // Item 0 becomes language 1 and item 1 becomes language 2, the inverse of the preselection in
    // the constructor.
    SetLanguage(Combo1->currentIndex() + 1);
    // Without a main window host the language still changes, and only the redraw is skipped.
    if (MainWindowHost* host = Host())
        host->Form_ReLoad();
    accept();
}

void FrmLanguage::CommandCancel_Click()
{
    reject();
}
