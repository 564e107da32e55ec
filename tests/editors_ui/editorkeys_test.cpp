// The editors' key filters, driven by real key events: what each box takes
// in each build, the focus moving on, Enter, and the clipboard keys and
// other ways text arrives that must not bypass a filter.
#include "editorfixture.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "support/typing.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Adds two helpers that follow the keyboard focus. Key clicks need the dialog to be the active
// window, or the focus moves that the tests check do not happen.
class EditorKeysTest : public EditorTest {
protected:
    // Shows the dialog and waits until it is the active window. The ASSERT inside this void helper
    // returns only from the helper, so the calling test carries on after a failure and its later
    // checks report it.
    template <typename Dialog>
    void showActive(Dialog& d)
    {
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // The object names the focus passes by Tab from `first` to `last`.
    static QStringList tabOrder(QWidget* first, QWidget* last)
    {
        // Starts from `first` and presses Tab on whichever widget holds the focus, recording each
        // object name until `last` is reached. The 60-step cap ends a focus cycle that never
        // reaches `last`; the list then holds 60 names and the comparison fails.
        first->setFocus();
        QStringList order;
        for (int i = 0; i < 60; ++i) {
            QWidget* w = QApplication::focusWidget();
            order << w->objectName();
            if (w == last)
                break;
            QTest::keyClick(w, Qt::Key_Tab);
        }
        return order;
    }
    // Types each character into the widget that has the focus.
    static void typeIntoFocus(const QString& text)
    {
        // Reads the focus widget again for every character, because the name and message boxes
        // pass the focus on after each one. Sending the whole string to one box would put every
        // character into that box.
        for (QChar ch : text) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            TypeText(w, QString(ch));
        }
    }
};

// One typing case: `what` labels a failure, `vhf` picks the build, `typed` is UTF-8 input, and
// `boxes` is the expected content of the boxes joined together.
struct TypingCase {
    const char* what;
    bool vhf;
    const char* typed;
    const char* boxes;  // the name boxes after typing, "." for an empty box
};

}  // namespace

// Text1[2]..Text1[8] are the seven name boxes. With UHF, "a !,b" gives "AB.....": the blank, ! and
// comma are refused, so B lands in the second box.
TEST_F(EditorKeysTest, NameBoxesTakeTheBuildsCharactersOneABoxUpperCased)
{
    const TypingCase cases[] = {
        {"letters move on and become capitals", false, "ab", "AB....."},
        {"digits, minus and colon", false, "1-:9", "1-:9..."},
        {"UHF refuses blank, ! and comma", false, "a !,b", "AB....."},
        {"VHF takes blank, ! and comma", true, "a !,b", "A !,B.."},
        {"backslash, tilde and others never", true, "\\~/.a", "A......"},
        {"above 127 dropped", false, "\u00e9\u4e2dz", "Z......"},
        {"eight characters fill seven boxes", false, "abcdefgh", "ABCDEFG"},
    };
    // Each case selects its build, reloads fresh data and builds a new dialog, so text and focus
    // from one case cannot carry into the next.
    for (const TypingCase& tc : cases) {
        SelectVariant(tc.vhf ? VhfVariant() : UhfVariant());
        FreshStartupData();
        CurrentChannelNo = 1;
        FrmCHEdit d;
        showActive(d);
        d.Text1[2]->setFocus();
        typeIntoFocus(QString::fromUtf8(tc.typed));
        QString boxes;
        for (int k = 2; k <= 8; ++k)
            boxes += d.Text1[size_t(k)]->text().isEmpty() ? QStringLiteral(".") : d.Text1[size_t(k)]->text();
        EXPECT_EQ(boxes, QString::fromUtf8(tc.boxes)) << tc.what;
    }
}

// The boxes are cleared first so the fresh channel's name cannot change where the focus goes. "a"
// and "b" fill Text1[2] and Text1[3], and the focus moves on to Text1[4]; Backspace in that empty
// box does not move it back.
TEST_F(EditorKeysTest, TypingAbMovesTheFocusToTheThirdBoxAndBackspaceStays)
{
    CurrentChannelNo = 1;
    FrmCHEdit d;
    showActive(d);
    for (int k = 2; k <= 8; ++k)
        d.Text1[size_t(k)]->clear();
    d.Text1[2]->setFocus();
    typeIntoFocus(QStringLiteral("ab"));
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[4]);
}

// One case for a single box: `box` selects it, `typed` is sent to it directly, and `text` is what
// must remain.
struct BoxCase {
    const char* what;
    int box;  // Text1 index of FrmCHEdit, or -1 for Text2
    const char* typed;
    const char* text;
};

TEST_F(EditorKeysTest, FrequencyOffsetTransmitAndCodeBoxesKeepTheirCharacters)
{
    const BoxCase cases[] = {
        {"receive: digits and point", 0, "4a4.5-x", "44.5"},
        {"receive: at most nine", 0, "1234567890", "123456789"},
        {"offset: digits and point", 1, "1 2.5k", "12.5"},
        {"transmit: any printable", 10, "4a-.! ", "4a-.! "},
        {"transmit: above 127 dropped", 10, "4\u00e95", "45"},
        {"PTT-ID code: digits, five", -1, "12a34567", "12345"},
    };
    // The dialog is not shown. TypeText sends the keys straight to the box, so the focus plays no
    // part in these cases.
    for (const BoxCase& bc : cases) {
        CurrentChannelNo = 1;
        FrmCHEdit d;
        QLineEdit* box = bc.box < 0 ? d.Text2 : d.Text1[size_t(bc.box)];
        box->clear();
        TypeText(box, QString::fromUtf8(bc.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(bc.text)) << bc.what;
    }
}

TEST_F(EditorKeysTest, PasteShortcutsInputMethodsAndEnterCannotBypassTheFilters)
{
    CurrentChannelNo = 1;
    FrmCHEdit d;
    int accepted = 0;
    QObject::connect(&d, &QDialog::accepted, [&] { ++accepted; });
    showActive(d);
    // The clipboard holds letters, which the receive box refuses. end(false) puts the cursor after
    // "445" with no selection, so any text that got through would be visible appended.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    d.Text1[0]->setFocus();
    d.Text1[0]->setText(QStringLiteral("445"));
    d.Text1[0]->end(false);
    QTest::keyClick(d.Text1[0], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d.Text1[0], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("445"));
    // An input-method commit of "x9" is refused as a whole: even the 9 does not arrive, and the
    // text stays "445".
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x9"));
    QApplication::sendEvent(d.Text1[0], &commit);
    EXPECT_EQ(d.Text1[0]->text(), QStringLiteral("445"));
    EXPECT_EQ(d.Text1[0]->contextMenuPolicy(), Qt::NoContextMenu);

    // Enter moves on from a box, a list and a check box; it never presses OK.
    d.Text1[0]->setFocus();
    // Enter follows the same path as Tab here: from Text1_0 to Check1, then on to Text1_10. From
    // Combo1_13, the last control before OK, it moves to CommandOK without pressing it, so
    // `accepted` stays 0.
    QTest::keyClick(d.Text1[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Check1);
    QTest::keyClick(d.Check1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[10]);
    d.Combo1[13]->setFocus();
    QTest::keyClick(d.Combo1[13], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), d.CommandOK);
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(d.isVisible());
}

// FrmOption has eight message boxes, Text1[0]..Text1[7]. "ab1" fills the first three as A, B and
// 1.
TEST_F(EditorKeysTest, PowerOnMessageBoxesTakeTheDisplayCharactersOneABox)
{
    const TypingCase cases[] = {
        {"a, b and 1 fill three boxes as A, B, 1", false, "ab1", "AB1....."},
        {"UHF refuses blank, ! and comma", false, " !,x", "X......."},
        {"VHF takes them", true, " !,x", " !,X...."},
        {"above 127 dropped, Backspace passes", false, "\u00e9\u4e2dq", "Q......."},
    };
    for (const TypingCase& tc : cases) {
        SelectVariant(tc.vhf ? VhfVariant() : UhfVariant());
        FreshStartupData();
        FrmOption d;
        showActive(d);
        d.Text1[0]->setFocus();
        typeIntoFocus(QString::fromUtf8(tc.typed));
        QString boxes;
        for (int i = 0; i < 8; ++i)
            boxes += d.Text1[size_t(i)]->text().isEmpty() ? QStringLiteral(".") : d.Text1[size_t(i)]->text();
        EXPECT_EQ(boxes, QString::fromUtf8(tc.boxes)) << tc.what;
    }
    // Ctrl+V with "Z" on the clipboard leaves the empty box empty and keeps the focus there.
    // Backspace also keeps it, and only Return moves it to the next box.
    FrmOption d;
    showActive(d);
    QApplication::clipboard()->setText(QStringLiteral("Z"));
    d.Text1[3]->setFocus();
    QTest::keyClick(d.Text1[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.Text1[3]->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[3]);
    QTest::keyClick(d.Text1[3], Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[3]);
    QTest::keyClick(d.Text1[3], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1[4]);
}

// Qt passes over hidden and disabled widgets when Tab moves the focus, so the expected list holds
// only controls that can take it in the default state.
TEST_F(EditorKeysTest, OptionTabOrderRunsDownTheLeftColumnThenTheRight)
{
    FrmOption d;
    showActive(d);
    const QStringList order = tabOrder(d.Combo1[0], d.CommandCancel);
    const QStringList expected = {
        "Combo1_0", "Combo1_21", "Combo1_19", "Text1_0", "Text1_1", "Text1_2", "Text1_3", "Text1_4",
        "Text1_5", "Text1_6", "Text1_7", "Combo1_8", "Combo1_27", "Combo1_7", "Combo1_1", "Combo1_5",
        "Combo1_12", "Combo1_11", "Combo1_24", "Combo1_22", "Combo1_3", "Combo1_13", "Combo1_14",
        "Combo1_23", "Combo1_4", "Combo1_6", "Combo1_10", "Combo1_9", "Combo1_2", "Check1_4", "Check1_3",
        "Check1_6", "Check1_5", "CommandOK", "CommandCancel"};
    EXPECT_EQ(order, expected);  // the FM lists are disabled while the FM radio is off
}

// The tone types are set before the dialog is built, so the expected order is the one for a
// channel with these tone settings.
TEST_F(EditorKeysTest, ChannelTabOrderRunsRowByRow)
{
    ChannelRecord& c = PutChannel(5);
    c.ToneType1 = 2;
    c.ToneType2 = 1;
    CurrentChannelNo = 5;
    FrmCHEdit d;
    showActive(d);
    const QStringList order = tabOrder(d.Text1[0], d.CommandCancel);
    const QStringList expected = {
        "Text1_0", "Check1", "Text1_10", "Check6", "Combo2", "Text1_1", "Check4_0", "Check4_1",
        "Text1_2", "Text1_3", "Text1_4", "Text1_5", "Text1_6", "Text1_7", "Text1_8", "Combo1_0",
        "Combo1_14", "Combo1_1", "Combo1_2", "Combo1_5", "Combo3_2", "Check2_0", "Combo1_10",
        "Combo3_1", "Combo1_9", "Combo1_13", "CommandOK", "CommandCancel"};
    EXPECT_EQ(order, expected);
}
