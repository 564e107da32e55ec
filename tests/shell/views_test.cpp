// The main window's views: caption, tree, menus, grid cells and layout.
#include "shellfixture.h"

#include "data/datafile.h"
#include "data/recordio.h"
#include "platform/ui/textboxhook.h"
#include "data/cellformat.h"
#include "support/randomrecords.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QToolBar>

namespace {

// Walks every item of the tree depth-first and collects each node's key from column 0's
// Qt::UserRole data, so the order returned is the tree's display order.
QStringList NodeKeys(const QTreeWidget* tree)
{
    QStringList keys;
    // QTreeWidgetItemIterator takes a non-const tree pointer; the walk only reads, so casting away
    // const does not change the tree.
    QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree));
    for (; *it; ++it)
        keys << (*it)->data(0, Qt::UserRole).toString();
    return keys;
}

}  // namespace

// DataFileName is set before open() so the caption built at load time carries the file part after
// the model and its Rx/Tx band ranges.
TEST_F(ShellTest, CaptionNamesProgramModelBandAndFile)
{
    DataFileName = QStringLiteral("/home/u/radio.dat");
    open();
    EXPECT_EQ(w->windowTitle(),
              "ZR_512H[ZR-512H:Rx(400 - 489.99500 MHz) Tx(400 - 489.99500 MHz)][File:/home/u/radio.dat]");
    EXPECT_EQ(w->objectName(), "frmMain");
}

// With the fixture's defaults the factory test mode is off, so node N14 is absent, both test
// actions stay hidden and TestModeOn stays 0.
TEST_F(ShellTest, TreeHasSixNodesWithoutTheFactoryMarker)
{
    open();
    EXPECT_EQ(NodeKeys(w->TreeView()), QStringList({"N0", "N1", "N3", "N4", "N15", "N9"}));
    EXPECT_EQ(w->TreeNode("N0")->text(0), "ZR-512H");
    EXPECT_TRUE(w->TreeNode("N0")->isExpanded());
    EXPECT_EQ(w->TreeNode("N1")->text(0), "CH");
    EXPECT_EQ(w->TreeNode("N3")->text(0), "Radio");
    EXPECT_EQ(w->TreeNode("N4")->text(0), GetLangText(5021));
    EXPECT_EQ(w->TreeNode("N15")->text(0), "Roger Beep");
    EXPECT_FALSE(w->Action("TTest")->isVisible());
    EXPECT_FALSE(w->Action("mnuTestData")->isVisible());
    EXPECT_EQ(TestModeOn, 0);
}

// With TestModeAvailable set before open(), loading switches test mode on and appends N14 after
// the six usual nodes.
TEST_F(ShellTest, FactoryMarkerAddsTestNodeOnceAndTogglesIt)
{
    TestModeAvailable = true;
    open();
    EXPECT_EQ(TestModeOn, 1);
    EXPECT_EQ(NodeKeys(w->TreeView()), QStringList({"N0", "N1", "N3", "N4", "N15", "N9", "N14"}));
    EXPECT_EQ(w->TreeNode("N14")->text(0), GetLangText(8000));
    EXPECT_TRUE(w->Action("TTest")->isVisible());
    EXPECT_TRUE(w->Action("TTest")->isChecked());
    EXPECT_TRUE(w->Action("mnuTestData")->isVisible());

    // Turning test mode on while it is already on must not insert a second N14.
    w->ShowTestMode(1);
    EXPECT_EQ(NodeKeys(w->TreeView()).count("N14"), 1);
    // Turning it off twice checks that removing an N14 that is already gone leaves the tree at its
    // six nodes.
    w->ShowTestMode(0);
    w->ShowTestMode(0);
    EXPECT_EQ(w->TreeNode("N14"), nullptr);
    EXPECT_FALSE(w->Action("mnuTestData")->isVisible());
    EXPECT_EQ(NodeKeys(w->TreeView()).size(), 6);
}

TEST_F(ShellTest, MenuItemsShownAsDesigned)
{
    open();
    const char* hidden[] = {"mnuFileBar0", "mnuFilePrint", "MnuViewRadio", "MnuViewDTMF",
                            "MnuView2Tone", "MnuView5Tone", "MnuViewScan", "MnuViewAlert",
                            "MnuCommBook", "mnuTestData", "mnuProReadReset", "mnuProWriteReset",
                            "MnuHelpContent"};
    // Streaming the name into each expectation shows which action broke the rule.
    for (const char* name : hidden)
        EXPECT_FALSE(w->Action(name)->isVisible()) << name;
    const char* shown[] = {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs",
                           "mnuFileBar1", "mnuFileExit", "MnuModelInfo", "mnuEditCH",
                           "MnuViewSetMode", "MnuViewToneTip", "MnuEMg", "MnuSetCom",
                           "MnuSetLanguage", "MnuSetInit", "mnuProRead", "MnuProWrite",
                           "MnuViewToolBar", "MnuViewStatusBar", "MnuHelpAbout"};
    for (const char* name : shown)
        EXPECT_TRUE(w->Action(name)->isVisible()) << name;
    EXPECT_TRUE(w->Action("MnuViewToolBar")->isChecked());
    EXPECT_TRUE(w->Action("MnuViewStatusBar")->isChecked());
    EXPECT_EQ(w->Action("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w->Action("mnuFileSave")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(w->Action("mnuFile")->text(), GetLangText(1000));
    EXPECT_EQ(w->Action("MnuViewToneTip")->text(), "&Roger Beep");
    EXPECT_EQ(w->ToolBar()->objectName(), "tbToolBar");
}

TEST_F(ShellTest, FeatureFlagsShowTheirMenuItems)
{
    // Going by the expectations, the first flag shows the 5-tone view, the third shows DTMF, and
    // the second, being 0, keeps 2-tone hidden.
    FeatureFlags = {1, 0, 1, 0};
    open();
    EXPECT_TRUE(w->Action("MnuView5Tone")->isVisible());
    EXPECT_FALSE(w->Action("MnuView2Tone")->isVisible());
    EXPECT_TRUE(w->Action("MnuViewDTMF")->isVisible());
}

// The two combo boxes stay hidden and serve as the full tone lists for in-cell editing.
TEST_F(ShellTest, HiddenToneListsHoldEveryTone)
{
    open();
    QComboBox* ctcss = w->ComboCTCSS();
    QComboBox* dcs = w->ComboDCS();
    EXPECT_EQ(ctcss->objectName(), "ComboCTCSS");
    EXPECT_FALSE(ctcss->isVisible());
    EXPECT_FALSE(dcs->isVisible());
    ASSERT_EQ(ctcss->count(), 51);
    EXPECT_EQ(ctcss->itemText(0), "62.5");
    EXPECT_EQ(ctcss->itemText(13), "100.0");
    EXPECT_EQ(ctcss->itemText(50), "254.1");
    ASSERT_EQ(dcs->count(), 512);
    EXPECT_EQ(dcs->itemText(0), "000N");
    // DCS codes are listed in octal order: index 19 is 2×8+3, giving "023N", and index 511 gives
    // "777N".
    EXPECT_EQ(dcs->itemText(19), "023N");
    EXPECT_EQ(dcs->itemText(511), "777N");
}

// Grid 0 has a header row, rows 1 to 512 for channels and row 513 for the VFO; grid 2 has a header
// row, presets 1 to 99 and row 100 for the FM VFO.
TEST_F(ShellTest, DefaultDataShowsVfoAndFirstChannelAndFmVfo)
{
    open();
    FlexGrid* g0 = grid(0);
    ASSERT_EQ(g0->Rows(), 514);
    ASSERT_EQ(g0->Cols(), 12);
    EXPECT_EQ(cell(0, 513, 0), "VFO");
    EXPECT_EQ(cell(0, 512, 0), "512");
    EXPECT_EQ(cell(0, 1, 0), "1");
    EXPECT_EQ(cell(0, 513, 1), "445.00000");
    EXPECT_EQ(cell(0, 513, 2), "445.00000");
    EXPECT_EQ(cell(0, 513, 5), "25K");
    EXPECT_EQ(cell(0, 513, 7), GetLangText(1204));
    EXPECT_EQ(cell(0, 1, 1), "445.00000");
    // Only channel 1 and the VFO exist in the default data, so row 2 shows its number and nothing
    // else.
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(cell(0, 2, col), "") << col;

    FlexGrid* g2 = grid(2);
    ASSERT_EQ(g2->Rows(), 101);
    EXPECT_EQ(cell(2, 0, 0), "ID");
    EXPECT_EQ(cell(2, 100, 0), "VFO");
    EXPECT_EQ(cell(2, 99, 0), "99");
    EXPECT_EQ(cell(2, 100, 1), "100.00");
    EXPECT_EQ(cell(2, 100, 2), GetLangText(1145));
    // Unused presets hold "00000000" and show nothing.
    EXPECT_EQ(cell(2, 1, 1), "");
    EXPECT_EQ(cell(2, 1, 2), "");
}

TEST_F(ShellTest, HeadersWidthsAndColours)
{
    open();
    FlexGrid* g0 = grid(0);
    EXPECT_EQ(cell(0, 0, 0), GetLangText(3006));
    EXPECT_EQ(cell(0, 0, 1), GetLangText(1101));
    EXPECT_EQ(cell(0, 0, 2), GetLangText(1140));
    EXPECT_EQ(cell(0, 0, 8), GetLangText(1107) + "\n" + GetLangText(1112));
    EXPECT_EQ(cell(0, 0, 9), GetLangText(1107) + "\n" + GetLangText(1113));
    EXPECT_EQ(cell(0, 0, 10), GetLangText(1110));
    EXPECT_EQ(cell(2, 0, 2), GetLangText(1143));
    // Widths are read back in twips after conversion to whole pixels.
    EXPECT_EQ(g0->ColWidthTwips(0), 600);
    EXPECT_EQ(g0->ColWidthTwips(5), 1500);
    // For example, at 15 twips a pixel 1400 twips gives 93 pixels, read back as 1395.
    EXPECT_EQ(g0->ColWidthTwips(8), 1395);  // 1400 twips on whole pixels
    // A width of 0 hides column 10 while keeping its header text.
    EXPECT_EQ(g0->ColWidthTwips(10), 0);
    EXPECT_EQ(grid(2)->ColWidthTwips(0), 600);

    FlexGridModel* m = g0->Model();
    EXPECT_EQ(m->CellForeColor(0, 3), QColor(0, 0, 155));
    EXPECT_EQ(m->CellForeColor(7, 0), QColor(0, 0, 255));
    // Rows 2 and 512 get the cream background in their data columns, while odd row 3 and the
    // number column 0 get none.
    EXPECT_EQ(m->CellBackColor(2, 1), QColor(250, 250, 240));
    EXPECT_EQ(m->CellBackColor(512, 11), QColor(250, 250, 240));
    EXPECT_FALSE(m->CellBackColor(3, 1).isValid());
    EXPECT_FALSE(m->CellBackColor(2, 0).isValid());
    // Horizontal section 2 of the model has the same colour as header cell (0, 3), so model
    // sections sit one column left of grid columns.
    EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 155));
}

namespace {

// One field change to apply to a base channel, the grid column that shows it, and the text
// expected there.
struct ChannelCase {
    const char* what;
    void (*set)(ChannelRecord&);
    int column;
    QString expected;
};

// A used channel on top of EmptyChannel; stored frequencies are nine digits of 10 Hz units, so
// "043812500" is 438,125,000 Hz, shown as 438.12500.
ChannelRecord BaseChannel(int number)
{
    ChannelRecord c = EmptyChannel(number);
    c.ChannelUsed = 1;
    c.RxFreq = "043812500";
    c.TxFreq = "043312500";
    return c;
}

}  // namespace

// Every cell format over one data set, each case a channel of its own.
TEST_F(ShellTest, ChannelCellsForAFullDataSet)
{
    // Out-of-range values go to a fallback: CTCSS 51 or -4 shows the first tone, DCS 600 shows
    // D000, any nonzero invert flag shows I, power 5 shows the high text, and unknown types show
    // the "none" text.
    const ChannelCase cases[] = {
        {"rx frequency", [](ChannelRecord&) {}, 1, "438.12500"},
        {"tx frequency", [](ChannelRecord&) {}, 2, "433.12500"},
        {"name", [](ChannelRecord& c) { c.ChannelName = "CH-7"; }, 3, "CH-7"},
        {"call tone off", [](ChannelRecord& c) { c.CallTonePattern = 0; }, 4, GetBuiltinText(29200)},
        {"call tone 3", [](ChannelRecord& c) { c.CallTonePattern = 3; }, 4, "3"},
        {"roger 9 is off", [](ChannelRecord& c) { c.RogerPattern = 9; }, 6, GetBuiltinText(29200)},
        {"roger 8", [](ChannelRecord& c) { c.RogerPattern = 8; }, 6, "8"},
        {"12.5K", [](ChannelRecord& c) { c.Bandwidth = 0; }, 5, "12.5K"},
        {"20K", [](ChannelRecord& c) { c.Bandwidth = 1; }, 5, "20K"},
        {"bandwidth 3", [](ChannelRecord& c) { c.Bandwidth = 3; }, 5, "25K"},
        {"power low", [](ChannelRecord& c) { c.TxPower = 0; }, 7, GetLangText(1205)},
        {"power middle", [](ChannelRecord& c) { c.TxPower = 1; }, 7, GetLangText(1221)},
        {"power 5", [](ChannelRecord& c) { c.TxPower = 5; }, 7, GetLangText(1204)},
        {"power -1", [](ChannelRecord& c) { c.TxPower = -1; }, 7, ""},
        {"no tone", [](ChannelRecord& c) { c.ToneType1 = 0; }, 8, GetLangText(1206)},
        {"ctcss 50", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = 50; }, 8, "254.1"},
        {"ctcss 51", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = 51; }, 8, "62.5"},
        {"ctcss -4", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = -4; }, 8, "62.5"},
        {"dcs 19", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 19; }, 8, "D023N"},
        {"dcs 19 inverted", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 19; c.DcsInvert1 = 1; }, 8, "D023I"},
        {"dcs 600", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 600; }, 8, "D000N"},
        {"dcs -1 inverted", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = -1; c.DcsInvert1 = 2; }, 8, "D000I"},
        {"row 2 ctcss", [](ChannelRecord& c) { c.ToneType2 = 1; c.CtcssIndex2 = 13; }, 9, "100.0"},
        {"row 2 dcs", [](ChannelRecord& c) { c.ToneType2 = 2; c.DcsCode2 = 511; c.DcsInvert2 = 1; }, 9, "D777I"},
        {"row 2 type 3", [](ChannelRecord& c) { c.ToneType2 = 3; }, 9, GetLangText(1206)},
        {"dtmf", [](ChannelRecord& c) { c.SignallingType = 1; c.DtmfCodeNo = 0; }, 10, "DTMF M1"},
        {"2tone", [](ChannelRecord& c) { c.SignallingType = 2; c.TwoToneCodeNo = 3; }, 10, "2tone 3"},
        {"5tone", [](ChannelRecord& c) { c.SignallingType = 3; c.FiveToneCodeNo = 17; }, 10, "5tone 17"},
        {"no signalling", [](ChannelRecord& c) { c.SignallingType = 7; }, 10, GetLangText(1206)},
    };
    // The cases plus table slot 0 must fit below the 512 channels.
    const int n = int(std::size(cases));
    ASSERT_LT(n + 1, 512);
    // Channel numbers in reverse order so no row equals its table position.
    for (int i = 0; i < n; ++i) {
        // Case i goes to table slot i+1 with channel number 300−i; slot 0 keeps whatever the
        // fixture put there.
        ChannelRecord c = BaseChannel(300 - i);
        cases[i].set(c);
        ChannelTable[size_t(i + 1)] = c;
    }
    // ChannelCount covers slot 0 and every case slot, so every case record is drawn.
    RadioData.ChannelCount = qint16(n + 1);
    // A byte snapshot of the whole data taken before drawing, so any clamping done in place on a
    // record would show up as a difference.
    const QByteArray before = DataFileBytes(RadioData, ChannelTable);
    open();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(cell(0, 300 - i, cases[i].column), cases[i].expected) << cases[i].what;
    EXPECT_EQ(DataFileBytes(RadioData, ChannelTable), before) << "drawing changed a record";
}

// Grid rows are chosen by each record's ChannelNo; numbers outside 1 to 513 and records with
// ChannelUsed 0 are skipped.
TEST_F(ShellTest, RowsComeFromChannelNumbersNotTablePlaces)
{
    ChannelTable[1] = BaseChannel(7);
    ChannelTable[2] = BaseChannel(600);   // damaged numbers are not drawn
    ChannelTable[3] = BaseChannel(-2);
    ChannelTable[4] = BaseChannel(0);
    ChannelTable[5] = BaseChannel(9);
    ChannelTable[5].ChannelUsed = 0;     // not in use: not drawn
    RadioData.ChannelCount = 6;
    open();
    EXPECT_EQ(cell(0, 7, 1), "438.12500");
    EXPECT_EQ(cell(0, 513, 1), "445.00000");
    EXPECT_EQ(cell(0, 9, 1), "");
    EXPECT_EQ(cell(0, 2, 1), "");

    // Redrawing rows that cannot exist must return without touching the grid.
    w->ReShowGrid(0, 600);
    w->ReShowGrid(0, -2);
    w->ReShowGrid(0, 0);
    // A number without a used record empties its row but keeps the number.
    ChannelTable[1].ChannelNo = 8;
    w->ReShowGrid(0, 7);
    EXPECT_EQ(cell(0, 7, 1), "");
    EXPECT_EQ(cell(0, 7, 0), "7");
    w->ReShowGrid(0, 8);
    EXPECT_EQ(cell(0, 8, 1), "438.12500");
}

// Three fields change after drawing, but only columns 4 and 6 are redrawn, so column 5 keeps its
// old bandwidth text.
TEST_F(ShellTest, ReShowColsRedrawsOnlyTheGivenColumns)
{
    ChannelTable[1] = BaseChannel(4);
    RadioData.ChannelCount = 2;
    open();
    ChannelTable[1].RogerPattern = 2;
    ChannelTable[1].CallTonePattern = 5;
    ChannelTable[1].Bandwidth = 0;
    w->ReShowCols(QVector<int>{4, 6});
    EXPECT_EQ(cell(0, 4, 4), "5");
    EXPECT_EQ(cell(0, 4, 6), "2");
    EXPECT_EQ(cell(0, 4, 5), "25K");  // not asked for
}

// ShowGrid shows only the chosen grid and hides the others.
TEST_F(ShellTest, TreeClicksSwitchGridsAndDropOpenEdits)
{
    open();
    EXPECT_TRUE(grid(0)->isVisible());
    EXPECT_FALSE(grid(2)->isVisible());
    w->ShowGrid(2);
    EXPECT_TRUE(grid(2)->isVisible());
    EXPECT_FALSE(grid(0)->isVisible());
    EXPECT_FALSE(grid(1)->isVisible());
    // Opens the FM frequency editor on the VFO row with "90" typed but not committed.
    editFmFrequency(100, "90");
    w->HideCellEditors();
    EXPECT_FALSE(w->Text2()->isVisible());
    // Moving the cell after the editor was dropped must not commit the typed text, so the VFO
    // keeps 100.00.
    grid(2)->SetCurrentCell(5, 1);
    EXPECT_EQ(cell(2, 100, 1), "100.00");
}

// SizeControls takes the splitter position in twips and writes the clamped value back through its
// reference argument.
TEST_F(ShellTest, LayoutClampsSplitterAndGridWidths)
{
    open();
    double x = 10;
    w->SizeControls(x);
    // 10 twips is raised to the 30-twip minimum, which leaves the tree 2 pixels wide.
    EXPECT_EQ(x, 30);
    EXPECT_EQ(w->TreeView()->width(), 2);
    x = 1e6;
    w->SizeControls(x);
    // An oversized position is cut to the frame width in twips minus 30.
    EXPECT_EQ(x, PixelsToTwips(w->frameGeometry().width()) - 30);
    x = 2400;
    w->SizeControls(x);
    // 2400 twips gives a 160-pixel tree, and the grids start 40 twips to the right of the
    // splitter.
    EXPECT_EQ(w->TreeView()->width(), 160);
    EXPECT_EQ(grid(0)->x(), TwipsToPixels(2440));
    w->resize(400, 500);
    QApplication::processEvents();
    // Narrower than the grids' columns: the grids end at the window's edge
    // and scroll their columns themselves.
    EXPECT_EQ(grid(0)->geometry().right(), w->centralWidget()->width() - 1);
    EXPECT_EQ(grid(2)->geometry().right(), w->centralWidget()->width() - 1);
    EXPECT_GE(w->width(), 200);
    // The grids are two pixels shorter than the tree.
    EXPECT_EQ(grid(0)->height(), w->TreeView()->height() - 2);
}

TEST_F(ShellTest, LanguageSwitchReappliesCaptionsTooltipsAndGrids)
{
    open();
    EXPECT_EQ(w->Action("TNewFile")->toolTip(), GetLangText(1001));
    UseLanguage(2);
    // Form_ReLoad reapplies every text from the newly selected language table to the window that
    // is already open.
    w->Form_ReLoad();
    EXPECT_EQ(w->Action("mnuFile")->text(), "文件(&F)");
    EXPECT_EQ(w->Action("mnuProRead")->text(), GetLangText(1041));
    EXPECT_EQ(w->Action("MnuViewToneTip")->text(), "RB音(&R)");
    EXPECT_EQ(w->Action("TNewFile")->toolTip(), GetLangText(1001));
    EXPECT_EQ(w->Action("TCommRead")->toolTip(), GetLangText(1041));
    EXPECT_EQ(w->TreeNode("N15")->text(0), "RB音");
    EXPECT_EQ(w->TreeNode("N4")->text(0), GetLangText(5021));
    EXPECT_EQ(cell(0, 0, 1), GetLangText(1101));
    EXPECT_EQ(cell(0, 513, 7), GetLangText(1204));
    EXPECT_EQ(cell(2, 100, 2), GetLangText(1145));
    EXPECT_EQ(w->ComboRScan()->count(), 2);
    EXPECT_EQ(w->ComboRScan()->itemText(0), GetLangText(1144));
    EXPECT_TRUE(w->windowTitle().contains("[" + GetLangText(2012) + ":"));
    EXPECT_EQ(DataFileFilter(), "数据文件 (*.dat)");
    // Any named, non-separator action outside the toolbar must have text after the reload; toolbar
    // actions only carry tooltips.
    for (const QAction* a : w->findChildren<QAction*>()) {
        if (!a->isSeparator() && !a->objectName().isEmpty() && a->parent() != w->ToolBar()) {
            EXPECT_FALSE(a->text().isEmpty()) << a->objectName().toStdString();
        }
    }
}

// ListItemOrFirst returns "" for an empty list and the first item for an index past either end.
TEST(CellFormat, ToneListsAndClamps)
{
    EXPECT_EQ(CtcssToneTexts().size(), 51);
    EXPECT_EQ(DcsCodeTexts().size(), 512);
    EXPECT_EQ(ListItemOrFirst({}, 3), "");
    EXPECT_EQ(ListItemOrFirst({"a", "b"}, 1), "b");
    EXPECT_EQ(ListItemOrFirst({"a", "b"}, 2), "a");
    EXPECT_EQ(ListItemOrFirst({"a", "b"}, -1), "a");
}

// Only 2-tone entry 2 is non-empty, so the channel's reference to entry 5 is dangling until repair
// moves it.
TEST_F(ShellTest, ToneReferenceRepairRedrawsTheWindow)
{
    ChannelRecord c = BaseChannel(12);
    c.SignallingType = 2;
    c.TwoToneCodeNo = 5;
    ChannelTable[1] = c;
    RadioData.ChannelCount = 2;
    for (auto& e : RadioData.Signalling.TwoTone.Entries)
        e.EmptyFlag = 1;
    RadioData.Signalling.TwoTone.Entries[2].EmptyFlag = 0;
    open();
    EXPECT_EQ(cell(0, 12, 10), "2tone 5");
    RepairChannelToneRefs();
    // The repair redraws the channel grid itself, without a call from this test.
    EXPECT_EQ(cell(0, 12, 10), "2tone 2");
}

// Every header line, after a language switch, must be narrower than its column; hidden zero-width
// columns are skipped.
TEST_F(ShellTest, EveryHeaderFitsItsColumnInBothLanguages)
{
    open();
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        w->Form_ReLoad();
        for (int g : {0, 2}) {
            FlexGrid* fg = grid(g);
            const QFontMetrics fm(fg->horizontalHeader()->font());
            for (int c = 1; c < fg->Cols(); ++c) {
                if (fg->ColWidthTwips(c) == 0)
                    continue;
                for (const QString& line : cell(g, 0, c).split('\n'))
                    EXPECT_LT(fm.horizontalAdvance(line), fg->columnWidth(c - 1))
                        << "grid " << g << " column " << c << " language " << lang;
            }
        }
        // Grid 0 spans at least its 11438-twip design width, less one pixel for rounding.
        EXPECT_GE(grid(0)->width(), TwipsToPixels(11438) - 1);
    }
}

// A press shows the drag bar, a move places it, and a release hides it and moves the splitter and
// the tree edge to the bar.
TEST_F(ShellTest, SplitterDragKeepsTheBarBetweenItsLimits)
{
    open();
    QWidget* splitter = w->findChild<QWidget*>("imgSplitter");
    QWidget* bar = w->findChild<QWidget*>("picSplitter");
    ASSERT_TRUE(splitter && bar);
    // Mouse events use the splitter's own coordinates; release carries no held buttons, as a real
    // release does.
    auto mouse = [&](QEvent::Type type, int x) {
        QMouseEvent e(type, QPointF(x, 5), splitter->mapToGlobal(QPointF(x, 5)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &e);
    };
    const int half = w->frameGeometry().width() / 2;
    struct Case { int moveBy; int barX; };
    // The cases run in order on the same window: far left clamps the bar at 2, far right clamps it
    // at half the frame width, and the third moves 40 left from where the second ended.
    const Case cases[] = {{-splitter->x() - 50, 2}, {10000, half}, {-40, half - 40}};
    for (const Case& c : cases) {
        mouse(QEvent::MouseButtonPress, 0);
        EXPECT_TRUE(bar->isVisible());
        mouse(QEvent::MouseMove, c.moveBy);
        EXPECT_EQ(bar->x(), c.barX) << c.moveBy;
        mouse(QEvent::MouseButtonRelease, c.moveBy);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(w->TreeView()->width(), c.barX);
        EXPECT_EQ(splitter->x(), c.barX);
    }
}

// Both in-cell line edits are hooked once the window is open.
TEST_F(ShellTest, InCellTextBoxesAreHookedWhileTheWindowLives)
{
    open();
    EXPECT_TRUE(IsTextBoxHooked(w->Text2()));
    EXPECT_TRUE(IsTextBoxHooked(w->findChild<QLineEdit*>("Text1")));
}

// Records of random field values that pass the file checks, as a damaged data
// file holds them, are drawn without reading past a list or the grid, and
// the FM editors open and commit over them.
TEST_F(ShellTest, RandomRecordsAreDrawnAndEdited)
{
    open();
    const auto channelCells = [this] {
        QStringList cells;
        for (int row = 1; row < grid(0)->Rows(); ++row)
            for (int col = 1; col <= 10; ++col)
                cells << cell(0, row, col);
        return cells;
    };
    // A fixed seed makes every round repeatable.
    QRandomGenerator rng(514);
    int pasted = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        FillRandomRecordsThatPassTheFileChecks(rng);
        // Every FM preset in use too, so each FM row is drawn from its
        // random fields.
        for (FmChannelRecord& f : RadioData.FmChannelTable)
            f.FmChannelUsed = 1;
        // BandIndex is set to the data's band, as opening a file would, before the grids are
        // redrawn from the random records.
        BandIndex = RadioData.DataBand;  // as opening the file sets it
        // Clears scripted answers and shown messages left over from the previous round.
        Script().clear();
        w->ShowListByData();
        w->ShowGrid(2);
        // bounded's upper end is exclusive, so rows 1 to 100, the VFO included.
        const int row = int(rng.bounded(1, 101));
        grid(2)->SetCurrentCell(row, 2);
        w->MSFlexGrid1_DblClick(2);
        grid(2)->SetCurrentCell(row, 1);
        w->MSFlexGrid1_DblClick(2);
        // Moving to a different row commits the open FM editor; row 100 moves to row 1 so the row
        // always changes.
        grid(2)->SetCurrentCell(row == 100 ? 1 : row + 1, 1);
        w->ShowGrid(0);
        // Rows 1 to 513, so the VFO row can be copied from or pasted over too.
        grid(0)->SetCurrentCell(int(rng.bounded(1, 514)), 1);
        const QStringList beforePaste = channelCells();
        key(grid(0), Qt::Key_C, Qt::ControlModifier);
        grid(0)->SetCurrentCell(int(rng.bounded(1, 514)), 1);
        key(grid(0), Qt::Key_V, Qt::ControlModifier);
        // The pasted row's redraw, the column redraw and the full redraw
        // all draw the same cells.
        const QStringList afterPaste = channelCells();
        // A round changes nothing when source and target rows match or hold equal records, so only
        // the total over all rounds is checked.
        pasted += afterPaste != beforePaste;
        w->ReShowCols({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // The column redraw and the full redraw must draw the same cells as the pasted row's own
        // redraw.
        EXPECT_EQ(channelCells(), afterPaste);
        w->ShowListByData();
        EXPECT_EQ(channelCells(), afterPaste);
    }
    EXPECT_GT(pasted, 0) << "no round pasted a channel over another";
}
