// The main window: construction, menus, toolbar, tree, captions and layout.
// The grids' contents are drawn in mainwindow_views.cpp, the grid keys and
// the FM in-cell editing are in mainwindow_edit.cpp.
#include "shell/mainwindow.h"

#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/ui/formtexts.h"
#include "data/messages.h"
#include "data/state.h"
#include "link/testdata.h"
#include "platform/ui/textboxhook.h"
#include "data/cellformat.h"
#include "shell/commands.h"
#include "data/ui/flexgrid.h"
#include "shell/gridstate.h"
#include "variants/variant.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

// The single main window pointer: set by the constructor, and cleared by the destructor only if it
// still refers to that window.
FrmMain* frmMain = nullptr;

namespace {


// The menu bar: top-level menus (no command) followed by their items.
struct MenuItem {
    const char* name;
    int key;            // caption key; 0 for a separator
    // A top-level entry opens a new menu, and each following entry goes into that menu until the
    // next top-level entry.
    bool topLevel;
    // Starting visibility; the constructor later overrides the test-data and tone menus from the
    // build flags.
    bool shown;
    // Runs on triggered; when set it takes precedence over savingCommand.
    void (*command)();
    const char* shortcut;
    // Save and save-as return a success flag, which a menu click ignores.
    bool (*savingCommand)() = nullptr;
};

// Order matters: each item joins the nearest top-level entry above it, so the first entry must be
// top-level. Entries whose command and savingCommand are both null, such as MnuViewRadio, produce
// an action that runs nothing.
const MenuItem kMenu[] = {
    {"mnuFile", 1000, true, true, nullptr, nullptr},
    {"mnuFileNew", 1001, false, true, mnuFileNew_Click, "Ctrl+N"},
    {"mnuFileOpen", 1002, false, true, mnuFileOpen_Click, "Ctrl+O"},
    {"mnuFileSave", 1003, false, true, nullptr, "Ctrl+S", mnuFileSave_Click},
    {"mnuFileSaveAs", 1004, false, true, nullptr, nullptr, mnuFileSaveAs_Click},
    {"mnuFileBar0", 0, false, false, nullptr, nullptr},
    {"mnuFilePrint", 1005, false, false, mnuFilePrint_Click, nullptr},
    {"mnuFileBar1", 0, false, true, nullptr, nullptr},
    {"mnuFileExit", 1006, false, true, mnuFileExit_Click, nullptr},
    {"MnuModel", 1060, true, true, nullptr, nullptr},
    {"MnuModelInfo", 1061, false, true, MnuModelInfo_Click, nullptr},
    {"mnuEdit", 1010, true, true, nullptr, nullptr},
    {"mnuEditCH", 1011, false, true, mnuEditCH_Click, nullptr},
    {"MnuViewSetMode", 1021, false, true, MnuViewSetMode_Click, nullptr},
    {"MnuViewRadio", 1022, false, false, nullptr, nullptr},
    {"MnuViewDTMF", 1023, false, false, MnuViewDTMF_Click, nullptr},
    {"MnuView2Tone", 1024, false, false, MnuView2Tone_Click, nullptr},
    {"MnuView5Tone", 1025, false, false, MnuView5Tone_Click, nullptr},
    {"MnuViewScan", 2401, false, false, MnuViewScan_Click, nullptr},
    {"MnuViewAlert", 2601, false, false, MnuViewAlert_Click, nullptr},
    {"MnuViewToneTip", 10221, false, true, MnuViewToneTip_Click, nullptr},
    {"MnuCommBook", 1804, false, false, MnuCommBook_Click, nullptr},
    {"MnuEMg", 1028, false, true, MnuEMg_Click, nullptr},
    {"mnuTestData", 8001, false, false, mnuTestData_Click, nullptr},
    {"MnuSet", 1030, true, true, nullptr, nullptr},
    {"MnuSetCom", 1031, false, true, MnuSetCom_Click, nullptr},
    {"MnuSetLanguage", 1032, false, true, MnuSetLanguage_Click, nullptr},
    {"MnuSetInit", 1033, false, true, MnuSetInit_Click, nullptr},
    {"mnuPro", 1040, true, true, nullptr, nullptr},
    {"mnuProRead", 1041, false, true, mnuProRead_Click, nullptr},
    {"MnuProWrite", 1042, false, true, MnuProWrite_Click, nullptr},
    {"mnuProReadReset", 1043, false, false, mnuProReadReset_Click, nullptr},
    {"mnuProWriteReset", 1044, false, false, mnuProWriteReset_Click, nullptr},
    {"MnuView", 1020, true, true, nullptr, nullptr},
    {"MnuViewToolBar", 1026, false, true, MnuViewToolBar_Click, nullptr},
    {"MnuViewStatusBar", 1027, false, true, MnuViewStatusBar_Click, nullptr},
    {"MnuHelp", 1050, true, true, nullptr, nullptr},
    {"MnuHelpContent", 1051, false, false, MnuHelpContent_Click, nullptr},
    {"MnuHelpAbout", 1052, false, true, MnuHelpAbout_Click, nullptr},
};

struct ToolButton {
    const char* key;
    int tipKey;  // 0: no numbered tooltip
    QStyle::StandardPixmap icon;
};

// Each object name is also the key passed to tbToolBar_ButtonClick, so renaming one changes which
// command the button reaches.
const ToolButton kToolButtons[] = {
    {"TNewFile", 1001, QStyle::SP_FileIcon},
    {"TOpenFile", 1002, QStyle::SP_DialogOpenButton},
    {"TSaveFile", 1003, QStyle::SP_DialogSaveButton},
    {"TCommRead", 1041, QStyle::SP_ArrowDown},
    {"TCommPort", 0, QStyle::SP_DriveNetIcon},
    {"TCommWrite", 1042, QStyle::SP_ArrowUp},
    {"TAbout", 1052, QStyle::SP_MessageBoxInformation},
    {"TTest", 0, QStyle::SP_FileDialogDetailedView},
};

// The factory test button's own tooltip, not a numbered text.
const char* const kTestButtonTip = "开关调试数据（含读写显示）";

}  // namespace

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent)
{
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    SetMainWindowHost(this);
    // The host and the redraw handler are registered before any control exists, and the destructor
    // unregisters both.
    SetDataRedrawHandler([this] { ShowListByData(); });
    buildControls();
    buildMenus();
    buildToolBar();

    // Load: flags, factory mode, feature menus, captions, lists, tree, data.
    mainWindowLoaded_ = false;
    // When test mode is available it starts switched on. TestModeOn is set before LoadShowTree,
    // which reads it to decide whether to add the test node N14.
    if (TestModeAvailable) {
        TestModeOn = 1;
        Action(QStringLiteral("TTest"))->setVisible(true);
        Action(QStringLiteral("TTest"))->setChecked(true);
        Action(QStringLiteral("mnuTestData"))->setVisible(true);
    } else {
        TestModeOn = 0;
        Action(QStringLiteral("TTest"))->setVisible(false);
        Action(QStringLiteral("TTest"))->setChecked(false);
        Action(QStringLiteral("mnuTestData"))->setVisible(false);
    }
    // FeatureFlags 0, 1 and 2 control the five-tone, two-tone and DTMF menus; any nonzero value
    // shows the menu.
    Action(QStringLiteral("MnuView5Tone"))->setVisible(FeatureFlags[0] != 0);
    Action(QStringLiteral("MnuView2Tone"))->setVisible(FeatureFlags[1] != 0);
    Action(QStringLiteral("MnuViewDTMF"))->setVisible(FeatureFlags[2] != 0);

    // The drag bar goes above every sibling and image1_ below them, so the background never covers
    // the tree or grids.
    picSplitter_->raise();
    image1_->lower();
    ApplyLanguageToForm(this);
    // The editor font is set after the captions are applied; Form_ReLoad repeats the same two
    // steps in the same order.
    text2_->setFont(QFont(QStringLiteral("Arial"), 9));
    Action(QStringLiteral("MnuViewToolBar"))->setChecked(true);
    Action(QStringLiteral("MnuViewStatusBar"))->setChecked(true);

    // setUpLists also applies the design column widths before the first data is drawn.
    setUpLists();
    HookTextBox(text1_);
    HookTextBox(text2_);

    LoadShowTree();
    ShowListByData();
    ShowGrid(0);
    mainWindowLoaded_ = true;
}

// Each global is cleared only if it still refers to this window, so destroying an older window
// leaves a newer one registered.
FrmMain::~FrmMain()
{
    UnhookTextBox(text1_);
    UnhookTextBox(text2_);
    if (frmMain == this)
        frmMain = nullptr;
    if (Host() == this)
        SetMainWindowHost(nullptr);
    SetDataRedrawHandler(nullptr);
}

void FrmMain::buildControls()
{
    setMinimumWidth(TwipsToPixels(3000));
    resize(1024, 720);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(client_);

    image1_ = new QWidget(client_);
    image1_->setObjectName(QStringLiteral("Image1"));

    tree_ = new QTreeWidget(client_);
    tree_->setObjectName(QStringLiteral("tvTreeView"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { tvTreeView_NodeClick(item); });
    // Enter and Space choose the current node as a click does; the arrow
    // keys only pass over nodes, so none opens its dialog on the way.
    tree_->installEventFilter(this);

    imgSplitter_ = new QWidget(client_);
    imgSplitter_->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter_->setCursor(Qt::SplitHCursor);
    // The splitter's x position is the tree width, and SizeControls() reads it back on every
    // resize.
    imgSplitter_->move(TwipsToPixels(2800), 0);  // the tree's width at start
    imgSplitter_->installEventFilter(this);

    picSplitter_ = new QWidget(client_);
    picSplitter_->setObjectName(QStringLiteral("picSplitter"));
    picSplitter_->setAutoFillBackground(true);
    QPalette bar = picSplitter_->palette();
    bar.setColor(QPalette::Window, QColor(128, 128, 128));
    picSplitter_->setPalette(bar);
    picSplitter_->hide();

    // Rows and columns of the three grids, in grid-index order. The third grid's 101 rows are a
    // header row plus the rows 1..100 that FmGridRow addresses.
    const int shapes[3][2] = {{514, 12}, {130, 3}, {101, 3}};
    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = new FlexGrid(shapes[i][0], shapes[i][1], client_);
        g->setObjectName(QStringLiteral("MSFlexGrid1_%1").arg(i));
        grids_[i] = g;
        // Each lambda captures i, so one set of handlers serves all three grids and tells them
        // apart by index.
        connect(g, &FlexGrid::CellClicked, this, [this, i] { MSFlexGrid1_Click(i); });
        connect(g, &FlexGrid::EnterCell, this, [this, i] { MSFlexGrid1_EnterCell(i); });
        connect(g, &FlexGrid::CellDoubleClicked, this, [this, i] { MSFlexGrid1_DblClick(i); });
        connect(g, &FlexGrid::KeyDown, this,
                [this, i](int key, Qt::KeyboardModifiers m) { MSFlexGrid1_KeyDown(i, key, m); });
        connect(g, &FlexGrid::KeyPress, this, [this, i](int ch) { MSFlexGrid1_KeyPress(i, ch); });
        // Only the FM grid moves an open in-cell editor as it scrolls.
        if (i == 2) {
            connect(g, &FlexGrid::Scroll, this, [this] { followFmEditors(); });
        }
    }

    text1_ = new QLineEdit(client_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->hide();
    combo1_ = new QComboBox(client_);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems({QStringLiteral("12.5k"), QStringLiteral("25k")});
    combo1_->hide();

    text2_ = new QLineEdit(client_);
    text2_->setObjectName(QStringLiteral("Text2"));
    // At most six characters fit in the FM editor.
    text2_->setMaxLength(6);
    text2_->setAlignment(Qt::AlignCenter);
    text2_->setFont(QFont(QStringLiteral("Arial"), 9));
    // Filtering text2_ routes Tab, its key handlers and the clipboard keys through eventFilter
    // before the line edit sees them.
    text2_->installEventFilter(this);
    text2_->hide();

    comboRScan_ = new QComboBox(client_);
    comboRScan_->setObjectName(QStringLiteral("ComboRScan"));
    comboRScan_->installEventFilter(this);
    // activated fires only when the user picks an item, not on setCurrentIndex, so filling or
    // presetting the list does not call ComboRScan_Click.
    connect(comboRScan_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { ComboRScan_Click(); });
    comboRScan_->hide();

    comboCTCSS_ = new QComboBox(client_);
    comboCTCSS_->setObjectName(QStringLiteral("ComboCTCSS"));
    comboCTCSS_->hide();
    comboDCS_ = new QComboBox(client_);
    comboDCS_->setObjectName(QStringLiteral("ComboDCS"));
    comboDCS_->hide();

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("sbStatusBar"));
    statusText_ = new QLabel(statusBar_);
    statusText_->setObjectName(QStringLiteral("sbStatusText"));
    // A stretch of 1 lets the status text take the whole width of the bar.
    statusBar_->addWidget(statusText_, 1);
    setStatusBar(statusBar_);
}

void FrmMain::buildMenus()
{
    QMenu* current = nullptr;
    for (const MenuItem& item : kMenu) {
        const QString name = QString::fromLatin1(item.name);
        if (item.topLevel) {
            // The key number stands as the caption, and SetTextKeys records the caption key on the
            // menu's action.
            current = menuBar()->addMenu(QString::number(item.key));
            current->setObjectName(name);
            // The menu's action carries the name as well, so Action(name) finds top-level entries
            // too.
            current->menuAction()->setObjectName(name);
            SetTextKeys(current->menuAction(), item.key);
            continue;
        }
        QAction* a = nullptr;
        if (item.key == 0) {
            // Separators are actions, so their name and visibility are set below like any item's;
            // mnuFileBar0 starts hidden.
            a = current->addSeparator();
        } else {
            a = current->addAction(QString::number(item.key));
            SetTextKeys(a, item.key);
        }
        a->setObjectName(name);
        a->setVisible(item.shown);
        if (item.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // Only these two can be checked; the constructor checks both to match the visible toolbar
        // and status bar.
        if (name == QLatin1String("MnuViewToolBar") || name == QLatin1String("MnuViewStatusBar"))
            a->setCheckable(true);
        if (item.command) {
            void (*command)() = item.command;
            connect(a, &QAction::triggered, this, [command] { command(); });
        } else if (item.savingCommand) {
            bool (*command)() = item.savingCommand;
            // The returned flag is discarded.
            connect(a, &QAction::triggered, this, [command] { command(); });
        }
    }
}

void FrmMain::buildToolBar()
{
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // Hiding the toggle action and turning off the window's context menu leave the View menu as
    // the only way to hide the toolbar.
    toolBar_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, toolBar_);
    for (const ToolButton& b : kToolButtons) {
        QAction* a = toolBar_->addAction(style()->standardIcon(b.icon), QString());
        a->setObjectName(QString::fromLatin1(b.key));
        // Buttons with tipKey 0 get no numbered tooltip: TTest gets its literal text below and
        // TCommPort gets none.
        if (b.tipKey > 0)
            SetTextKeys(a, 0, b.tipKey);
        if (qstrcmp(b.key, "TTest") == 0) {
            a->setCheckable(true);
            a->setToolTip(QString::fromUtf8(kTestButtonTip));
        }
        const QString key = a->objectName();
        connect(a, &QAction::triggered, this, [key] { tbToolBar_ButtonClick(key); });
    }
}

QAction* FrmMain::Action(const QString& name) const
{
    // Searches all descendants by object name and returns the first match or null. The constructor
    // dereferences the result unchecked, so every name it uses must appear in kMenu or
    // kToolButtons.
    return findChild<QAction*>(name);
}

FlexGrid* FrmMain::Grid(int index) const
{
    // Indexes outside 0..2 give null.
    return index >= 0 && index < 3 ? grids_[index] : nullptr;
}

void FrmMain::setUpLists()
{
    comboCTCSS_->clear();
    comboCTCSS_->addItems(CtcssToneTexts());
    comboDCS_->clear();
    comboDCS_->addItems(DcsCodeTexts());
    comboCTCSS_->hide();
    comboDCS_->hide();
    comboRScan_->hide();
    setDesignWidths();
}

void FrmMain::setDesignWidths()
{
    // In every grid, column 0 is 600 twips wide and each other column 1245. The channel grid then
    // overrides the height of its row 0 and the widths of columns 4..10.
    for (FlexGrid* g : grids_) {
        g->SetColWidthTwips(0, 600);
        for (int c = 1; c < g->Cols(); ++c)
            g->SetColWidthTwips(c, 1245);
    }
    FlexGrid* g0 = grids_[0];
    g0->SetRowHeightTwips(0, 500);
    // widths[c - 4] gives column 4 800 twips and column 10 zero width. Column 11 is the filler
    // that SizeControls sizes.
    const int widths[] = {800, 1500, 800, 1200, 1400, 1400, 0};
    for (int c = 4; c <= 10; ++c)
        g0->SetColWidthTwips(c, widths[c - 4]);
}

// Repeats the language-dependent steps of construction: captions, the editor font, the tree with
// its language-text nodes, and the grid contents.
void FrmMain::Form_ReLoad()
{
    ApplyLanguageToForm(this);
    text2_->setFont(QFont(QStringLiteral("Arial"), 9));
    LoadShowTree();
    ShowListByData();
}

void FrmMain::addTreeNode(const QString& key, const QString& text)
{
    // New nodes hang under the root N0 when it exists, otherwise at the top level.
    QTreeWidgetItem* root = TreeNode(QStringLiteral("N0"));
    QTreeWidgetItem* node = root ? new QTreeWidgetItem(root) : new QTreeWidgetItem(tree_);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, key);
}

// Walks every node in tree order and compares the key stored under UserRole. The first match wins,
// and the result is null when no node matches.
QTreeWidgetItem* FrmMain::TreeNode(const QString& key) const
{
    QTreeWidgetItemIterator it(tree_);
    for (; *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    }
    return nullptr;
}

void FrmMain::LoadShowTree()
{
    // Clearing deletes every node, so items that TreeNode returned earlier must not be used
    // afterwards.
    tree_->clear();
    auto* root = new QTreeWidgetItem(tree_);
    root->setText(0, ModelDisplayName);
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    // The keys N1..N15 are what tvTreeView_NodeClick receives, not the texts; the first two nodes
    // have the same text in every language.
    addTreeNode(QStringLiteral("N1"), QStringLiteral("CH"));
    addTreeNode(QStringLiteral("N3"), QStringLiteral("Radio"));
    addTreeNode(QStringLiteral("N4"), GetLangText(5021));
    addTreeNode(QStringLiteral("N15"), GetLangText(12014));
    addTreeNode(QStringLiteral("N9"), GetLangText(5028));
    // The test node exists only while TestModeOn is 1; ShowTestMode adds or removes it later
    // without rebuilding the tree.
    if (TestModeOn == 1)
        addTreeNode(QStringLiteral("N14"), GetLangText(8000));
    root->setExpanded(true);
}

void FrmMain::ShowTestMode(int mode)
{
    if (mode == 1) {
        Action(QStringLiteral("mnuTestData"))->setVisible(true);
        // The check makes turning test mode on twice add one node, not two.
        if (!TreeNode(QStringLiteral("N14")))
            addTreeNode(QStringLiteral("N14"), GetLangText(8000));
    } else {
        Action(QStringLiteral("mnuTestData"))->setVisible(false);
        // delete on null does nothing, so turning test mode off without the node present changes
        // no nodes.
        delete TreeNode(QStringLiteral("N14"));
    }
}

void FrmMain::SetCaption()
{
    // Layout: program title, then [model:band], then [text 2012:data file name].
    setWindowTitle(CurrentVariant().programTitle + QLatin1Char('[') + ModelDisplayName
                   + QLatin1Char(':') + BandText + QStringLiteral("][") + GetLangText(2012)
                   + QLatin1Char(':') + DataFileName + QLatin1Char(']'));
}

void FrmMain::ShowGrid(int index)
{
    // Exactly one grid is shown; an index outside 0..2 hides all three.
    for (int i = 0; i < 3; ++i)
        grids_[i]->setVisible(i == index);
}

int FrmMain::VisibleGridIndex() const
{
    for (int i = 0; i < 3; ++i) {
        // isHidden reflects only the grid's own flag, so the answer holds while the window itself
        // is hidden or not yet shown.
        if (!grids_[i]->isHidden())
            return i;
    }
    return -1;
}

void FrmMain::HideCellEditors()
{
    // Only these four in-cell editors are hidden; the CTCSS and DCS lists are left as they are.
    text1_->hide();
    text2_->hide();
    combo1_->hide();
    comboRScan_->hide();
}

void FrmMain::tvTreeView_NodeClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    ::tvTreeView_NodeClick(item->data(0, Qt::UserRole).toString());
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // A false answer from QueryUnloadMainWindow keeps the window open.
    if (!QueryUnloadMainWindow()) {
        event->ignore();
        return;
    }
    // The editors are hidden only once closing is certain, so a refused close leaves an open edit
    // intact.
    HideCellEditors();
    event->accept();
}

// ---------------------------------------------------------------- layout

void FrmMain::SizeControls()
{
    // The splitter's position is the current tree width, converted to twips.
    double x = PixelsToTwips(imgSplitter_->x());
    SizeControls(x);
}

// x is in twips and is clamped in place, so the caller gets the clamped value back. With a frame
// 6000 twips wide, x = 5990 becomes 5970 and x = 10 becomes 30.
void FrmMain::SizeControls(double& x)
{
    const int clientW = client_->width();
    const int clientH = client_->height();
    image1_->setGeometry(0, 0, clientW, clientH);

    const double windowW = PixelsToTwips(frameGeometry().width());
    if (x > windowW - 30)
        x = windowW - 30;
    if (x < 30)
        x = 30;
    const int treeW = TwipsToPixels(x);
    // The grids start 40 twips right of the tree; the strip between them is the splitter.
    const int left = TwipsToPixels(x + 40);
    const int treeH = clientH;  // the toolbar and status bar lie outside the client area
    // The grids are 30 twips shorter than the tree, and never negative in height.
    const int gridH = qMax(0, treeH - TwipsToPixels(30));

    tree_->setGeometry(0, 0, treeW, treeH);
    imgSplitter_->setGeometry(treeW, 0, qMax(1, left - treeW), treeH);

    // The channel grid's designed width, or more where a column was widened
    // to show its whole header in the current font.
    const int channelColumns = TwipsToPixels(qMax(11438.0, grids_[0]->ColumnsTwips(false)));
    for (int i = 0; i < 3; ++i) {
        FlexGrid* g = grids_[i];
        // The grid stays inside the window; where the window is narrower
        // than the grid's columns, the grid scrolls them sideways itself.
        const int width = qMax(0, clientW - left);
        g->setGeometry(left, 0, width, gridH);
        if (i == 0) {
            // The filler column takes the room beyond the fixed columns, less
            // the vertical scroll bar, so no horizontal scroll bar appears
            // while the columns fit.
            int filler = width - channelColumns;
            // More than 30 rows reserves the scroll bar's width even when the bar is not visible
            // yet.
            if (g->verticalScrollBar()->isVisible() || g->Rows() > 30)
                filler -= g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
            g->SetColWidthTwips(11, filler > 0 ? int(PixelsToTwips(filler)) : 0);
        }
    }
    // text1_ is placed again over the current cell of grid 1.
    if (text1_->isVisible())
        grids_[1]->PlaceOverCell(text1_, grids_[1]->Row(), grids_[1]->Col(), false);
    followFmEditors();
}

// The open FM editor stays over the cell it edits (FmGridRow, FmGridCol)
// when the window is resized or the grid scrolls; while that cell is
// scrolled out of view the editor waits behind the grid, still open.
void FrmMain::followFmEditors()
{
    // text2_ is checked before comboRScan_; with neither visible nothing moves.
    QWidget* editor = text2_->isVisible() ? static_cast<QWidget*>(text2_)
                      : comboRScan_->isVisible() ? static_cast<QWidget*>(comboRScan_)
                                                 : nullptr;
    if (!editor)
        return;
    FlexGrid* g = grids_[2];
    // Here the editor is stacked under the grid rather than hidden, so it keeps its text and stays
    // open until the cell is visible again.
    if (g->CellRect(FmGridRow, FmGridCol).isEmpty() || g->isHidden()) {
        editor->stackUnder(g);
        return;
    }
    // Only the combo is placed with the last argument true.
    g->PlaceOverCell(editor, FmGridRow, FmGridCol, editor == comboRScan_);
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Enforces the 3000-twip minimum width that buildControls also sets.
    if (width() < TwipsToPixels(3000))
        resize(TwipsToPixels(3000), height());
    SizeControls();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A splitter drag runs in three steps: press shows the bar, move slides it within limits, and
    // release makes its position the new tree width.
    if (watched == imgSplitter_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QRect s = imgSplitter_->geometry();
            // The bar is about half the splitter strip's width and 20 twips shorter.
            picSplitter_->setGeometry(s.x(), s.y(), qMax(1, s.width() / 2 + 1),
                                      qMax(1, s.height() - TwipsToPixels(20)));
            picSplitter_->show();
            splitterMoving_ = true;
            picSplitter_->raise();
            // Every mouse event on the splitter is consumed, including moves without a press.
            return true;
        }
        case QEvent::MouseMove:
            if (splitterMoving_) {
                const auto* m = static_cast<QMouseEvent*>(event);
                const double pos = PixelsToTwips(imgSplitter_->x() + int(m->position().x()));
                const double half = PixelsToTwips(frameGeometry().width()) / 2;
                // The bar stays between 30 twips and half the window width. In a 12000-twip
                // window, a drag to 7000 stops at 6000, tighter than SizeControls' own limit.
                const double barX = pos < 30 ? 30 : (pos > half ? half : pos);
                picSplitter_->move(TwipsToPixels(barX), picSplitter_->y());
            }
            return true;
        case QEvent::MouseButtonRelease: {
            if (splitterMoving_) {
                // SizeControls clamps the bar's position again and moves imgSplitter_ there, where
                // the argument-free SizeControls() reads it later.
                double x = PixelsToTwips(picSplitter_->x());
                SizeControls(x);
                picSplitter_->hide();
                splitterMoving_ = false;
            }
            return true;
        }
        default:
            break;
        }
    }
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool choose = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter
                            || k->key() == Qt::Key_Space;
        // Masking KeypadModifier lets keypad Enter count. Shift+Enter or Ctrl+Space go on to the
        // tree unchanged.
        if (choose && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            tvTreeView_NodeClick(tree_->currentItem());
            return true;
        }
    }
    // Tab handling comes first, so Tab leaves either FM editor before any other key processing.
    if (watched == comboRScan_ && event->type() == QEvent::KeyPress
        && tabOutOfFmEditor(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == text2_) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (tabOutOfFmEditor(k))
                return true;
            // Text2_KeyDown sees the raw key first, then Text2_KeyPress sees the character; either
            // returning true consumes the key.
            if (Text2_KeyDown(k->key(), k->modifiers()))
                return true;
            int ch = 0;
            // Return and Enter are passed as 13. Other keys pass their first character, and keys
            // without text pass 0, which skips Text2_KeyPress.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                ch = 13;
            else if (!k->text().isEmpty())
                ch = k->text().at(0).unicode();
            if (ch != 0 && Text2_KeyPress(ch))
                return true;
            // Shortcut forms of the clipboard (Shift+Insert, Ctrl+Insert,
            // Shift+Delete) would bypass the character filter.
            if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy)
                || k->matches(QKeySequence::Cut))
                return true;
        } else if (event->type() == QEvent::ShortcutOverride) {
            // The clipboard keys reach the editor's own key handling.
            auto* k = static_cast<QKeyEvent*>(event);
            // Accepting the override stops window shortcuts from taking Ctrl+C, Ctrl+X and Ctrl+V.
            // They then arrive as key presses at the handlers above, and the clipboard check
            // swallows them if no handler consumed them.
            if ((k->modifiers() & Qt::ControlModifier)
                && (k->key() == Qt::Key_C || k->key() == Qt::Key_X || k->key() == Qt::Key_V)) {
                event->accept();
                return true;
            }
        }
    }
    // Anything not consumed above gets the default handling.
    return QMainWindow::eventFilter(watched, event);
}
