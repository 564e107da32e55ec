// The Enter key in every dialog of the program. No push button is a default
// or auto-default button but the About box's OK, so Enter presses nothing:
// where a control's own rules give Enter a meaning (moving the focus,
// committing a cell) it does that, elsewhere nothing. Esc still closes a
// dialog as its Cancel does. Real key events on the shown dialogs.
#include "fakehost.h"

#include "data/recordio.h"
#include "data/state.h"
#include "dialogs/frmalert.h"
#include "dialogs/frmcommubook.h"
#include "dialogs/frmemg.h"
#include "dialogs/frmscan.h"
#include "dialogs/frmtonetips.h"
#include "editors/frmchedit.h"
#include "editors/frmoption.h"
#include "link/linkstate.h"
#include "link/testdata.h"
#include "link/ui/frmcomset.h"
#include "link/ui/frmpassword.h"
#include "link/ui/frmprogress.h"
#include "link/ui/frmtestdata.h"
#include "report/frmprintlist.h"
#include "report/printreport.h"
#include "shell/frmabout.h"
#include "shell/frmfunbtn.h"
#include "shell/frmlanguage.h"
#include "shell/frmmodel.h"
#include "signalling/frm2tone.h"
#include "signalling/frm5tone.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfspecial.h"
#include "signalling/frmspecial.h"
#include "support/modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <tuple>

namespace {

// A dialog under test and the window that owns it (itself, or the dialog
// that opens it).
struct Opened {
    std::unique_ptr<QWidget> owner;
    QDialog* dialog = nullptr;
};

template <class D, class... Args>
Opened Own(Args... args)
{
    auto d = std::make_unique<D>(args...);
    QDialog* dialog = d.get();
    return {std::move(d), dialog};
}

template <class Owner, class D, class... Args>
Opened OwnedBy(Args... args)
{
    auto owner = std::make_unique<Owner>();
    auto* dialog = new D(owner.get(), args...);
    return {std::move(owner), dialog};
}

struct DialogCase {
    const char* name;
    std::function<Opened()> make;
    bool escCloses;  // the progress dialog has no Cancel
};

// Every dialog of the program.
const DialogCase kDialogs[] = {
    {"FrmCHEdit", [] { CurrentChannelNo = 1; return Own<FrmCHEdit>(); }, true},
    {"FrmOption", [] { return Own<FrmOption>(); }, true},
    {"FrmDTMF", [] { return Own<FrmDTMF>(); }, true},
    {"FrmDTMFSpecial", [] { return OwnedBy<FrmDTMF, FrmDTMFSpecial>(); }, true},
    {"Frm2Tone", [] { return Own<Frm2Tone>(); }, true},
    {"Frm5Tone", [] { return Own<Frm5Tone>(); }, true},
    {"FrmSpecial call list", [] { return OwnedBy<Frm5Tone, FrmSpecial>(0); }, true},
    {"FrmSpecial PTT-ID begin", [] { return OwnedBy<Frm5Tone, FrmSpecial>(1); }, true},
    {"FrmScan", [] { return Own<FrmScan>(); }, true},
    {"FrmAlert", [] { return Own<FrmAlert>(); }, true},
    {"FrmCommuBook", [] { return Own<FrmCommuBook>(); }, true},
    {"FrmToneTips", [] { return Own<FrmToneTips>(); }, true},
    {"FrmEMG", [] { return Own<FrmEMG>(); }, true},
    {"FrmPrintList", [] { return Own<FrmPrintList>(); }, true},
    {"FrmLanguage", [] { return Own<FrmLanguage>(); }, true},
    {"FrmModel", [] { return Own<FrmModel>(); }, true},
    {"FrmFunBTN", [] { return Own<FrmFunBTN>(); }, true},
    {"frmAbout", [] { return Own<frmAbout>(); }, true},
    {"FrmComSet", [] { return Own<FrmComSet>(); }, true},
    {"FrmPassWord", [] { return Own<FrmPassWord>(QStringLiteral("pw")); }, true},
    {"FrmTestData", [] { return Own<FrmTestData>(); }, true},
    {"FrmProgress", [] { return Own<FrmProgress>(int(CommRead)); }, false},
};

// Everything a dialog's OK may store.
struct Stored {
    QByteArray data = DataFileBytes(RadioData, ChannelTable);
    QString password = EnteredPassWord;
    QString port = ComPortNumber;
    int lang = LangIndex;
    int band = BandIndex;
    TestDataRecord test = TestValues;
    std::array<qint16, 10> print = PrintItemFlags;

    bool operator==(const Stored& o) const
    {
        return std::tie(data, password, port, lang, band, test, print)
            == std::tie(o.data, o.password, o.port, o.lang, o.band, o.test, o.print);
    }
};

void Show(QDialog* dialog)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QApplication::processEvents();
}

// A real key press on `target`, which the test has given the focus. A modal
// window the key opens is closed again with a failure, so that no test
// waits on it.
void Press(QWidget* target, Qt::Key key, QDialog* dialog)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [dialog] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != dialog) {
            ADD_FAILURE() << "the key opened " << modal->metaObject()->className();
            EndModal(modal);
        }
    });
    guard.start(0);
    QTest::keyClick(target, key);
    guard.stop();
}

// The controls a user can reach with the Tab key, as the dialog shows them.
QList<QWidget*> FocusableControls(QDialog* dialog)
{
    QList<QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->isVisibleTo(dialog) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy())
            controls << w;
    return controls;
}

const DialogCase& FindDialog(const char* name)
{
    for (const DialogCase& c : kDialogs)
        if (QLatin1String(c.name) == name)
            return c;
    throw std::logic_error(name);
}

class EnterKey : public HostedShellFixture {};

}  // namespace

TEST_F(EnterKey, NoButtonIsADefaultButtonButTheAboutBoxsOk)
{
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        Opened o = c.make();
        Show(o.dialog);
        const QList<QPushButton*> buttons = o.dialog->findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            SCOPED_TRACE(b->objectName().toStdString());
            const bool aboutOk = qobject_cast<frmAbout*>(o.dialog) && b->objectName() == "cmdOK";
            EXPECT_EQ(b->isDefault(), aboutOk);
            EXPECT_FALSE(b->autoDefault());
        }
    }
}

TEST_F(EnterKey, EnterOnAnyControlLeavesTheDialogOpenAndStoresNothingEscClosesIt)
{
    for (const DialogCase& c : kDialogs) {
        if (QLatin1String(c.name) == "frmAbout")
            continue;  // its OK is the default button
        SCOPED_TRACE(c.name);
        Opened o = c.make();
        QDialog* d = o.dialog;
        Show(d);
        const Stored before;
        const QList<QWidget*> controls = FocusableControls(d);
        if (c.escCloses) {
            EXPECT_FALSE(controls.isEmpty());
        }
        for (QWidget* w : controls) {
            if (!w->isVisible() || !w->isEnabled())
                continue;  // an in-cell editor closed by an earlier key
            SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
            w->setFocus();
            Press(w, Qt::Key_Return, d);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->result(), 0);
            if (!d->isVisible())
                Show(d);
        }
        EXPECT_TRUE(Stored() == before);

        // Esc on the focused control closes the dialog as Cancel does.
        QWidget* focus = QApplication::focusWidget();
        Press(focus && d->isAncestorOf(focus) ? focus : d, Qt::Key_Escape, d);
        EXPECT_EQ(d->isVisible(), !c.escCloses);
        EXPECT_TRUE(Stored() == before);
    }
}

// The controls that ran OK on Enter: after a user's change by the keyboard,
// Enter leaves the dialog open with nothing stored, though OK would store the
// change.
TEST_F(EnterKey, EnterAfterAChangeStoresNothing)
{
    const struct {
        const char* dialog;
        const char* control;
        Qt::Key change;  // Space ticks a box, Down takes a list's next item
    } cases[] = {
        {"FrmDTMF", "Check1", Qt::Key_Space},           // side tone
        {"Frm2Tone", "Check1", Qt::Key_Space},          // side tone
        {"Frm5Tone", "Check1", Qt::Key_Space},          // side tone
        {"Frm5Tone", "Combo1_1", Qt::Key_Down},
        {"Frm5Tone", "Combo1_5", Qt::Key_Down},
        {"Frm5Tone", "Combo4_0", Qt::Key_Down},
        {"Frm5Tone", "Combo7_0", Qt::Key_Down},
        {"FrmScan", "Combo1_0", Qt::Key_Down},
        {"FrmAlert", "Combo1_0", Qt::Key_Down},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.control);
        const Stored before;
        Opened o = FindDialog(c.dialog).make();
        QDialog* d = o.dialog;
        Show(d);
        // The 5-tone dialog's OK refuses an own ID that is not five digits.
        if (auto* fiveTone = qobject_cast<Frm5Tone*>(d))
            fiveTone->Text2->setText(QStringLiteral("12345"));
        auto* control = d->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible() && control->isEnabled());
        control->setFocus();
        Press(control, c.change, d);
        Press(control, Qt::Key_Return, d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Stored() == before);

        // OK stores the change: Enter would have stored it had it pressed OK.
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("CommandOK"));
        ASSERT_NE(ok, nullptr);
        ok->click();
        EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }));
        EXPECT_FALSE(Stored() == before);
    }
}

// Controls the dialogs keep hidden (the scan dialog's master revert list,
// the alarm dialog's lone-work box): a key sent to them reaches the dialog,
// which has no default button for it to press.
TEST_F(EnterKey, EnterOnAHiddenControlDoesNothing)
{
    for (const auto& [dialog, control] : {std::pair{"FrmScan", "Combo2"}, {"FrmAlert", "Check1"}}) {
        SCOPED_TRACE(std::string(dialog) + " " + control);
        Opened o = FindDialog(dialog).make();
        Show(o.dialog);
        auto* w = o.dialog->findChild<QWidget*>(QLatin1String(control));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
        const Stored before;
        Press(w, Qt::Key_Return, o.dialog);
        EXPECT_TRUE(o.dialog->isVisible());
        EXPECT_TRUE(Stored() == before);
    }
}

TEST_F(EnterKey, EnterAndEscCloseTheAboutBox)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout d;
        Show(&d);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        Press(QApplication::focusWidget(), key, &d);
        EXPECT_FALSE(d.isVisible()) << key;
    }
}
