#pragma once
// The main window: the tree on the left selects the channel grid or the FM
// preset grid; the menus, the toolbar and the tree run the commands of
// shell/commands.h. The window keeps no radio data of its own: every cell is
// drawn from the records (data/state.h).
//
// Grid addressing: channel-grid row n shows the channel numbered n (row 513
// the VFO); FM-grid row n shows preset n (row 100 the FM VFO). Row 0 and
// column 0 are headers. Lengths given to the layout routines are twips
// (15 per pixel).

#include "shell/commands.h"

#include <QMainWindow>
#include <QStringList>
#include <QVector>

class FlexGrid;
class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
struct ChannelRecord;
struct CellTexts;

class FrmMain : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    // Builds the window and runs its load: lists, grids, tree and the data
    // shown from the records. The window is not shown.
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // ---- views (redrawing from the records)
    // Captions again in the current language, the tree and both grids.
    void Form_ReLoad() override;
    // Caption, grids cleared and filled from ChannelTable and the FM presets.
    // Closes the in-cell editors; an open edit is dropped.
    void ShowListByData() override;
    void InitShowListContent();
    void LoadShowList();
    void LoadShowTree();
    // Redraws the given columns (1..10) in the row of every used channel.
    void ReShowCols(const QVector<int>& columns);
    // Redraws one row: grid 0 row = channel number (1..513), grid 2 row =
    // preset row (1..100). Other grids and rows outside do nothing.
    void ReShowGrid(int grid, int row, int column = 0) override;
    // Commits the open FM in-cell edit (grid 2 only).
    void SaveOldGridData(int grid);
    // Lays the window out with the splitter at x twips (clamped; the clamped
    // value is written back).
    void SizeControls(double& x);
    // Lays the window out again at the splitter's current place.
    void SizeControls() override;
    // 1 adds the factory test node and shows its menu item, else removes both.
    void ShowTestMode(int mode) override;
    // The window caption from the current model, band and file.
    void SetCaption();
    void ShowCaption() override { SetCaption(); }

    // ---- used by the commands (MainWindowHost)
    QWidget* HostWidget() override { return this; }
    // Shows grid `index` (0 channels, 1 unused grid, 2 FM presets) and hides
    // the others.
    void ShowGrid(int index) override;
    int VisibleGridIndex() const;
    // Hides the four in-cell editors; an open edit is dropped.
    void HideCellEditors() override;
    // Commits the open FM in-cell edit (the save, write and closing commands
    // call this first, so what the editor shows is what they act on).
    void CommitCellEdit() override;
    // Redraws one column of the channel grid for every used channel.
    void ReShowCols(int column) override { ReShowCols(QVector<int>{column}); }
    // The channel editor for the channel grid's current row.
    void EditCurrentChannel() override { MSFlexGrid1_DblClick(0); }
    // The channel editor for the current cell of grid 0, the in-cell editor
    // of grid 2.
    void MSFlexGrid1_DblClick(int index);

    // ---- controls (other forms read the tone lists)
    FlexGrid* Grid(int index) const;
    QComboBox* ComboCTCSS() const { return comboCTCSS_; }
    QComboBox* ComboDCS() const { return comboDCS_; }
    QComboBox* ComboRScan() const { return comboRScan_; }
    QLineEdit* Text2() const { return text2_; }
    QTreeWidget* TreeView() const { return tree_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    // A menu item or toolbar button by its name ("mnuFileSave", "TTest").
    QAction* Action(const QString& name) const;
    // The tree node with that key ("N1"), or nullptr.
    QTreeWidgetItem* TreeNode(const QString& key) const;
    bool IsLoaded() const { return mainWindowLoaded_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildToolBar();
    void setUpLists();
    void setDesignWidths();
    void colourGrid(FlexGrid* grid);
    void writeChannelRow(const ChannelRecord& ch);
    void showChannelCell(const ChannelRecord& ch, int column, const QStringList& ctcss,
                         const QStringList& dcs, const CellTexts& texts);
    void writeFmRow(int row);
    void followFmEditors();
    // True while an FM in-cell editor holds the window's keyboard focus.
    bool editorHasKeyboard() const;
    // Tab or Shift+Tab in an open FM editor. True: the key was handled.
    bool tabOutOfFmEditor(const QKeyEvent* key);
    void addTreeNode(const QString& key, const QString& text);

    // Events.
    void MSFlexGrid1_Click(int index);
    void MSFlexGrid1_EnterCell(int index);
    void MSFlexGrid1_KeyDown(int index, int key, Qt::KeyboardModifiers modifiers);
    void MSFlexGrid1_KeyPress(int index, int character);
    bool Text2_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool Text2_KeyPress(int character);
    void ComboRScan_Click();
    void tvTreeView_NodeClick(QTreeWidgetItem* item);

    bool mainWindowLoaded_ = false;
    bool gridsFilling_ = false;
    bool splitterMoving_ = false;

    QWidget* client_ = nullptr;
    QWidget* image1_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QWidget* imgSplitter_ = nullptr;
    QWidget* picSplitter_ = nullptr;
    FlexGrid* grids_[3] = {nullptr, nullptr, nullptr};
    QLineEdit* text1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* comboRScan_ = nullptr;
    QComboBox* comboCTCSS_ = nullptr;
    QComboBox* comboDCS_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusText_ = nullptr;
};

// The main window while it exists, else nullptr.
extern FrmMain* frmMain;
