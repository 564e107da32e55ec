// The main window used from the keyboard alone: real key events on the real,
// active window, with real message boxes where a box takes the focus.
#include "shellfixture.h"

#include "support/modal.h"

#include <QMessageBox>
#include <QTest>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Shows every message as a real modal box and closes it with Enter once it
// is up, as a user would: the box takes the focus while it is open and hands
// it back when it closes. What was shown is recorded on Script().
class RealBoxes : public MessageService {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        Script().message(text, buttons, icon, title);
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
        QTimer::singleShot(0, &box, [&box] {
            box.activateWindow();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        box.exec();
        return Answer::Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

class Keyboard : public ShellTest {
protected:
    void TearDown() override
    {
        SetMessageService(&Script());
        ShellTest::TearDown();
    }

    // The main window, shown and active, so that keys go where the focus is.
    void openActive()
    {
        open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // After a message box: the window system makes the main window active
    // again (the offscreen platform needs asking).
    void backToWindow()
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // A double click on a cell, scrolled into view first: the events a
    // window system sends for one.
    void doubleClick(int g, int row, int col)
    {
        FlexGrid* fg = grid(g);
        const QModelIndex index = fg->model()->index(row - 1, col - 1);
        fg->scrollTo(index);
        const QPointF at = fg->visualRect(index).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = t != QEvent::MouseButtonRelease;
            QMouseEvent e(t, at, fg->viewport()->mapToGlobal(at), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(fg->viewport(), &e);
        }
    }
    QString currentNode() const
    {
        QTreeWidgetItem* item = w->TreeView()->currentItem();
        return item ? item->data(0, Qt::UserRole).toString() : QString();
    }
};

}  // namespace

TEST_F(Keyboard, AfterAnFmEditTheArrowKeysMoveTheGridNotTheTree)
{
    RealBoxes boxes;
    SetMessageService(&boxes);
    const struct {
        const char* name;
        int col;
        const char* typed;     // typed into the frequency editor, then Enter
        int scanKey;           // or this key in the scan list
        const char* message;   // the box that closed on the way
        const char* stored;    // the frequency cell afterwards
    } cases[] = {
        {"Enter", 1, "90", 0, nullptr, "90.00"},
        {"the warning box closing", 1, "120", 0, "The frequency is out of range.", "108.00"},
        {"a choice in the scan list", 2, nullptr, Qt::Key_Up, nullptr, "100.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshData();
        Script().clear();
        SetPreset(4, "01000000", 1);
        openActive();
        QTest::mouseClick(w->TreeView()->viewport(), Qt::LeftButton, {},
                          w->TreeView()->visualItemRect(w->TreeNode("N3")).center());
        ASSERT_TRUE(grid(2)->isVisible());
        const QString nodeBefore = currentNode();

        doubleClick(2, 5, c.col);
        if (c.typed) {
            ASSERT_EQ(focus(), w->Text2());
            QTest::keyClick(w->Text2(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->Text2(), QLatin1String(c.typed));
            QTest::keyClick(w->Text2(), Qt::Key_Return);
            EXPECT_FALSE(w->Text2()->isVisible());
        } else {
            ASSERT_EQ(focus(), w->ComboRScan());
            QTest::keyClick(w->ComboRScan(), Qt::Key(c.scanKey));
            EXPECT_FALSE(w->ComboRScan()->isVisible());
            EXPECT_EQ(cell(2, 5, 2), GetLangText(1144));
        }
        EXPECT_EQ(cell(2, 5, 1), QLatin1String(c.stored));
        EXPECT_EQ(Script().texts(), c.message ? QStringList{QLatin1String(c.message)} : QStringList{});
        backToWindow();
        ASSERT_EQ(focus(), grid(2));

        const int row = grid(2)->Row();
        QTest::keyClick(focus(), Qt::Key_Down);
        EXPECT_EQ(grid(2)->Row(), row + 1);
        QTest::keyClick(focus(), Qt::Key_Up);
        QTest::keyClick(focus(), Qt::Key_Up);
        EXPECT_EQ(grid(2)->Row(), row - 1);
        EXPECT_EQ(currentNode(), nodeBefore) << "the tree did not move";
        w.reset();
    }
}

TEST_F(Keyboard, EmptyingTheFmVfoKeepsItsEditorInViewOverItsRow)
{
    RealBoxes boxes;
    SetMessageService(&boxes);
    openActive();
    w->ShowGrid(2);
    doubleClick(2, 100, 1);
    ASSERT_EQ(focus(), w->Text2());
    QTest::keyClick(w->Text2(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text2(), Qt::Key_Backspace);
    QTest::keyClick(w->Text2(), Qt::Key_Return);
    backToWindow();

    EXPECT_EQ(Script().texts(), QStringList{"VFO can't be null!"});
    EXPECT_EQ(grid(2)->Row(), 100) << "the grid stays on the VFO row";
    const QRect cellRect = grid(2)->CellRect(100, 1);
    ASSERT_FALSE(cellRect.isEmpty()) << "the VFO row is still in view";
    EXPECT_TRUE(w->Text2()->isVisible());
    EXPECT_EQ(w->Text2()->geometry(),
              QRect(grid(2)->mapTo(w->centralWidget(), cellRect.topLeft()), cellRect.size()));
    EXPECT_EQ(w->Text2()->text(), "");
    EXPECT_EQ(focus(), w->Text2()) << "the user can type the frequency again";
    EXPECT_EQ(RadioData.FmChannelTable[99].FmChannelUsed, 1);

    // Typing a frequency then stores it and moves on to the first row.
    QTest::keyClicks(w->Text2(), "99");
    QTest::keyClick(w->Text2(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 100, 1), "99.00");
    EXPECT_EQ(grid(2)->Row(), 1);
    EXPECT_EQ(focus(), grid(2));
}

TEST_F(Keyboard, EnterOrF2OnAnFmPresetCellOpensItsEditor)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int col;
    } cases[] = {
        {"Enter, frequency", Qt::Key_Return, {}, 1},
        {"keypad Enter, frequency", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"F2, frequency", Qt::Key_F2, {}, 1},
        {"Enter, scan", Qt::Key_Return, {}, 2},
        {"F2, scan", Qt::Key_F2, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshData();
        SetPreset(4, "01000000", 1);
        RadioData.FmChannelTable[5].FmChannelUsed = 0;
        openActive();
        w->ShowGrid(2);
        grid(2)->setFocus();
        grid(2)->SetCurrentCell(5, c.col);
        QTest::keyClick(grid(2), c.key, c.modifiers);

        if (c.col == 1) {
            // The editor the double-click opens, and its commit: Enter
            // stores the frequency and moves on to the next row.
            ASSERT_TRUE(w->Text2()->isVisible());
            ASSERT_EQ(focus(), w->Text2());
            EXPECT_EQ(w->Text2()->text(), "100.00");
            QTest::keyClick(w->Text2(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w->Text2(), "95");
            QTest::keyClick(w->Text2(), Qt::Key_Return);
            EXPECT_FALSE(w->Text2()->isVisible());
            EXPECT_EQ(cell(2, 5, 1), "95.00");
            EXPECT_EQ(RadioData.FmChannelTable[4].FmFreq, FixedText<8>("00950000"));
            EXPECT_EQ(grid(2)->Row(), 6);
        } else {
            ASSERT_TRUE(w->ComboRScan()->isVisible());
            ASSERT_EQ(focus(), w->ComboRScan());
            QTest::keyClick(w->ComboRScan(), Qt::Key_Up);
            EXPECT_FALSE(w->ComboRScan()->isVisible());
            EXPECT_EQ(RadioData.FmChannelTable[4].FmScanAdd, 0);
            EXPECT_EQ(cell(2, 5, 2), GetLangText(1144));
            // An unused preset has no scan choice: the key opens nothing.
            backToWindow();
            grid(2)->setFocus();
            grid(2)->SetCurrentCell(6, 2);
            QTest::keyClick(grid(2), c.key, c.modifiers);
            EXPECT_FALSE(w->ComboRScan()->isVisible());
        }
        w.reset();
    }
}

TEST_F(Keyboard, TabAndShiftTabLeaveTheGridsForTheTreeAndComeBack)
{
    openActive();
    QWidget* tree = w->TreeView();
    for (int g : {0, 2}) {
        SCOPED_TRACE(g);
        w->ShowGrid(g);
        grid(g)->setFocus();
        grid(g)->SetCurrentCell(3, 2);
        // The arrow keys move within the grid.
        QTest::keyClick(focus(), Qt::Key_Down);
        ASSERT_EQ(focus(), grid(g));
        EXPECT_EQ(grid(g)->Row(), 4);

        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(focus(), tree);
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), grid(g));
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focus(), tree);
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(focus(), grid(g));
        EXPECT_EQ(grid(g)->Row(), 4) << "Tab moved no cell";
        EXPECT_EQ(grid(g)->Col(), 2);
    }
}

TEST_F(Keyboard, TabInAnOpenFmEditorStoresTheEditThenLeavesTheGrid)
{
    RealBoxes boxes;
    SetMessageService(&boxes);
    const struct {
        const char* name;
        int row, col;
        const char* typed;  // into the frequency editor, or a key in the scan list
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* freq;   // the frequency cell afterwards
        const char* stored; // and the preset's stored frequency
        bool leaves;        // the edit was taken and the focus left the grid
    } cases[] = {
        {"Tab, frequency", 5, 1, "95", Qt::Key_Tab, {}, "95.00", "00950000", true},
        {"Shift+Tab, frequency", 5, 1, "96", Qt::Key_Backtab, Qt::ShiftModifier, "96.00", "00960000", true},
        {"Tab, scan", 5, 2, nullptr, Qt::Key_Tab, {}, "100.00", "01000000", true},
        {"Tab, emptied VFO", 100, 1, "", Qt::Key_Tab, {}, "108.00", "01080000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshData();
        Script().clear();
        SetPreset(4, "01000000", 1);
        SetPreset(99, "01080000", 1);
        openActive();
        w->ShowGrid(2);
        doubleClick(2, c.row, c.col);
        QWidget* editor = c.col == 1 ? static_cast<QWidget*>(w->Text2()) : w->ComboRScan();
        ASSERT_EQ(focus(), editor);
        if (c.typed) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClicks(editor, QLatin1String(c.typed));
        }
        QTest::keyClick(editor, c.key, c.modifiers);
        backToWindow();

        EXPECT_EQ(cell(2, c.row, 1), QLatin1String(c.freq));
        EXPECT_EQ(editor->isVisible(), !c.leaves);
        EXPECT_EQ(focus(), c.leaves ? static_cast<QWidget*>(w->TreeView()) : editor);
        EXPECT_EQ(grid(2)->Row(), c.row) << "the current cell stays";
        EXPECT_EQ(RadioData.FmChannelTable[size_t(c.row - 1)].FmFreq, FixedText<8>(c.stored));
        EXPECT_EQ(Script().texts(),
                  c.leaves ? QStringList{} : QStringList{QStringLiteral("VFO can't be null!")});
        w.reset();
    }
}

TEST_F(Keyboard, TreeNodesAreChosenWithEnterOrSpaceNeverByPassingThem)
{
    QStringList shown;
    openActive();
    QTreeWidget* tree = w->TreeView();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Home);
    ASSERT_EQ(currentNode(), "N0");

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* node;      // the current node afterwards
        const char* dialogs;   // the dialogs shown so far
        int grid;              // the grid shown afterwards
    } steps[] = {
        // Down over every node, the embedded-message read and the factory
        // data included: nothing opens, nothing is read.
        {Qt::Key_Down, {}, "N1", "", 0},
        {Qt::Key_Down, {}, "N3", "", 0},
        {Qt::Key_Down, {}, "N4", "", 0},
        {Qt::Key_Down, {}, "N15", "", 0},
        {Qt::Key_Down, {}, "N9", "", 0},
        {Qt::Key_Up, {}, "N15", "", 0},
        {Qt::Key_Return, {}, "N15", "FrmToneTips", 0},
        {Qt::Key_Up, {}, "N4", "FrmToneTips", 0},
        {Qt::Key_Space, {}, "N4", "FrmToneTips FrmOption", 0},
        {Qt::Key_Up, {}, "N3", "FrmToneTips FrmOption", 0},
        {Qt::Key_Return, {}, "N3", "FrmToneTips FrmOption", 2},
        {Qt::Key_Up, {}, "N1", "FrmToneTips FrmOption", 2},
        {Qt::Key_Enter, Qt::KeypadModifier, "N1", "FrmToneTips FrmOption", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.node);
        const OpenedModal opened = ModalOpenedBy([&] { QTest::keyClick(tree, s.key, s.modifiers); });
        if (!opened.name.isEmpty())
            shown << opened.name;
        EXPECT_EQ(currentNode(), QLatin1String(s.node));
        EXPECT_EQ(shown.join(' '), QLatin1String(s.dialogs));
        EXPECT_EQ(w->VisibleGridIndex(), s.grid);
    }
    EXPECT_TRUE(Script().shown.isEmpty()) << "no radio operation was started";
}

TEST_F(Keyboard, ANarrowWindowKeepsTheGridInsideWithItsOwnScrollBar)
{
    openActive();
    w->resize(1200, 600);
    QApplication::processEvents();
    EXPECT_EQ(grid(0)->horizontalScrollBar()->maximum(), 0) << "no scroll bar while it fits";

    w->resize(400, 500);
    QApplication::processEvents();
    const int clientW = w->centralWidget()->width();
    for (int g : {0, 2}) {
        w->ShowGrid(g);
        QApplication::processEvents();
        SCOPED_TRACE(g);
        EXPECT_LE(grid(g)->geometry().right(), clientW - 1) << "the grid ends at the window's edge";
        EXPECT_GT(grid(g)->width(), 0);
    }
    w->ShowGrid(0);
    QApplication::processEvents();
    QScrollBar* bar = grid(0)->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    // The keyboard reaches the last column: End scrolls the grid to it.
    grid(0)->setFocus();
    grid(0)->SetCurrentCell(1, 1);
    QTest::keyClick(grid(0), Qt::Key_End);
    EXPECT_EQ(grid(0)->Col(), 9);
    EXPECT_EQ(bar->value(), bar->maximum());
}
