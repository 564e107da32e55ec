// The roger-beep editor's controls, their design positions and captions.
#include "dialogs/frmtonetips.h"

#include "data/langtext.h"
#include "data/records.h"
#include "data/ui/formbuild.h"
#include "data/ui/formtexts.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "dialogs/patterndrawing.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

namespace {

// The white box the pattern is drawn in.
class PatternPicture : public QWidget {
public:
    // Keeps the address of the dialog's CurrentPatternNo, not its value, so each repaint draws
    // whichever pattern is current at that moment.
    PatternPicture(const int* patternNo, QWidget* parent) : QWidget(parent), patternNo_(patternNo)
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }

protected:
    // The border uses the palette's Mid colour, with the rectangle shrunk by one pixel at the
    // right and bottom so the outline falls inside the widget. The current pattern's boxes are
    // then drawn at the widget's pixel size.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        DrawPattern(*patternNo_, painter, width(), height());
    }

private:
    const int* patternNo_;
};

// Design positions, in twips.
constexpr int kClientWidth = 10350, kClientHeight = 6735;
// Tone lists stand in two columns of seven rows. Column c has its frequency list at kFreqLeft[c]
// and its length list at kLengthLeft[c], and row r lies at kFirstToneRow + r * kToneRowStep.
constexpr int kTabLeft = 120, kTabTop = 120, kTabWidth = 10110;
constexpr int kFrameHeight = 5520;
constexpr int kListWidth = 1260;
constexpr int kFreqLeft[2] = {2100, 7200};
constexpr int kLengthLeft[2] = {3540, 8640};
constexpr int kTopRow = 240, kHeadingRow = 780, kFirstToneRow = 1080, kToneRowStep = 405;
constexpr int kButtonWidth = 1260, kButtonHeight = 390;

}  // namespace

// One frame serves every tab: changing tab only reloads the lists' values. The frame's top is read
// from the tab bar's geometry, so the tab bar must be placed before the frame is.
void FrmToneTips::CreateControls()
{
    setObjectName(QStringLiteral("FrmToneTips"));
    TabStrip1 = Named(new QTabBar(this), QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setUsesScrollButtons(true);
    // The tabs are made without text; SetRogerBeepCaptions names them later by these same indexes.
    for (int i = 0; i < RogerBeepPatternCount; ++i)
        TabStrip1->addTab(QString());
    PlaceTwips(TabStrip1, kTabLeft, kTabTop, kTabWidth);

    Frame1_0 = Named(new QFrame(this), QStringLiteral("Frame1_0"));
    Frame1_0->setFrameShape(QFrame::StyledPanel);
    Frame1_0->setGeometry(TwipsToPixels(kTabLeft), TabStrip1->geometry().bottom(),
                          TwipsToPixels(kTabWidth), TwipsToPixels(kFrameHeight));

    Combo1_0 = Named(new QComboBox(Frame1_0), QStringLiteral("Combo1_0"));
    PlaceTwips(Combo1_0, kFreqLeft[0], kTopRow, kListWidth);
    Label1_0 = Named(new QLabel(Frame1_0), QStringLiteral("Label1_0"));
    Combo2_0 = Named(new QComboBox(Frame1_0), QStringLiteral("Combo2_0"));
    PlaceTwips(Combo2_0, kFreqLeft[1], kTopRow, kListWidth);
    Label2_0 = Named(new QLabel(Frame1_0), QStringLiteral("Label2_0"));

    for (int c = 0; c < 2; ++c) {
        Label3[size_t(c)] = Named(new QLabel(Frame1_0), Indexed("Label3", c));
        Label4[size_t(c)] = Named(new QLabel(Frame1_0), Indexed("Label4", c));
    }
    // Tone k goes to column k / 7, row k % 7. For example, k = 9 lands in column 1, row 2, at top
    // 1080 + 2 * 405 = 1890 twips, with its frequency list at 7200 and its length list at 8640.
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k) {
        const int column = k / 7;
        const int top = kFirstToneRow + (k % 7) * kToneRowStep;
        Label5[size_t(k)] = Named(new QLabel(Frame1_0), Indexed("Label5", k));
        Combo3[size_t(k)] = Named(new QComboBox(Frame1_0), Indexed("Combo3", k));
        PlaceTwips(Combo3[size_t(k)], kFreqLeft[column], top, kListWidth);
        Combo4[size_t(k)] = Named(new QComboBox(Frame1_0), Indexed("Combo4", k));
        PlaceTwips(Combo4[size_t(k)], kLengthLeft[column], top, kListWidth);
    }
    Frame2_0 = Named(new QFrame(Frame1_0), QStringLiteral("Frame2_0"));
    Frame2_0->setFrameShape(QFrame::VLine);
    Frame2_0->setFrameShadow(QFrame::Sunken);
    // The sunken divider between the two columns runs from the heading row to the bottom of the
    // seventh tone row: 1080 + 7 * 405 - 780 = 3135 twips high.
    PlaceTwips(Frame2_0, 5040, kHeadingRow, 60, kFirstToneRow + 7 * kToneRowStep - kHeadingRow);

    Picture1_0 = new PatternPicture(&CurrentPatternNo, Frame1_0);
    Picture1_0->setObjectName(QStringLiteral("Picture1_0"));
    PlaceTwips(Picture1_0, 240, 4020, 8160, 1320);
    Command1_0 = Named(new QPushButton(Frame1_0), QStringLiteral("Command1_0"));
    PlaceTwips(Command1_0, kLengthLeft[1], 4080, kButtonWidth, kButtonHeight);
    Command2_0 = Named(new QPushButton(Frame1_0), QStringLiteral("Command2_0"));
    PlaceTwips(Command2_0, kLengthLeft[1], 4590, kButtonWidth, kButtonHeight);

    CommandClose = Named(new QPushButton(this), QStringLiteral("CommandClose"));
    // Right-aligned with a 120-twip margin, so its left edge is 10350 - 120 - 1335 = 8895 twips.
    PlaceTwips(CommandClose, kClientWidth - 120 - 1335, 6180, 1335, kButtonHeight);
    // A list that is never shown, parented to the dialog rather than the frame, used only to map
    // between frequency texts and stored frequency values.
    Combo5 = Named(new QComboBox(this), QStringLiteral("Combo5"));
    Combo5->hide();

    // Enter in a list or on the tabs moves on instead of pressing a button.
    InstallEnterMovesFocus(TabStrip1);
    InstallEnterMovesFocus(Combo1_0);
    InstallEnterMovesFocus(Combo2_0);
    // The Tab order runs down the first column's tones and then the second's, each tone's
    // frequency before its length, ending on Play, Stop and Close.
    QWidget* previous = Combo2_0;
    setTabOrder(TabStrip1, Combo1_0);
    setTabOrder(Combo1_0, Combo2_0);
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k) {
        InstallEnterMovesFocus(Combo3[size_t(k)]);
        InstallEnterMovesFocus(Combo4[size_t(k)]);
        setTabOrder(previous, Combo3[size_t(k)]);
        setTabOrder(Combo3[size_t(k)], Combo4[size_t(k)]);
        previous = Combo4[size_t(k)];
    }
    setTabOrder(previous, Command1_0);
    setTabOrder(Command1_0, Command2_0);
    setTabOrder(Command2_0, CommandClose);

    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
}

// Needs the widgets from CreateControls. Each tab reads the pattern text, a space and its 1-based
// number, so tab index 2 ends in "3".
void FrmToneTips::SetRogerBeepCaptions()
{
    setWindowTitle(GetBuiltinText(29000));
    for (int i = 0; i < RogerBeepPatternCount; ++i)
        TabStrip1->setTabText(i, GetBuiltinText(29001) + QLatin1Char(' ') + QString::number(i + 1));
    Label1_0->setText(GetBuiltinText(29002));
    Label2_0->setText(GetBuiltinText(29003));
    for (int c = 0; c < 2; ++c) {
        Label3[size_t(c)]->setText(GetBuiltinText(29004));
        Label3[size_t(c)]->adjustSize();
        // Each heading is first sized to its text, then moved to its column's left edge at the
        // heading row.
        Label3[size_t(c)]->move(TwipsToPixels(kFreqLeft[c]), TwipsToPixels(kHeadingRow));
        Label4[size_t(c)]->setText(GetBuiltinText(29005));
        Label4[size_t(c)]->adjustSize();
        Label4[size_t(c)]->move(TwipsToPixels(kLengthLeft[c]), TwipsToPixels(kHeadingRow));
    }
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k)
        Label5[size_t(k)]->setText(GetBuiltinText(29100 + k));
    Command1_0->setText(GetBuiltinText(29006));
    Command2_0->setText(GetBuiltinText(29007));
    SetCloseCaption(this);

    // Runs after the texts are set, so each label is placed with its final text.
    PlaceLabelBefore(Label1_0, Combo1_0);
    PlaceLabelBefore(Label2_0, Combo2_0);
    for (int k = 0; k < RogerBeepPattern::ToneCount; ++k)
        PlaceLabelBefore(Label5[size_t(k)], Combo3[size_t(k)]);
}
