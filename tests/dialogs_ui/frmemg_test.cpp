// The embedded-message viewer fills every control from EmbeddedInfo when it
// is created.
#include "data/langtext.h"
#include "data/ui/formview.h"
#include "data/state.h"
#include "dialogs/frmemg.h"
#include "link/embeddedinfo.h"
#include "link/image.h"
#include "support/combofit.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A block as a dealer-programmed radio holds it.
QByteArray DealerBlock()
{
    // The block starts as 256 zero bytes, so every byte that no field sets reads as zero. The one
    // exception is the neighbour placed right after the manufacture code.
    QByteArray b(256, '\0');
    b.replace(0x00, 6, "ZR512H");
    // Band index 3. The first test expects the band list to select UhfVariant().bandTexts[3],
    // which ties this byte to Combo1[1].
    b[0x07] = 3;
    b.replace(0x10, 4, QByteArray::fromHex("3132ff41"));  // user code "12"
    b.replace(0x14, 4, "0086");
    b[0x1C] = 2; b[0x1D] = 5;                             // V2.05
    b[0x1E] = 1; b[0x1F] = 123;                           // V1.123
    b.replace(0x20, 16, "1234567890123456");
    b.replace(0x30, 10, "2025-03-04");
    b.replace(0x40, 8, "BATCH-07");
    // This sits directly after the 8 bytes of "BATCH-07". Box 6 must show "BATCH-07" alone, which
    // proves the parser reads exactly 8 bytes there and does not run on into these.
    b.replace(0x48, 8, "XXXXXXXX");                       // unread neighbour
    b.replace(0x50, 10, "2026-01-02");
    b.replace(0x60, 6, "DLR-01");
    b.replace(0x70, 10, "2025-04-01");
    b.replace(0x80, 10, "2025-05-01");
    b.replace(0x90, 6, QByteArray("\xbe\xad\xca\xd6\xc8\xcb"));  // 经手人 in GBK
    b.replace(0xA0, 20, "Replaced the antenna");
    return b;
}

// SetUp fixes the language, the button captions and the model name before each test, because every
// FrmEMG built here reads those globals in its constructor.
class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Language 1 gives the English captions. The caption tests switch it, and each test starts
        // again from 1.
        LangIndex = 1;
        InitButtonCaptions();
        ModelDisplayName = QStringLiteral("ZR-512H");
    }
};

}  // namespace

TEST_F(ViewerTest, ParsedBlockFillsEveryControl)
{
    // The block goes through the shared message buffer, and the argument-free ParseEmbeddedInfo
    // then reads it back. The later tests pass a block straight to the overload that takes one.
    const QByteArray block = DealerBlock();
    std::copy(block.begin(), block.end(), EmbeddedMessageBuffer.begin());
    ParseEmbeddedInfo();
    FrmEMG dlg;
    EXPECT_EQ(dlg.objectName(), QStringLiteral("FrmEMG"));
    // The model list holds only ModelDisplayName ("ZR-512H" from SetUp), not the raw "ZR512H"
    // bytes in the block.
    EXPECT_EQ(dlg.Combo1[0]->count(), 1);
    EXPECT_EQ(dlg.Combo1[0]->currentText(), QStringLiteral("ZR-512H"));
    EXPECT_EQ(dlg.Combo1[1]->count(), UhfVariant().bandTexts.size());
    EXPECT_EQ(dlg.Combo1[1]->currentText(), UhfVariant().bandTexts[3]);
    // Each pair is a Text1 box index and its expected text. Box 4 is missing because the
    // description is a QPlainTextEdit, checked as Text1_4. The versions show how two bytes become
    // text: 2 and 5 give "V2.05", and 1 and 123 give "V1.123".
    const struct { int box; const char* text; } boxes[] = {
        {0, "0086"}, {1, "1234567890123456"}, {2, "2025-03-04"}, {3, "2026-01-02"},
        {5, "V2.05"}, {6, "BATCH-07"}, {7, "12"}, {8, "DLR-01"}, {9, "2025-04-01"},
        {10, "2025-05-01"}, {11, "经手人"}, {12, "V1.123"},
    };
    for (const auto& b : boxes) {
        EXPECT_EQ(dlg.Text1(b.box)->text(), QString::fromUtf8(b.text)) << b.box;
        // Every box is read-only, so the viewer shows values and never takes edits.
        EXPECT_FALSE(dlg.Text1(b.box)->isEnabled()) << b.box;
    }
    EXPECT_EQ(dlg.Text1_4->toPlainText(), QStringLiteral("Replaced the antenna"));
    EXPECT_FALSE(dlg.Text1_4->isEnabled());
    EXPECT_FALSE(dlg.Combo1[1]->isEnabled());
    // The raw user code keeps its four-byte width. The 0xff and the byte after it are stored as
    // two spaces, yet box 7 shows only "12".
    EXPECT_EQ(EmbeddedInfo.UserCode.raw(), QByteArray("12  "));
    // The seller field keeps the block's raw bytes, including the zero that follows them, while
    // box 11 shows them decoded.
    EXPECT_EQ(EmbeddedInfo.Seller.raw().left(7), QByteArray("\xbe\xad\xca\xd6\xc8\xcb\0", 7));
}

// Each case selects a build, fills a block with 0xff like erased memory, and sets only the band
// byte.
TEST_F(ViewerTest, AnErasedBlockAndABandOutsideTheTable)
{
    // A band index past the build's list falls back to item 0. UHF shows 5 but not 6, VHF shows 4
    // but not 5, and 255 is out of range for both.
    struct { bool vhf; int band; int shown; } cases[] = {
        {false, 6, 0}, {false, 5, 5}, {true, 5, 0}, {true, 4, 4}, {false, 255, 0},
    };
    for (const auto& c : cases) {
        SelectVariant(c.vhf ? VhfVariant() : UhfVariant());
        QByteArray block(256, '\xff');
        block[0x07] = char(c.band);
        ParseEmbeddedInfo(block);
        FrmEMG dlg;
        EXPECT_EQ(dlg.Combo1[1]->currentIndex(), c.shown) << c.band;
        // Text fields that are all 0xff come out empty rather than as garbage characters.
        EXPECT_EQ(dlg.Text1(7)->text(), QString());
        EXPECT_EQ(dlg.Text1(0)->text(), QString());
        // Both version bytes are 255, so the RF version formats as "V255.255".
        EXPECT_EQ(dlg.Text1(5)->text(), QStringLiteral("V255.255"));
    }
}

// No parse happens here. The dialog shows whatever the global EmbeddedInfo holds, so values set
// directly appear unchanged.
TEST_F(ViewerTest, ShowsTheValuesItFindsWithoutARead)
{
    // Resetting to a default record clears anything left over from earlier tests before the few
    // fields are set.
    EmbeddedInfo = EmbeddedInfoRecord{};
    EmbeddedInfo.UserCode = "001A";
    EmbeddedInfo.ManufactureCode = "03-1-E-1";
    EmbeddedInfo.RfFirmwareVersion = QStringLiteral("V1.00");
    EmbeddedInfo.LcdFirmwareVersion = QStringLiteral("V1.00");
    // The serial carries a trailing NUL, and box 1 must show "0001" without it.
    EmbeddedInfo.SerialNumber = QByteArray("0001\0", 5);
    FrmEMG dlg;
    EXPECT_EQ(dlg.Text1(7)->text(), QStringLiteral("001A"));
    EXPECT_EQ(dlg.Text1(6)->text(), QStringLiteral("03-1-E-1"));
    EXPECT_EQ(dlg.Text1(5)->text(), QStringLiteral("V1.00"));
    EXPECT_EQ(dlg.Text1(12)->text(), QStringLiteral("V1.00"));
    EXPECT_EQ(dlg.Text1(1)->text(), QStringLiteral("0001"));
}

// Each case sets LangIndex before building the dialog, because the captions are fixed at
// construction.
TEST_F(ViewerTest, CaptionsInBothLanguages)
{
    struct { int lang; const char* title; const char* area; const char* desc; const char* frame; const char* close; } cases[] = {
        {1, "Embedded Message", "Area Code", "Description", "Dealer Information", "&Close"},
        {2, "嵌入信息", "销售区号", "", "经销商信息", "关闭(&C)"},
    };
    for (const auto& c : cases) {
        LangIndex = c.lang;
        FrmEMG dlg;
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dlg.Label2->text(), QString::fromUtf8(c.area));
        // In Chinese the description label is empty, not the English word.
        EXPECT_EQ(dlg.Label1[7]->text(), QString::fromUtf8(c.desc));
        EXPECT_EQ(dlg.Frame1->title(), QString::fromUtf8(c.frame));
        EXPECT_EQ(dlg.CommandClose->text(), QString::fromUtf8(c.close));
    }
    // English is set back before the fixed-language checks below.
    LangIndex = 1;
    FrmEMG dlg;
    EXPECT_EQ(dlg.Label1[14]->text(), QStringLiteral("LCD FW"));
    EXPECT_EQ(dlg.Label1[4]->text(), QStringLiteral("Producted Date"));
    dlg.show();
    // Help stays hidden even after show(), so showing the dialog does not bring it back.
    EXPECT_FALSE(dlg.CommandHelp->isVisible());
    // Close hides the dialog.
    dlg.CommandClose->click();
    EXPECT_FALSE(dlg.isVisible());
}

// FormView reads a dialog that is never shown. The test expects the same captions and values as a
// visible dialog, with no focus taken and nothing recorded as shown.
TEST_F(ViewerTest, HiddenLoadGivesTheReportItsCaptionsAndTextsInBothLanguages)
{
    ParseEmbeddedInfo(DealerBlock());
    const struct {
        int lang;
        const char* caption;
        const char* labels[15];
        const char* area;
        const char* frame;
    } cases[] = {
        {1, "Embedded Message",
         {"Manufacture Code", "Radio Type", "Frequency", "Serial Number", "Producted Date", "Maintained Date",
          "Maintained", "Description", "RF FW", "User Code", "Dealer Code", "Stock Date", "Sell Date", "Seller",
          "LCD FW"},
         "Area Code", "Dealer Information"},
        {2, "嵌入信息",
         {"生产批号", "机型", "频段", "序列号", "出厂日期", "维修日期", "维修原因", "", "主板固件", "客户代码",
          "经销商代码", "入库时间", "销售时间", "经手人", "LCD固件"},
         "销售区号", "经销商信息"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        LangIndex = c.lang;
        // Clearing the script log per language means the isEmpty check applies only to this
        // dialog.
        Script().clear();
        auto dlg = std::make_unique<FrmEMG>();
        FormView view(dlg.get());
        EXPECT_FALSE(dlg->isVisible());
        // Building the view must not move focus to the hidden dialog.
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(Script().shown.isEmpty());
        EXPECT_EQ(view.caption(), QString::fromUtf8(c.caption));
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(view.text(QStringLiteral("Label1_%1").arg(i)), QString::fromUtf8(c.labels[i])) << i;
        EXPECT_EQ(view.text("Label2"), QString::fromUtf8(c.area));
        EXPECT_EQ(view.text("Frame1"), QString::fromUtf8(c.frame));
        // View names use the control array name plus "_" and the index, so "Combo1_0" is
        // Combo1[0].
        EXPECT_EQ(view.items("Combo1_0"), QStringList{ModelDisplayName});
        EXPECT_EQ(view.text("Combo1_1"), UhfVariant().bandTexts[3]);
        EXPECT_EQ(view.text("Text1_4"), "Replaced the antenna");
        EXPECT_EQ(view.text("Text1_6"), "BATCH-07");
        EXPECT_EQ(view.text("Text1_12"), "V1.123");
        EXPECT_TRUE(view.isHidden("CommandHelp"));
    }
}

// The band list shows the widest band text of the build whole, in either
// language and either build, in the program's font and in a Chinese face, at
// the sizes a desktop may choose. Qt alone sizes the list to the texts' ink,
// which cuts the last character at some of these sizes.
TEST_F(ViewerTest, BandListShowsEveryBandTextWhole)
{
    // Each iteration changes the application font, and the guard restores the original when the
    // test returns, including when an ASSERT leaves it early.
    const QFont programFont = QApplication::font();
    struct RestoreFont {
        QFont font;
        ~RestoreFont() { QApplication::setFont(font); }
    } restore{programFont};
    // This pairs the program's own family with a Chinese face, because the Chinese band texts are
    // measured in both.
    const QString families[] = {programFont.family(), QStringLiteral("Noto Sans CJK SC")};
    for (const Variant* build : {&UhfVariant(), &VhfVariant()}) {
        SelectVariant(*build);
        for (int lang : {1, 2}) {
            LangIndex = lang;
            for (const QString& family : families) {
                // Every size from 8 to 24 points is tried, since the cut appears only at some
                // sizes.
                for (int points = 8; points <= 24; ++points) {
                    SCOPED_TRACE(testing::Message() << build->programTitle.toStdString() << " language "
                                                    << lang << ' ' << family.toStdString() << ' ' << points);
                    QFont font(family);
                    font.setPointSize(points);
                    QApplication::setFont(font);
                    FrmEMG dlg;
                    dlg.show();
                    // The combo geometry is final only once the window is exposed. Checking
                    // earlier would measure a layout that has not happened yet.
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
                    // The list must still hold exactly the build's band texts, so any widening is
                    // done on the widget and not by changing the items.
                    ASSERT_EQ(ComboItems(*dlg.Combo1[1]), build->bandTexts);
                    ExpectClosedListDrawsItsItemsWhole(*dlg.Combo1[1]);
                    // The widened list must still fit inside the dialog.
                    EXPECT_LE(dlg.Combo1[1]->geometry().right(), dlg.width());
                }
            }
        }
    }
}
