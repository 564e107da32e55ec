/*
 * Exercises the dialog helpers on real Qt widgets. It covers the key filter that limits what a
 * line edit takes from typing, pasting and input methods, Enter moving focus instead of pressing
 * the default button, filling combos and selecting by index, placement in twips, and FormView
 * reading controls by object name. The key-filter tests share FilterDialog, a shown dialog whose
 * focus moves a → b → c → ok. Each builds a KeyFilterSpec, installs it on a box, sends keys or
 * events, and checks the text and focus. The clipboard tests set the system clipboard before
 * pasting.
 */
#include "data/ui/combohelpers.h"
#include "data/ui/formview.h"
#include "data/ui/keyfilter.h"
#include "data/ui/labelplace.h"
#include "data/ui/twips.h"
#include "support/typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

// A dialog with a default button and three boxes in tab order.
struct FilterDialog {
    // The children are created with the dialog as parent, so the dialog deletes them. Their
    // creation order sets the tab order that Enter follows.
    QDialog dialog;
    QLineEdit* a = new QLineEdit(&dialog);
    QLineEdit* b = new QLineEdit(&dialog);
    QComboBox* c = new QComboBox(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // Counts accepted signals, so a test can tell whether Enter reached the default button.
    int accepted = 0;

    FilterDialog()
    {
        a->setObjectName(QStringLiteral("Text1_0"));
        b->setObjectName(QStringLiteral("Text1_1"));
        c->setObjectName(QStringLiteral("Combo1_0"));
        // The default button makes Enter accept the dialog unless a filter stops the key first.
        ok->setDefault(true);
        a->move(0, 0);
        b->move(0, 30);
        c->move(0, 60);
        ok->move(0, 90);
        QObject::connect(&dialog, &QDialog::accepted, [this] { ++accepted; });
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        // The dialog is shown and activated so that focus changes and key events reach the boxes.
        // processEvents lets showing and focus settle before typing.
        dialog.show();
        dialog.activateWindow();
        a->setFocus();
        QApplication::processEvents();
    }
};

struct TypingCase {
    const char* name;
    KeyFilterSpec spec;
    const char* typed;
    const char* expected;
};

TEST(KeyFilter, TypedCharactersFollowTheRule)
{
    KeyFilterSpec digits;
    digits.allowed = QStringLiteral("0123456789.");
    KeyFilterSpec upperHex;
    upperHex.allowed = QStringLiteral("0123456789ABCDEF");
    upperHex.upperCase = true;
    KeyFilterSpec ascii;
    ascii.asciiOnly = true;
    KeyFilterSpec shortBox;
    shortBox.allowed = QStringLiteral("0123456789");
    shortBox.maxLength = 3;
    KeyFilterSpec rule;
    // A rule with state: a point is accepted only while the text has no point yet.
    rule.accept = [](QChar ch, const QString& text) { return ch != QLatin1Char('.') || !text.contains(QLatin1Char('.')); };

    // Refused characters vanish and the rest keep their order, so 4x3.1-25 leaves 43.125.
    // Lower-case hex is upper-cased before the set check, and the short box stops at three
    // characters.
    const TypingCase cases[] = {
        {"digits and point", digits, "4x3.1-25", "43.125"},
        {"upper-cased hex", upperHex, "a1g-fz0", "A1F0"},
        {"codes above 127 dropped", ascii, "Ab\xc3\xa9" "c", "Abc"},
        {"maximum length", shortBox, "12345", "123"},
        {"rule with state", rule, "1.2.3", "1.23"},
    };
    for (const TypingCase& c : cases) {
        // Each case gets its own dialog, so filters from earlier cases don't stack on the box.
        FilterDialog d;
        InstallKeyFilter(d.a, c.spec);
        TypeText(d.a, QString::fromUtf8(c.typed));
        EXPECT_EQ(d.a->text(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(KeyFilter, EnterMovesOnInsteadOfPressingTheDefaultButton)
{
    FilterDialog d;
    InstallKeyFilter(d.a, {});
    InstallEnterMovesFocus(d.c);
    // Return on a filtered box moves focus to b, the next in tab order, and the dialog is not
    // accepted.
    QTest::keyClick(d.a, Qt::Key_Return);
    EXPECT_EQ(d.accepted, 0);
    EXPECT_EQ(QApplication::focusWidget(), d.b);
    d.c->setFocus();
    // Keypad Enter arrives as Key_Enter with KeypadModifier, a separate key from Return that the
    // combo's handler must also catch.
    QTest::keyClick(d.c, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.accepted, 0);
    EXPECT_NE(QApplication::focusWidget(), d.c);
}

TEST(KeyFilter, OneCharacterBoxMovesOnAfterAnAcceptedCharacter)
{
    FilterDialog d;
    KeyFilterSpec one;
    one.allowed = QStringLiteral("ABC");
    one.upperCase = true;
    one.maxLength = 1;
    one.moveOnAfterChar = true;
    InstallKeyFilter(d.a, one);
    // Z is outside ABC, so nothing is typed and focus stays.
    QTest::keyClick(d.a, Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.a);  // refused: stays
    // Lower-case b is upper-cased into the set. Filling the one-character box then moves focus to
    // b.
    QTest::keyClicks(d.a, QStringLiteral("b"));
    EXPECT_EQ(d.a->text(), QStringLiteral("B"));
    EXPECT_EQ(QApplication::focusWidget(), d.b);
}

TEST(KeyFilter, ClipboardKeysAndOtherPathsCannotBypassTheRule)
{
    FilterDialog d;
    KeyFilterSpec digits;
    digits.allowed = QStringLiteral("0123456789");
    InstallKeyFilter(d.a, digits);
    d.a->setText(QStringLiteral("12"));
    d.a->selectAll();
    // The clipboard holds x9, which has a non-digit, so any paste that got through would change
    // the text.
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    // Paste, cut and copy through both shortcut families. The text stays 12 after each key, and
    // the clipboard still holding x9 afterwards shows that cut and copy wrote nothing.
    for (const auto& [key, mods] : std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
             {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
             {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier}}) {
        QTest::keyClick(d.a, key, mods);
        EXPECT_EQ(d.a->text(), QStringLiteral("12"));
    }
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("x9"));
    // With no context menu, its Paste item can't be reached.
    EXPECT_EQ(d.a->contextMenuPolicy(), Qt::NoContextMenu);

    // A paste from code (as middle-button and menu paste do) and an input
    // method's text pass the same rule.
    d.a->setCursorPosition(2);
    // A paste with one refused character is dropped whole, not filtered down to 9.
    d.a->paste();
    EXPECT_EQ(d.a->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("34"));
    d.a->paste();
    EXPECT_EQ(d.a->text(), QStringLiteral("1234"));
    // An input-method commit gets the same all-or-nothing check.
    QInputMethodEvent ime;
    ime.setCommitString(QStringLiteral("5y"));
    QApplication::sendEvent(d.a, &ime);
    EXPECT_EQ(d.a->text(), QStringLiteral("1234"));
    QInputMethodEvent ime2;
    ime2.setCommitString(QStringLiteral("56"));
    QApplication::sendEvent(d.a, &ime2);
    EXPECT_EQ(d.a->text(), QStringLiteral("123456"));
}

TEST(KeyFilter, ARuleSeesThePastedTextBeforeEachCharacter)
{
    FilterDialog d;
    KeyFilterSpec onePoint;
    // Accepts digits and a single point. Whether a point passes depends on the text so far,
    // including characters earlier in the same paste.
    onePoint.accept = [](QChar ch, const QString& text) {
        return ch.isDigit() || (ch == QLatin1Char('.') && !text.contains(QLatin1Char('.')));
    };
    InstallKeyFilter(d.a, onePoint);
    QApplication::clipboard()->setText(QStringLiteral("1.5.0"));
    // The second point in 1.5.0 fails, so the whole paste is refused.
    d.a->paste();
    EXPECT_EQ(d.a->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("12.5"));
    d.a->paste();
    EXPECT_EQ(d.a->text(), QStringLiteral("12.5"));
    d.a->selectAll();
    QTest::keyClicks(d.a, QStringLiteral("."));  // replaces the selection, so the point is the only one
    EXPECT_EQ(d.a->text(), QStringLiteral("."));
}

TEST(KeyFilter, TextFromCodeIsKeptAndStillEditable)
{
    FilterDialog d;
    KeyFilterSpec digits;
    digits.allowed = QStringLiteral("0123456789");
    InstallKeyFilter(d.a, digits);
    // setText is not filtered, so the letter from the record stays, and later typing and Backspace
    // work around it.
    d.a->setText(QStringLiteral("A1"));  // loaded from a record
    d.a->setCursorPosition(2);
    // The 2 is accepted after the text, and the b is dropped.
    QTest::keyClicks(d.a, QStringLiteral("2b"));
    EXPECT_EQ(d.a->text(), QStringLiteral("A12"));
    QTest::keyClick(d.a, Qt::Key_Backspace);
    EXPECT_EQ(d.a->text(), QStringLiteral("A1"));
}

TEST(KeyFilter, InstallingAgainReplacesTheRuleWholly)
{
    FilterDialog d;
    // A digits-only set is replaced by ABC with upper-casing. Digits no longer pass, lower-case
    // letters are upper-cased, and the second set governs pastes too.
    InstallKeyFilter(d.a, CharSetFilter(QStringLiteral("0123456789"), 0));
    InstallKeyFilter(d.a, CharSetFilter(QStringLiteral("ABC"), 0, true));
    TypeText(d.a, QStringLiteral("a1b"));
    EXPECT_EQ(d.a->text(), QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("c"));
    d.a->paste();
    EXPECT_EQ(d.a->text(), QStringLiteral("ABC"));
    // The first rule's text check went with it.
    EXPECT_EQ(d.a->findChildren<QValidator*>().size(), 1);
}

TEST(ComboHelpers, FillLeavesNothingSelectedAndQuietSelectionRunsNoHandler)
{
    QComboBox combo;
    int changes = 0;
    // Counts currentIndexChanged, so the test can tell quiet selections from ones that notify.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++changes; });
    FillComboItems(&combo, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Filling leaves no current item. The counter is reset afterwards in case filling sent a
    // signal.
    EXPECT_EQ(combo.currentIndex(), -1);
    changes = 0;
    SelectComboQuietly(&combo, 2);
    EXPECT_EQ(combo.currentIndex(), 2);
    // An index beyond the list selects the first item, still with no signal.
    SelectComboQuietly(&combo, 7);  // beyond the list: the first item
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(changes, 0);
    // Index 9 also falls back to 0, which is already current, so no change is counted. Index 1
    // then notifies once.
    SelectComboByIndex(&combo, 9);
    EXPECT_EQ(combo.currentIndex(), 0);
    SelectComboByIndex(&combo, 1);
    EXPECT_EQ(changes, 1);
}

TEST(ComboHelpers, SelectionByIndexKeepsTheIndexWhenTextsAreEmptyOrRepeat)
{
    // A list item whose language text is missing is empty, and two items
    // can read alike: the stored index still picks its own item.
    QComboBox combo;
    FillComboItems(&combo, {QString(), QStringLiteral("x"), QStringLiteral("x")});
    const struct {
        int index;
        int selected;
    } cases[] = {{0, 0}, {2, 2}, {1, 1}, {-1, 0}, {3, 0}};
    for (const auto& c : cases) {
        combo.setCurrentIndex(-1);
        SelectComboByIndex(&combo, c.index);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.index;
        combo.setCurrentIndex(-1);
        SelectComboQuietly(&combo, c.index);
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.index;
    }
}

TEST(ComboHelpers, NumberItemsAndTheStoredIndex)
{
    EXPECT_EQ(NumberItems(1, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // The end is inclusive: 30 to 100 in steps of 10 gives 30, 40, …, 100, which is eight items. A
    // start above the end gives none.
    EXPECT_EQ(NumberItems(30, 100, 10).size(), 8);
    EXPECT_EQ(NumberItems(30, 100, 10).last(), QStringLiteral("100"));
    EXPECT_TRUE(NumberItems(5, 4).isEmpty());
    QComboBox combo;
    FillComboItems(&combo, NumberItems(0, 2));
    // With no current item (-1), the stored index falls back to 0.
    EXPECT_EQ(ComboIndexOrZero(&combo), 0);  // nothing selected yet
    combo.setCurrentIndex(2);
    EXPECT_EQ(ComboIndexOrZero(&combo), 2);
}

TEST(LabelPlace, LabelEndsTheGapBeforeItsControlWhateverItsLength)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    // The box is placed with TwipsToPixels. Each label, whether a short, long or CJK caption, must
    // end 100 twips to the left of it.
    box->setGeometry(TwipsToPixels(2760), TwipsToPixels(240), 80, 22);
    for (const QString& caption : {QStringLiteral("Rx"), QStringLiteral("Receive frequency (MHz)"),
                                   QStringLiteral("接收频率")}) {
        auto* label = new QLabel(caption, &dialog);
        PlaceLabelBefore(label, box);
        // geometry().right() is the label's last pixel column, so + 1 is where it ends.
        EXPECT_EQ(label->geometry().right() + 1, box->x() - TwipsToPixels(100)) << caption.toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width());
        // The label is centred vertically on the box.
        EXPECT_EQ(label->geometry().center().y(), box->geometry().center().y());
    }
}

TEST(LabelPlace, ControlsStandAtTheirDesignPositionInTwips)
{
    QDialog dialog;
    auto* list = new QComboBox(&dialog);
    // These expectations use 15 twips per pixel: 2640/15 = 176, 600/15 = 40 and 1815/15 = 121.
    // Without a height, the control keeps the height of its size hint.
    PlaceTwips(list, 2640, 600, 1815);
    EXPECT_EQ(list->geometry(), QRect(176, 40, 121, list->sizeHint().height()));
    auto* button = new QPushButton(&dialog);
    PlaceTwips(button, 5040, 7560, 1215, 375);
    // A given height is converted too: 1215/15 = 81 and 375/15 = 25.
    EXPECT_EQ(button->geometry(), QRect(336, 504, 81, 25));
}

TEST(FormView, ReadsControlsByName)
{
    QDialog form;
    form.setWindowTitle(QStringLiteral("Options"));
    auto* label = new QLabel(QStringLiteral("Beep"), &form);
    label->setObjectName(QStringLiteral("Label1_1"));
    auto* combo = new QComboBox(&form);
    combo->setObjectName(QStringLiteral("Combo1_1"));
    combo->addItems({QStringLiteral("Off"), QStringLiteral("On")});
    combo->setCurrentIndex(1);
    auto* check = new QCheckBox(QStringLiteral("Lock"), &form);
    check->setObjectName(QStringLiteral("Check1_3"));
    check->setChecked(true);
    auto* hidden = new QLineEdit(QStringLiteral("x"), &form);
    hidden->setObjectName(QStringLiteral("Text1_9"));
    hidden->hide();
    auto* grid = new QTableWidget(2, 2, &form);
    grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    grid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("12AB")));

    // FormView finds controls by object name, so the form never has to be shown.
    const FormView view(&form);  // never shown
    EXPECT_EQ(view.caption(), QStringLiteral("Options"));
    EXPECT_EQ(view.text(QStringLiteral("Label1_1")), QStringLiteral("Beep"));
    // A combo's text is its current item, here On at index 1.
    EXPECT_EQ(view.text(QStringLiteral("Combo1_1")), QStringLiteral("On"));
    EXPECT_EQ(view.items(QStringLiteral("Combo1_1")), (QStringList{QStringLiteral("Off"), QStringLiteral("On")}));
    EXPECT_EQ(view.listIndex(QStringLiteral("Combo1_1")), 1);
    // A checked box reads as value 1, and its text is its caption.
    EXPECT_EQ(view.value(QStringLiteral("Check1_3")), 1);
    EXPECT_EQ(view.text(QStringLiteral("Check1_3")), QStringLiteral("Lock"));
    EXPECT_EQ(view.cell(QStringLiteral("MSFlexGrid1"), 1, 1), QStringLiteral("12AB"));
    // Hidden follows the widget's own hide() call, since the unshown combo still reads as not
    // hidden.
    EXPECT_TRUE(view.isHidden(QStringLiteral("Text1_9")));
    EXPECT_FALSE(view.isHidden(QStringLiteral("Combo1_1")));
    // An unknown name gives empty text and a list index of -1 instead of failing.
    EXPECT_EQ(view.text(QStringLiteral("NoSuchControl")), QString());
    EXPECT_EQ(view.listIndex(QStringLiteral("NoSuchControl")), -1);
}

}  // namespace
