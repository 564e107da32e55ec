/*
 * Shows EmbeddedInfo read-only in twelve line edits, the multi-line Text1_4, two lists and fifteen
 * labels, with every box and list created disabled and placed by Qt layouts. Construction fills
 * the band list from the current variant, sets the captions for LangIndex and copies the record
 * into the boxes. Every value is therefore present before the dialog is shown or read. ShowModal
 * creates, runs and destroys one dialog. Close only accepts, since there is nothing to store.
 */
#include "dialogs/frmemg.h"

#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/twips.h"
#include "link/embeddedinfo.h"
#include "platform/ui/dialoglayout.h"
#include "variants/variant.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The English and Chinese caption of one label, as UTF-8.
struct Caption {
    const char* english;
    const char* chinese;
};

// Label1(0) to Label1(14).
const Caption kLabel1[15] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},     {"Frequency", "频段"},
    {"Serial Number", "序列号"},       {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},        {"Description", ""},          {"RF FW", "主板固件"},
    {"User Code", "客户代码"},         {"Dealer Code", "经销商代码"}, {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},         {"Seller", "经手人"},          {"LCD FW", "LCD固件"},
};

// Any LangIndex but 1 gives the Chinese caption. For Label1(7) that caption is empty, so the label
// shows nothing.
QString Pick(const Caption& c)
{
    return QString::fromUtf8(LangIndex == 1 ? c.english : c.chinese);
}

}  // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEMG"));
    // Index 4 is skipped: text1_[4] stays null and the maintenance reason goes in Text1_4, so
    // Text1(4) must not be used.
    for (int i = 0; i < 13; ++i) {
        if (i == 4)
            continue;
        text1_[size_t(i)] = Named(new QLineEdit(this), Indexed("Text1", i));
        text1_[size_t(i)]->setEnabled(false);
    }
    Text1_4 = Named(new QPlainTextEdit(this), QStringLiteral("Text1_4"));
    Text1_4->setEnabled(false);
    // Four text lines plus 12 pixels give the reason box a fixed height.
    Text1_4->setFixedHeight(Text1_4->fontMetrics().lineSpacing() * 4 + 12);
    for (int i = 0; i < 2; ++i) {
        Combo1[size_t(i)] = Named(new QComboBox(this), Indexed("Combo1", i));
        Combo1[size_t(i)]->setEnabled(false);
        Combo1[size_t(i)]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    Label2 = Named(new QLabel(this), QStringLiteral("Label2"));
    for (int i = 0; i < 15; ++i)
        Label1[size_t(i)] = Named(new QLabel(this), Indexed("Label1", i));
    Frame1 = Named(new QGroupBox(this), QStringLiteral("Frame1"));
    CommandClose = Named(new QPushButton(this), QStringLiteral("CommandClose"));
    CommandHelp = Named(new QPushButton(this), QStringLiteral("CommandHelp"));
    // Only Close is visible; Help is never shown.
    CommandHelp->hide();

    // Rows top to bottom; labels right-aligned against their boxes.
    auto* grid = new QGridLayout;
    const auto align = Qt::AlignRight | Qt::AlignVCenter;
    int row = 0;
    // Each call puts a right-aligned label in column 0 and its box in column 1 of the next row.
    auto addRow = [&](QLabel* label, QWidget* box) {
        grid->addWidget(label, row, 0, align);
        grid->addWidget(box, row, 1);
        ++row;
    };
    // Rows follow screen order, not index order: Label1(0) sits beside Text1(6) and Label1(9)
    // beside Text1(7).
    addRow(Label2, Text1(0));
    addRow(Label1[0], Text1(6));
    addRow(Label1[9], Text1(7));
    addRow(Label1[1], Combo1[0]);
    addRow(Label1[2], Combo1[1]);
    addRow(Label1[3], Text1(1));
    addRow(Label1[4], Text1(2));
    addRow(Label1[5], Text1(3));
    addRow(Label1[8], Text1(5));
    addRow(Label1[14], Text1(12));
    // The two reason labels stack at the top beside the multi-line box. The stretch keeps them
    // from spreading over its height.
    auto* reasonLabels = new QVBoxLayout;
    reasonLabels->addWidget(Label1[6], 0, align);
    reasonLabels->addWidget(Label1[7], 0, align);
    reasonLabels->addStretch();
    grid->addLayout(reasonLabels, row, 0);
    grid->addWidget(Text1_4, row, 1);
    ++row;

    auto* dealer = new QGridLayout(Frame1);
    QLabel* dealerLabels[4] = {Label1[10], Label1[11], Label1[12], Label1[13]};
    for (int i = 0; i < 4; ++i) {
        // The dealer labels and boxes Text1(8) to Text1(11) are moved into Frame1 before its own
        // grid lays them out.
        dealerLabels[i]->setParent(Frame1);
        Text1(8 + i)->setParent(Frame1);
        dealer->addWidget(dealerLabels[i], i, 0, align);
        dealer->addWidget(Text1(8 + i), i, 1);
    }
    dealer->setColumnStretch(1, 1);
    dealer->setHorizontalSpacing(TwipsToPixels(50));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    buttons->addWidget(CommandHelp);
    auto* outer = new QVBoxLayout(this);
    // Column 1 takes all extra width, so the boxes widen with the dialog while the labels keep
    // their size.
    grid->setColumnStretch(1, 1);
    // Each label ends 50 twips before its box.
    grid->setHorizontalSpacing(TwipsToPixels(50));
    outer->addLayout(grid);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);

    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });

    // Form_Load
    Combo1[1]->addItems(CurrentVariant().bandTexts);
    KeepListItemsWhole(Combo1[1]);
    SetCaptions();
    // The main board version box takes the form's background.
    QPalette pal = Text1(5)->palette();
    // The Disabled group is set too, because the box is disabled and Qt paints it with the
    // Disabled colours.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, palette().color(group, QPalette::Window));
    Text1(5)->setPalette(pal);
    ShowByData();
    NoDefaultButtons(this);
}

void FrmEMG::SetCaptions()
{
    const bool en = LangIndex == 1;
    setWindowTitle(en ? QStringLiteral("Embedded Message") : QStringLiteral("嵌入信息"));
    Label2->setText(en ? QStringLiteral("Area Code") : QStringLiteral("销售区号"));
    for (int i = 0; i < 15; ++i)
        Label1[size_t(i)]->setText(Pick(kLabel1[i]));
    Frame1->setTitle(en ? QStringLiteral("Dealer Information") : QStringLiteral("经销商信息"));
    SetCommonButtonCaptions(this);
}

void FrmEMG::ShowByData()
{
    const EmbeddedInfoRecord& e = EmbeddedInfo;
    // The model list holds just ModelDisplayName. It is cleared first, so a second ShowByData does
    // not add another item.
    Combo1[0]->clear();
    Combo1[0]->addItem(ModelDisplayName);
    Combo1[0]->setCurrentIndex(0);
    SelectComboByIndex(Combo1[1], e.InfoBandIndex);
    Text1(0)->setText(e.AreaCode);
    // Raw fixed fields pass through EmbeddedFieldText. AreaCode and the two firmware versions are
    // set as they are.
    Text1(1)->setText(EmbeddedFieldText(e.SerialNumber.raw()));
    Text1(2)->setText(EmbeddedFieldText(e.ProductionDate.raw()));
    Text1(3)->setText(EmbeddedFieldText(e.MaintenanceDate.raw()));
    Text1_4->setPlainText(EmbeddedFieldText(e.MaintenanceReason.raw()));
    Text1(5)->setText(e.RfFirmwareVersion);
    Text1(6)->setText(EmbeddedFieldText(e.ManufactureCode.raw()));
    Text1(7)->setText(EmbeddedFieldText(e.UserCode.raw()));
    Text1(8)->setText(EmbeddedFieldText(e.DealerCode.raw()));
    Text1(9)->setText(EmbeddedFieldText(e.StockDate.raw()));
    Text1(10)->setText(EmbeddedFieldText(e.SellDate.raw()));
    Text1(11)->setText(EmbeddedFieldText(e.Seller.raw()));
    Text1(12)->setText(e.LcdFirmwareVersion);
}

void FrmEMG::ShowModal(QWidget* parent)
{
    // The dialog lives on the stack only for exec, so it is gone when the call returns.
    FrmEMG dlg(parent);
    dlg.exec();
}

void FrmEMG::CommandClose_Click()
{
    // Accepting is all Close does; nothing is written back.
    accept();
}
