/*
 * Tests how ApplyLanguageToForm and the button caption helpers fill a form from numbered texts in
 * language files, then tests the combo box helpers. The FormTexts fixture writes an English and a
 * Chinese file into a temporary program folder, and UseLanguage(1) or UseLanguage(2) picks one of
 * them. Form stores keys as text, through SetTextKeys, or in properties. Applying a language keeps
 * those keys, so a second apply after UseLanguage can translate texts that are no longer numbers.
 * The combo tests build combo boxes and fill the global RadioData and ChannelTable directly.
 */
#include "data/channeltable.h"
#include "data/langtext.h"
#include "data/state.h"
#include "data/ui/combohelpers.h"
#include "data/ui/formtexts.h"
#include "platform/programfolder.h"
#include "support/combofit.h"
#include "support/freshdata.h"
#include "support/testenv.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A program folder with an English and a Chinese language file.
class FormTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The language files are read from this folder; TearDown clears it again.
        SetProgramFolder(dir.path());
        QDir(dir.path()).mkdir(QStringLiteral("language"));
        // Key 20 gives the font family and key 21 its point size, which
        // ApplyLanguageGivesCaptionsTooltipsAndFont checks on the dialog.
        write("english.ini", "[OTHER]\n20=DejaVu Sans\n21=11\n101=OK\n102=Cancel\n1000=Main\n"
                             "1001=Port:\n1041=&File\n1042=Open, or not\n1050=Tab one\n1051=Tab tip\n"
                             "1060=Save tip\n");
        write("chinese.ini", "[OTHER]\n20=WenQuanYi Micro Hei\n21=10\n101=确定\n102=取消\n"
                             "1000=主窗口\n1001=端口:\n1041=文件(&F)\n1042=打开\n1050=第一页\n"
                             "1051=提示\n1060=保存\n");
        UseLanguage(1);
        // It runs after the language is chosen. The Close and Help captions checked in
        // ButtonCaptions appear in neither file written here.
        InitButtonCaptions();
    }
    void TearDown() override
    {
        SetProgramFolder(QString());
        // Later tests rely on the English index being selected.
        LangIndex = 1;
    }

    void write(const char* name, const QByteArray& bytes)
    {
        // The files go in a language subfolder of the temporary folder.
        QFile f(dir.filePath(QStringLiteral("language/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

// A small form built the way the program's forms are: numbers in the keys.
struct Form {
    QDialog dialog;
    QLabel* label;
    QLabel* plainLabel;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* button;
    QPushButton* badKey;
    QAction* fileMenu;
    QAction* open;
    QAction* separator;
    QAction* save;
    QTabWidget* tabs;

    Form()
    {
        dialog.setObjectName(QStringLiteral("FrmTest"));
        // Key 1000 becomes the window title, which is "Main" in English.
        SetTextKeys(&dialog, 1000);
        auto* layout = new QVBoxLayout(&dialog);
        auto* bar = new QMenuBar(&dialog);
        // The menu's text starts as the key itself; after applying, the key is kept in
        // TextKeyProperty.
        QMenu* menu = bar->addMenu(QStringLiteral("1041"));
        fileMenu = menu->menuAction();
        open = menu->addAction(QStringLiteral("1042"));
        // The separator has no key, and its text must stay empty.
        separator = menu->addSeparator();
        layout->setMenuBar(bar);
        auto* toolbar = new QToolBar(&dialog);
        save = toolbar->addAction(QStringLiteral("Save"));
        // Only the tooltip has a key, so the action's text "Save" is left as it is.
        save->setProperty(ToolTipKeyProperty, QStringLiteral("1060"));
        layout->addWidget(toolbar);
        label = new QLabel(QStringLiteral("designed"), &dialog);
        SetTextKeys(label, 1001);
        plainLabel = new QLabel(QStringLiteral("keeps"), &dialog);
        ok = new QPushButton(&dialog);
        // SetDialogButtonCaptions finds the buttons by these object names and gives them keys 101
        // and 102.
        ok->setObjectName(QStringLiteral("CommandOK"));
        cancel = new QPushButton(&dialog);
        cancel->setObjectName(QStringLiteral("CommandCancel"));
        button = new QPushButton(QStringLiteral("designed"), &dialog);
        // Key 101 gives the button text and key 1001 its tooltip: "OK" and "Port:" in English.
        SetTextKeys(button, 101, 1001);
        badKey = new QPushButton(QStringLiteral("stays"), &dialog);
        // A key that is not a number leaves the designed text "stays".
        badKey->setProperty(TextKeyProperty, QStringLiteral("abc"));
        tabs = new QTabWidget(&dialog);
        tabs->addTab(new QWidget, QStringLiteral("t1"));
        tabs->addTab(new QWidget, QStringLiteral("t2"));
        // The empty second key keeps the tab text "t2"; the tooltip list covers only the first
        // tab.
        tabs->setProperty(TabTextKeysProperty, QStringList{QStringLiteral("1050"), QString()});
        tabs->setProperty(TabToolTipKeysProperty, QStringList{QStringLiteral("1051")});
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(plainLabel),
                           static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel),
                           static_cast<QWidget*>(button), static_cast<QWidget*>(badKey),
                           static_cast<QWidget*>(tabs)})
            layout->addWidget(w);
    }
};

}  // namespace

TEST_F(FormTexts, ApplyLanguageGivesCaptionsTooltipsAndFont)
{
    Form f;
    ApplyLanguageToForm(&f.dialog);
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("Main"));
    EXPECT_EQ(f.dialog.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.dialog.font().pointSize(), 11);
    EXPECT_EQ(f.label->text(), QStringLiteral("Port:"));
    EXPECT_EQ(f.plainLabel->text(), QStringLiteral("keeps"));  // no key
    EXPECT_EQ(f.button->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.button->toolTip(), QStringLiteral("Port:"));
    EXPECT_EQ(f.badKey->text(), QStringLiteral("stays"));
    EXPECT_EQ(f.fileMenu->text(), QStringLiteral("&File"));
    EXPECT_EQ(f.fileMenu->property(TextKeyProperty).toString(), QStringLiteral("1041"));
    EXPECT_EQ(f.open->text(), QStringLiteral("Open, or not"));
    EXPECT_TRUE(f.separator->text().isEmpty());
    EXPECT_EQ(f.save->toolTip(), QStringLiteral("Save tip"));
    EXPECT_EQ(f.save->text(), QStringLiteral("Save"));
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("Tab one"));
    EXPECT_EQ(f.tabs->tabToolTip(0), QStringLiteral("Tab tip"));
    EXPECT_EQ(f.tabs->tabText(1), QStringLiteral("t2"));
}

TEST_F(FormTexts, ApplyingAgainAfterASwitchUsesTheKeptKeys)
{
    Form f;
    ApplyLanguageToForm(&f.dialog);
    UseLanguage(2);
    // The texts now hold English words rather than numbers, so only the kept keys can yield the
    // Chinese texts.
    ApplyLanguageToForm(&f.dialog);
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("主窗口"));
    EXPECT_EQ(f.dialog.font().family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(f.fileMenu->text(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(f.open->text(), QStringLiteral("打开"));
    EXPECT_EQ(f.label->text(), QStringLiteral("端口:"));
    EXPECT_EQ(f.button->toolTip(), QStringLiteral("端口:"));
    EXPECT_EQ(f.save->toolTip(), QStringLiteral("保存"));
    EXPECT_EQ(f.tabs->tabText(0), QStringLiteral("第一页"));
    UseLanguage(1);
    // Switching back shows that the keys survive more than one apply.
    ApplyLanguageToForm(&f.dialog);
    EXPECT_EQ(f.fileMenu->text(), QStringLiteral("&File"));
}

TEST_F(FormTexts, MissingLanguageFileLeavesTheDesignedFont)
{
    Form f;
    const QFont before = f.dialog.font();
    // SetUp wrote no none.ini, so no text and no font can be read.
    LangFilePath = QStringLiteral("/language/none.ini");
    ApplyLanguageToForm(&f.dialog);
    EXPECT_EQ(f.dialog.font().family(), before.family());
    EXPECT_EQ(f.dialog.font().pointSize(), before.pointSize());
    EXPECT_EQ(f.button->text(), QString());  // a missing text is the empty text
}

TEST_F(FormTexts, ButtonCaptions)
{
    Form f;
    // The call returns true when the form has the OK and Cancel buttons; the bare dialog at the
    // end gives false.
    EXPECT_TRUE(SetDialogButtonCaptions(&f.dialog));
    EXPECT_EQ(f.ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(f.cancel->text(), QStringLiteral("Cancel"));
    UseLanguage(2);
    SetDialogButtonCaptions(&f.dialog);
    EXPECT_EQ(f.ok->text(), QStringLiteral("确定"));

    EXPECT_FALSE(SetCloseCaption(&f.dialog));  // the form has no CommandClose
    auto* close = new QPushButton(&f.dialog);
    close->setObjectName(QStringLiteral("CommandClose"));
    auto* help = new QPushButton(&f.dialog);
    help->setObjectName(QStringLiteral("CommandHelp"));
    // This call sets both the Close and the Help captions and returns true once such buttons
    // exist.
    EXPECT_TRUE(SetCommonButtonCaptions(&f.dialog));
    EXPECT_EQ(close->text(), QStringLiteral("关闭(&C)"));
    EXPECT_EQ(help->text(), QStringLiteral("帮助(&H)"));
    UseLanguage(1);
    SetCloseCaption(&f.dialog);
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));

    QDialog bare;
    EXPECT_FALSE(SetDialogButtonCaptions(&bare));
}

TEST(ComboHelpers, LookupAndSelection)
{
    QComboBox empty;
    QComboBox c;
    c.addItems({QStringLiteral("Off"), QStringLiteral("5"), QStringLiteral("e"), QStringLiteral("E")});
    int changes = 0;
    QObject::connect(&c, &QComboBox::currentIndexChanged, [&] { ++changes; });

    // The third argument is the fallback index: index 2 gives "e", while index 4, past the last
    // item, falls back to item 1 ("5").
    EXPECT_EQ(ComboTextAt(2, &c, 1), QStringLiteral("e"));
    EXPECT_EQ(ComboTextAt(4, &c, 1), QStringLiteral("5"));
    EXPECT_EQ(ComboTextAt(-1, &c, 0), QStringLiteral("Off"));
    // An index past the end gives item 0, and an empty combo gives a null string.
    EXPECT_EQ(ComboTextByIndex(&c, 9), QStringLiteral("Off"));
    EXPECT_EQ(ComboTextByIndex(&empty, 0), QString());
    EXPECT_EQ(FindComboText(&c, QStringLiteral("E")), QStringLiteral("E"));
    EXPECT_EQ(FindComboText(&c, QStringLiteral("off")), QStringLiteral("Off"));  // item 0
    EXPECT_EQ(FindComboText(&empty, QStringLiteral("x")), QString());
    EXPECT_EQ(ComboIndexOfText(&c, QStringLiteral("E"), -7), 3);
    // A text not found gives item 0; an empty text or an empty combo gives the default, -7.
    EXPECT_EQ(ComboIndexOfText(&c, QStringLiteral("nothing"), -7), 0);
    EXPECT_EQ(ComboIndexOfText(&c, QString(), -7), -7);
    EXPECT_EQ(ComboIndexOfText(&empty, QStringLiteral("x"), -7), -7);

    // Index 2 is chosen, not index 3 ("E"), so the match tells case apart.
    SelectComboByText(&c, QStringLiteral("e"));
    EXPECT_EQ(c.currentIndex(), 2);
    // An out-of-range index selects item 0.
    SelectComboByIndex(&c, 42);
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_GE(changes, 2);  // selections run the change handlers
    SelectComboByIndex(&empty, 0);
    EXPECT_EQ(empty.currentIndex(), -1);

    // "5" is already listed and "6" is new, so the count goes from 4 to 5.
    AddComboItemOnce(&c, QStringLiteral("5"));
    AddComboItemOnce(&c, QStringLiteral("6"));
    EXPECT_EQ(c.count(), 5);
    QComboBox copy;
    copy.addItem(QStringLiteral("old"));
    // The copy replaces "old", so the target ends with the source's 5 items.
    CopyComboList(&c, &copy);
    EXPECT_EQ(copy.count(), 5);
    EXPECT_EQ(copy.itemText(4), QStringLiteral("6"));
}

TEST(ComboHelpers, ChannelNumbersAndPatterns)
{
    // The radio data starts empty; the table then holds channels 513, 12, 3 and 7 in that order.
    RadioData = RadioDataRecord{};
    RadioData.ChannelCount = 0;
    for (int n : {513, 12, 3, 7}) {
        ChannelTable[size_t(RadioData.ChannelCount)] = NewChannelAtFreq(n, QStringLiteral("445"));
        RadioData.ChannelCount++;
    }
    QComboBox c;
    FillChannelNumberCombo(&c);
    // The list comes out in ascending order without 513.
    EXPECT_EQ(ComboItems(c), (QStringList{QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("12")}));
    // The second argument is the highest channel listed, so 12 drops out.
    FillChannelNumberCombo(&c, 7);  // a list that offers only channels 1..7
    EXPECT_EQ(ComboItems(c), (QStringList{QStringLiteral("3"), QStringLiteral("7")}));

    RadioData.ChannelCount = 1;  // only the VFO
    FillChannelNumberCombo(&c);
    ASSERT_EQ(c.count(), 1);
    EXPECT_EQ(c.itemText(0), QStringLiteral("1"));

    for (int n : {2, 5}) {
        // A pattern counts as valid with a repeat count and a tone length; patterns 2 and 5 get
        // both.
        RadioData.RogerBeepTable[size_t(n - 1)].RepeatCount = 1;
        RadioData.RogerBeepTable[size_t(n - 1)].Tones[13].Duration = 1;
    }
    RadioData.RogerBeepTable[6].RepeatCount = 1;  // no tone length: not valid
    FillPatternCombo(&c);
    // Pattern 7 has only a repeat count, so the list holds just "Off", 2 and 5.
    EXPECT_EQ(ComboItems(c), (QStringList{QStringLiteral("Off"), QStringLiteral("2"), QStringLiteral("5")}));
}
