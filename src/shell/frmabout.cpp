/*
 * Builds the About box in code: labels and buttons are created as children of the dialog and
 * placed in a grid. Their texts come from the language table. The version line joins three version
 * numbers; the title comes from the current variant. OK closes the box, and the system-information
 * button is created and connected but kept hidden.
 */
#include "shell/frmabout.h"

#include "data/langtext.h"
#include "data/ui/formtexts.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"
#include "variants/variant.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// Joins the three numbers with dots; major 1, minor 2, revision 3 give "1.2.3".
QString ProgramVersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(ProgramVersionMajor)
        .arg(ProgramVersionMinor)
        .arg(ProgramVersionRevision);
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Each label is owned by the dialog, so it is deleted with the box, and it carries its object
    // name so it can be found by name.
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    picIcon = label("picIcon");
    picIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblTitle = label("lblTitle");
    QFont big = lblTitle->font();
    // The title font is 1.4 times the label's default size and bold; a 9-point default becomes
    // 12.6 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = label("lblVersion");
    lblDescription = label("lblDescription");
    lblDescription->setWordWrap(true);
    lblDisclaimer = label("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo = new QPushButton(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // The button stays hidden, so the user cannot reach StartSysInfo, though its click is still
    // connected below.
    cmdSysInfo->hide();

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    // The icon spans rows 0 to 2 of the left column beside the title, version and description. The
    // separator, the disclaimer and the button row span both columns.
    grid->addWidget(picIcon, 0, 0, 3, 1);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(line, 3, 0, 1, 2);
    grid->addWidget(lblDisclaimer, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // The text column is kept at least 5000 twips wide, converted to pixels, so the word-wrapped
    // labels are not squeezed into a narrow column.
    grid->setColumnMinimumWidth(1, TwipsToPixels(5000));

    // Enter and Esc both close the box.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    // Form_Load
    setWindowTitle(GetLangText(5052));
    cmdOK->setText(GetLangText(101));
    cmdSysInfo->setText(GetLangText(1036));
    // The version line is language text 2200, a space, then the dotted version.
    lblVersion->setText(GetLangText(2200) + QLatin1Char(' ') + ProgramVersionText());
    lblTitle->setText(CurrentVariant().programTitle);
    lblDisclaimer->setText(GetLangText(2100));
    lblDescription->setText(GetLangText(2101));

    // The box's OK is its one default button: Enter and Esc both close it.
    NoDefaultButtons(this);
    cmdOK->setDefault(true);
}

void frmAbout::StartSysInfo()
{
    // Shows a fixed message in a box and starts nothing else.
    ShowMessage(QStringLiteral("此时系统信息不可用"));
}
