/*
 * Builds the test-value dialog: 23 label and box pairs, of which only the IsShownBox ones are
 * placed in the grid, with Load and Save beside them and OK and Cancel below. The dialog edits its
 * own copy, Values, which is taken from TestValues at construction. ShowValues writes the copy
 * into the boxes, ReadBoxes parses the boxes back into it, and only OK copies it into TestValues.
 * Every text change passes through ClampBox, which keeps each ranged box between 0 and its
 * maximum.
 */
#include "link/ui/frmtestdata.h"

#include "data/messages.h"
#include "data/state.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/twips.h"
#include "platform/messageservice.h"
#include "platform/ui/dialoglayout.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The English and Chinese caption of one value; an empty pair leaves that box's label blank.
struct ValueLabel {
    const char* english;
    const char* chinese;
};

// Labels of values 0 to 22; values 5, 15 and 16 have none.
const ValueLabel kLabels[FrmTestData::BoxCount] = {
    {"Frequency Adjust", "频率调整"},
    {"Low Power", "低功率"},
    {"Middle Power", "中功率"},
    {"High Power", "高功率"},
    {"SQL", "SQ设置"},
    {"", ""},
    {"Narrow Offset frequency", "窄带频偏"},
    {"Middle Offset frequency", "中带频偏"},
    {"Wide Offset frequency", "宽带频偏"},
    {"Wide CTCSS", "宽带CTCSS幅度"},
    {"Middle CTCSS", "中带CTCSS幅度"},
    {"Narrow CTCSS", "窄带CTCSS幅度"},
    {"Wide DCS", "宽带DCS幅度"},
    {"Middle DCS", "中带DCS幅度"},
    {"Narrow DCS", "窄带DCS幅度"},
    {"", ""},
    {"", ""},
    {"RX RSSI", "接收RSSI"},
    {"MODE 1 Offset frequency", "MODE 1 频偏"},
    {"MODE 2 Offset frequency", "MODE 2 频偏"},
    {"MODE 3 Offset frequency", "MODE 3 频偏"},
    {"MODE 4 Offset frequency", "MODE 4 频偏"},
    {"MODE 5 Offset frequency", "MODE 5 频偏"},
};

// A box's text as a number: a text that is not a decimal number counts as 0.
qint64 BoxNumber(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    // Surrounding spaces are ignored; text that does not parse as decimal, such as "" or "1A",
    // counts as 0.
    return ok ? v : 0;
}

// Typing room: 3 digits, 4 for the 0..1023 values; the boxes that are not
// limited (all hidden) hold any 32-bit value.
int BoxMaxLength(int i)
{
    // Eleven characters hold any 32-bit value in decimal with its sign, for example -2147483648.
    if (!TestValueRangeOf(i).hasLimit)
        return 11;
    return IsWideTestValue(i) ? 4 : 3;
}

}  // namespace

bool FrmTestData::IsShownBox(int i)
{
    // That gives 5 + 9 + 1 = 15 shown boxes; boxes 5, 15, 16 and 18 to 22 are hidden.
    return (i >= 0 && i <= 4) || (i >= 6 && i <= 14) || i == 17;
}

QString FrmTestData::FileFilter()
{
    // Only the description is translated; the *.ted pattern is the same in every language.
    return (LangIndex == 2 ? QStringLiteral("测试数据文件") : QStringLiteral("Test Data File"))
        + QStringLiteral(" (*.ted)");
}

FrmTestData::FrmTestData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTestData"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    // Counts only shown boxes, so hidden ones leave no empty grid rows.
    int row = 0;
    for (int i = 0; i < BoxCount; ++i) {
        Label1[i] = new QLabel(Frame1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Text1[i] = new QLineEdit(Frame1);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setMaxLength(BoxMaxLength(i));
        Text1[i]->setFixedWidth(TwipsToPixels(735));
        // Hexadecimal digits, lower case typed as upper case.
        InstallKeyFilter(Text1[i], CharSetFilter(QStringLiteral("0123456789ABCDEF"), 0, true));
        Label1[i]->setBuddy(Text1[i]);
        // Every change, whether typed or set by ShowValues or by ClampBox itself, is clamped at
        // once.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { ClampBox(i); });
        if (IsShownBox(i)) {
            grid->addWidget(Label1[i], row, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(Text1[i], row, 1);
            ++row;
        } else {
            Label1[i]->hide();
            Text1[i]->hide();
        }
    }
    CommandLoad = new QPushButton(Frame1);
    CommandLoad->setObjectName(QStringLiteral("CommandLoad"));
    CommandSave = new QPushButton(Frame1);
    CommandSave->setObjectName(QStringLiteral("CommandSave"));
    // Load spans rows 1 and 2 and Save spans rows 3 and 4 of a third column, next to the first
    // shown boxes.
    grid->addWidget(CommandLoad, 1, 2, 2, 1, Qt::AlignTop);
    grid->addWidget(CommandSave, 3, 2, 2, 1, Qt::AlignTop);
    grid->setColumnMinimumWidth(2, TwipsToPixels(855));

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel = new QPushButton(this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    buttons->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(CommandLoad, &QPushButton::clicked, this, [this] { CommandLoad_Click(); });
    connect(CommandSave, &QPushButton::clicked, this, [this] { CommandSave_Click(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    SetCaptions();
    // The dialog works on this copy; TestValues itself changes only in CommandOK_Click.
    Values = TestValues;
    ShowValues();
    NoDefaultButtons(this);
}

void FrmTestData::SetCaptions()
{
    const bool zh = LangIndex == 2;
    setWindowTitle(zh ? QStringLiteral("测试数据") : QStringLiteral("Test Data"));
    CommandLoad->setText(zh ? QStringLiteral("加载(&L)") : QStringLiteral("&Load"));
    CommandSave->setText(zh ? QStringLiteral("保存(&S)") : QStringLiteral("&Save"));
    for (int i = 0; i < BoxCount; ++i)
        Label1[i]->setText(QString::fromUtf8(LangIndex == 1 ? kLabels[i].english : kLabels[i].chinese));
    SetDialogButtonCaptions(this);
}

// Every box shows its value; the clamping of a typed change applies, so a
// value out of range shows as the nearer limit while the copy keeps it.
void FrmTestData::ShowValues()
{
    for (int i = 0; i < BoxCount; ++i) {
        // The whole number goes in first, so that 1000 becomes 255 and not
        // the 100 its first three digits would give.
        Text1[i]->setMaxLength(32767);
        Text1[i]->setText(QString::number(Values[i]));
        // A shorter limit would cut a longer text, but ClampBox has already made a ranged value
        // fit, e.g. 1000 becomes 255, which has three digits.
        Text1[i]->setMaxLength(BoxMaxLength(i));
    }
}

void FrmTestData::ReadBoxes()
{
    for (int i = 0; i < BoxCount; ++i)
        Values[i] = qint32(std::clamp<qint64>(BoxNumber(Text1[i]->text()), INT32_MIN, INT32_MAX));
}

void FrmTestData::ClampBox(int i)
{
    const TestValueRange range = TestValueRangeOf(i);
    // A box without a limit keeps its text exactly as typed.
    if (!range.hasLimit)
        return;
    // For example, 300 in a box limited to 255 becomes "255", and an emptied box becomes "0",
    // because BoxNumber reads it as 0.
    const QString clamped = QString::number(std::clamp<qint64>(BoxNumber(Text1[i]->text()), 0, range.max));
    if (clamped != Text1[i]->text()) {
        const int cursor = Text1[i]->cursorPosition();
        Text1[i]->setText(clamped);  // runs this handler once more, with nothing to change
        // The cursor stays where it was unless the shorter text ends before it.
        Text1[i]->setCursorPosition(qMin(cursor, int(clamped.size())));
    }
}

void FrmTestData::CommandLoad_Click()
{
    const QString path = Messages().openFileName(windowTitle(), QString(), FileFilter());
    if (path.isEmpty())
        return;
    // The boxes are refreshed only when the load reports success.
    if (LoadTestDataFile(path, Values))
        ShowValues();
}

void FrmTestData::CommandSave_Click()
{
    // The boxes are read first so that the file holds what is shown rather than the values the
    // dialog opened with.
    ReadBoxes();
    // The save dialog starts in the folder of the last test data file and suggests its name; with
    // none known, both are left empty.
    const QString dir =
        TestDataFileName.isEmpty() ? QString() : QFileInfo(TestDataFileName).absolutePath();
    const QString path =
        Messages().saveFileName(windowTitle(), dir, FileFilter(), TestDataFileName);
    if (path.isEmpty())
        return;  // cancelled: nothing is written
    if (!SaveTestDataFile(path, Values))
        ShowFileError();  // the user must know the file was not written
}

void FrmTestData::CommandOK_Click()
{
    // Edits made since opening or since the last load are taken from the boxes before the copy
    // replaces TestValues.
    ReadBoxes();
    TestValues = Values;
    accept();
}

void FrmTestData::CommandCancel_Click()
{
    reject();
}
