/*
 * Builds the print selection dialog at fixed twip positions, gives its buttons and boxes their
 * captions in the current language, and handles its buttons. OK refuses to go on when no box is
 * ticked. Otherwise it copies every box's tick into PrintItemFlags, runs PrintReport, and closes
 * the dialog only when PrintCompleted comes back true. Cancel closes without storing anything.
 * Select All and Clear All change every box, hidden ones included, and Set opens the printer
 * set-up on the shared report printer.
 */
#include "report/frmprintlist.h"

#include "data/langtext.h"
#include "data/ui/formbuild.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"
#include "platform/ui/printerservice.h"
#include "report/printreport.h"
#include "report/printstrings.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// A design rectangle in twips, in the order PlaceTwips takes it: left, top, width, height.
struct Place {
    int left, top, width, height;
};

// Check1(0) to Check1(9) at their design places; 1 and 2 lie below the
// window's lower edge.
constexpr Place kCheckPlaces[10] = {
    {480, 480, 3975, 225},  {480, 3720, 1935, 225}, {480, 4080, 1935, 225},
    {480, 840, 1935, 225},  {480, 1200, 1935, 225}, {480, 1560, 1935, 225},
    {480, 1920, 1935, 225}, {480, 2280, 1935, 225}, {480, 2640, 1935, 225},
    {480, 3000, 3255, 225},
};

}  // namespace

// The window is fixed at its design size converted from twips. The widgets are created in
// tab-index order, and the tab chain is then set explicitly.
FrmPrintList::FrmPrintList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPrintList"));
    // The design title, in both languages.
    setWindowTitle(QString::fromUtf8("打印列表"));
    setFixedSize(TwipsToPixels(6675), TwipsToPixels(3375));

    // Creates a named push button as a child of the dialog and places it at its design rectangle.
    auto button = [this](const char* name, const Place& p) {
        auto* b = Named(new QPushButton(this), QLatin1String(name));
        PlaceTwips(b, p.left, p.top, p.width, p.height);
        return b;
    };
    // In tab order.
    CommandSet = button("CommandSet", {4800, 1680, 1575, 345});
    Command2 = button("Command2", {5400, 2640, 975, 375});
    Command1 = button("Command1", {4080, 2640, 1095, 375});
    CommandClrAll = button("CommandClrAll", {4800, 1320, 1575, 345});
    CommandSelAll = button("CommandSelAll", {4800, 960, 1575, 345});
    // The boxes are created in tab-index order, 4 first. Each lands in Check1 at its own index, so
    // Check1[i] always holds the box named Check1(i).
    for (int i : {4, 3, 2, 1, 0, 5, 6, 7, 8, 9}) {
        const Place& p = kCheckPlaces[i];
        auto* box = Named(new QCheckBox(this), Indexed("Check1", i));
        PlaceTwips(box, p.left, p.top, p.width, p.height);
        Check1[size_t(i)] = box;
    }
    // The hidden boxes keep their caption and their tick. Select All and Clear All still change
    // them, so after Select All their flags are stored as 1 too.
    Check1[1]->hide();
    Check1[2]->hide();
    // Tab order: the buttons (Set first), then the boxes by their tab index.
    QWidget* order[] = {CommandSet, Command2, Command1, CommandClrAll, CommandSelAll,
                        Check1[4],  Check1[3], Check1[2], Check1[1],  Check1[0],
                        Check1[5],  Check1[6], Check1[7], Check1[8],  Check1[9]};
    // Each call links one widget to the next, so the 15 entries give 14 links, from CommandSet
    // through to Check1(9).
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(Command1, &QPushButton::clicked, this, &FrmPrintList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmPrintList::Command2_Click);
    connect(CommandSelAll, &QPushButton::clicked, this, &FrmPrintList::CommandSelAll_Click);
    connect(CommandClrAll, &QPushButton::clicked, this, &FrmPrintList::CommandClrAll_Click);
    connect(CommandSet, &QPushButton::clicked, this, &FrmPrintList::CommandSet_Click);

    // Runs after every widget exists, because it writes into every button and box and resizes the
    // boxes.
    SetPrintListCaptions();
    NoDefaultButtons(this);
}

// Takes the captions from the bilingual tables in the current language: boxes 0 to 8 from the
// section item texts in array order, and box 9 from GetLangText.
void FrmPrintList::SetPrintListCaptions()
{
    CommandSelAll->setText(InLanguage(SelectAllText));
    CommandClrAll->setText(InLanguage(ClearAllText));
    CommandSet->setText(InLanguage(PrinterSetText));
    const BilingualText* items[9] = {
        &ChannelItemText, &VhfChannelItemText, &RadioChannelItemText,
        &OptionItemText,  &DtmfItemText,       &TwoToneItemText,
        &FiveToneItemText, &CommBookItemText,  &EmbeddedMessageItemText,
    };
    for (int i = 0; i < 9; ++i)
        Check1[size_t(i)]->setText(InLanguage(*items[i]));
    Check1[9]->setText(GetLangText(2600));
    // A caption longer than the design width widens its box instead of
    // being cut.
    for (QCheckBox* box : Check1)
        box->resize(qMax(box->width(), box->sizeHint().width()), box->height());
    SetOkCancelCaptions(this);
}

// Stores 1 for a ticked box and 0 otherwise, for all ten boxes, into the flags that RunReport
// reads by index.
void FrmPrintList::SavePrintSelection()
{
    for (int i = 0; i < 10; ++i)
        PrintItemFlags[size_t(i)] = Check1[size_t(i)]->isChecked() ? 1 : 0;
}

void FrmPrintList::Command1_Click()
{
    bool any = false;
    for (const QCheckBox* box : Check1)
        any = any || box->isChecked();
    // With no box ticked, the warning is shown and the dialog stays open with nothing stored or
    // printed.
    if (!any) {
        Messages().message(InLanguage(NoPrintItemMessage), MessageService::Buttons::Ok,
                           MessageService::Icon::Warning);
        return;
    }
    // The flags are stored before PrintReport, which reads them. They stay stored even when the
    // printer dialog is then cancelled.
    SavePrintSelection();
    PrintReport(this);
    // PrintReport leaves PrintCompleted false after a cancelled printer dialog or a failure, so
    // the dialog stays open with its ticks for another try.
    if (PrintCompleted)
        accept();
}

void FrmPrintList::Command2_Click()
{
    reject();
}

void FrmPrintList::CommandSelAll_Click()
{
    for (QCheckBox* box : Check1)
        box->setChecked(true);
}

void FrmPrintList::CommandClrAll_Click()
{
    for (QCheckBox* box : Check1)
        box->setChecked(false);
}

void FrmPrintList::CommandSet_Click()
{
    // Works on the same printer object that PrintReport uses later, so the settings made here
    // carry into the next print.
    PrinterDialogs().setUpPrinter(ReportPrinter(), this);
}
