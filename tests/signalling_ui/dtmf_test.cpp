// The DTMF dialog and its special-call dialog through their real widgets.
#include "data/datafile.h"
#include "data/defaults.h"
#include "data/dtmftext.h"
#include "data/freqtext.h"
#include "data/langtext.h"
#include "data/recordio.h"
#include "data/state.h"
#include "data/ui/formview.h"
#include "signalling/frmdtmf.h"
#include "signalling/frmdtmfspecial.h"
#include "support/freshdata.h"
#include "support/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test starts from language 1 and the DTMF defaults in the shared RadioData record. The
// dialog reads that record when it is built and writes to it both while loading and on OK, so the
// record must be reset before every test.
class DtmfDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseLanguage(1);
        InitDtmfDefaults();
    }
    // The hidden-load test switches to language 2, so the language goes back to 1 here and later
    // tests compare against language 1 texts.
    void TearDown() override { UseLanguage(1); }

    // The tests arrange and check values through this reference, the same record the dialog reads
    // in its constructor and writes on load corrections and on OK.
    DtmfRecord& d() { return RadioData.Signalling.Dtmf; }

    // Text and length are set separately so a test can store a length that disagrees with the
    // text, such as 30 for 24 characters, -4, or 2 for "ABCD".
    static void SetCode(DtmfCodeEntry& e, const char* stored, int length)
    {
        e.Text = stored;
        e.Length = qint16(length);
    }
};

// Shows the dialog and gives a box the focus as a user's click would.
void Focus(QWidget* w)
{
    // processEvents delivers the focus-in event now, so the dialog's focus handling, which sets
    // CurDTMFEditID, has run before the next step.
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

}  // namespace

// Building the dialog shows every field and writes out-of-range values back corrected. GroupCode
// 255 becomes 9, Separator 0 becomes 14, shown as "*", and SideTone 2 becomes 0. AniOn 0 still
// shows item 1756, because ANI cannot be off.
TEST_F(DtmfDialog, LoadShowsTheRecordAndWritesItsCorrections)
{
    d().AniOn = 0;
    d().GroupCode = 255;
    d().Separator = 0;
    d().PauseTime = 80;
    d().PreSendDelay = 0;
    d().ResetTime = 5;
    d().PostSendDelay = 7;
    d().SideTone = 2;
    d().SendTime = 5;
    d().DecodeResponse = 2;
    d().FirstDigitDelay = 250;
    // Stored E and F are shown as * and #, so "1E2F" appears as "1*2#". The lengths 30, -4 and 2
    // below show a length clipped to the 24-character text, a negative length giving an empty box,
    // and a length that shortens the shown text.
    SetCode(d().Codes[0], "1E2F", 4);
    SetCode(d().Codes[1], "123456789012345678901234", 30);
    SetCode(d().Codes[2], "12", -4);
    SetCode(d().Codes[15], "ABCD", 2);
    d().KillCode.Text = "99";
    d().KillCode.Length = 2;

    FrmDTMF dlg;
    EXPECT_EQ(dlg.Combo1[1]->currentText(), GetLangText(1756));
    EXPECT_EQ(dlg.Combo1[6]->currentIndex(), 0);
    EXPECT_EQ(d().GroupCode, 9);
    EXPECT_EQ(dlg.Combo1[5]->currentText(), QStringLiteral("*"));
    EXPECT_EQ(d().Separator, 14);
    EXPECT_EQ(dlg.Combo1[12]->currentIndex(), 0);
    // PauseTime 80 is past the list, so item 0 is shown but the record keeps 80 until OK; the next
    // test shows OK storing 0.
    EXPECT_EQ(d().PauseTime, 80);
    EXPECT_EQ(dlg.Combo1[9]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(d().PreSendDelay, 0);
    // ResetTime is shown in tenths, so 5 appears as "0.5". PostSendDelay 7 appears as "70", and
    // PreSendDelay 0, which is below its list, shows the first item "10" while the record stays 0.
    EXPECT_EQ(dlg.Combo1[10]->currentText(), QStringLiteral("0.5"));
    EXPECT_EQ(dlg.Combo1[11]->currentText(), QStringLiteral("70"));
    EXPECT_FALSE(dlg.Check1->isChecked());
    EXPECT_EQ(d().SideTone, 0);
    EXPECT_EQ(dlg.Combo1[2]->currentText(), QStringLiteral("500") + GetLangText(1780));
    EXPECT_EQ(dlg.Combo1[7]->currentText(), GetLangText(1653));
    EXPECT_EQ(dlg.Combo1[8]->currentText(), QStringLiteral("2500"));
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("1*2#"));
    EXPECT_EQ(dlg.Text2[1]->text(), QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(dlg.Text2[2]->text(), QString());
    EXPECT_EQ(dlg.Text2[15]->text(), QStringLiteral("AB"));
    EXPECT_EQ(dlg.Text2[18]->text(), QStringLiteral("99"));
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("000"));
    // The fourth combo is hidden after load, and no code box is current until one gets the focus.
    EXPECT_TRUE(dlg.Combo1[3]->isHidden());
    EXPECT_EQ(dlg.CurDTMFEditID, 0);
}

// Out-of-range values show item 0, and OK stores whatever item 0 maps to. PauseTime 80 becomes 0,
// ResetTime 251 becomes 0, and PreSendDelay 0 becomes 1. GroupCode is corrected to 9 on load, yet
// its item 0 stores 255. A code length of 30 is cut to 24.
TEST_F(DtmfDialog, ValuesBeyondTheListsShowTheFirstItemAndOkStoresIt)
{
    d().PauseTime = 80;
    d().ResetTime = 251;
    d().PreSendDelay = 0;
    d().GroupCode = 255;
    d().AniOn = 0;
    SetCode(d().Codes[1], "12", 30);
    FrmDTMF dlg;
    EXPECT_EQ(dlg.Combo1[10]->currentText(), QStringLiteral("0.0"));
    dlg.CommandOK_Click();
    // OK only arms OKTimer and the save runs on its tick, so the test waits for the dialog to be
    // accepted before reading the record.
    ASSERT_TRUE(WaitUntil([&] { return dlg.result() == QDialog::Accepted; }));
    EXPECT_EQ(d().PauseTime, 0);
    EXPECT_EQ(d().ResetTime, 0);
    EXPECT_EQ(d().PreSendDelay, 1);
    EXPECT_EQ(d().GroupCode, 255);
    EXPECT_EQ(d().AniOn, 1);
    EXPECT_EQ(d().Codes[1].Length, 24);
}

// Cancel does not undo the corrections written during load: GroupCode 255 stays 9, and PauseTime 3
// is outside the list and stays 0.
TEST_F(DtmfDialog, CancelKeepsTheLoadCorrections)
{
    d().GroupCode = 255;
    d().PauseTime = 3;
    FrmDTMF dlg;
    dlg.CommandCancel_Click();
    EXPECT_EQ(d().GroupCode, 9);
    EXPECT_EQ(d().PauseTime, 0);
}

// Each control is set to a known item and OK writes its value. Separator item 0 stores 10 (A),
// group item 6 stores 15 (#), and reset item 25 stores 25. Code boxes are stored with * and #
// turned back into E and F and padded with spaces to their field width: 24 bytes for M1 and PTT-ID
// end, 14 for the kill code. The own ID is stored as its length plus the text and a zero byte.
TEST_F(DtmfDialog, OkStoresEveryControl)
{
    FrmDTMF dlg;
    dlg.show();
    dlg.Combo1[2]->setCurrentIndex(3);
    dlg.Text3->setText(QStringLiteral("4567"));
    dlg.Combo1[5]->setCurrentIndex(0);
    dlg.Combo1[6]->setCurrentIndex(6);
    dlg.Combo1[7]->setCurrentIndex(1);
    dlg.Combo1[8]->setCurrentIndex(12);
    dlg.Combo1[9]->setCurrentIndex(4);
    dlg.Combo1[10]->setCurrentIndex(25);
    dlg.Combo1[11]->setCurrentIndex(249);
    dlg.Combo1[12]->setCurrentIndex(71);
    dlg.Check1->setChecked(true);
    dlg.Text2[0]->setText(QStringLiteral("1*2#"));
    dlg.Text2[16]->setText(QStringLiteral("ABC"));
    dlg.Text2[17]->setText(QStringLiteral("#"));
    dlg.Text2[18]->setText(QStringLiteral("11"));
    dlg.Text2[19]->setText(QStringLiteral("22"));
    dlg.CommandOK_Click();
    ASSERT_TRUE(WaitUntil([&] { return dlg.result() == QDialog::Accepted; }));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(d().SendTime, 3);
    EXPECT_EQ(d().OwnIdLength, 4);
    EXPECT_EQ(d().OwnId.raw(), QByteArray("4567\0", 5));
    EXPECT_EQ(d().Separator, 10);
    EXPECT_EQ(d().GroupCode, 15);
    EXPECT_EQ(d().DecodeResponse, 1);
    EXPECT_EQ(d().FirstDigitDelay, 12);
    EXPECT_EQ(d().PreSendDelay, 5);
    EXPECT_EQ(d().ResetTime, 25);
    EXPECT_EQ(d().PostSendDelay, 250);
    EXPECT_EQ(d().PauseTime, 75);
    EXPECT_EQ(d().SideTone, 1);
    EXPECT_EQ(d().Codes[0].Text.raw(), QByteArray("1E2F") + QByteArray(20, ' '));
    EXPECT_EQ(d().Codes[0].Length, 4);
    EXPECT_EQ(d().PttIdEnd.Text.raw(), QByteArray("F") + QByteArray(23, ' '));
    EXPECT_EQ(d().KillCode.Text.raw(), QByteArray("11") + QByteArray(12, ' '));
    EXPECT_EQ(d().StunCode.Length, 2);

    // In the data file the record starts at byte 14, packed.
    const QByteArray bytes = RecordToBytes(RadioData);
    // The record is read back from the serialized data file so the byte layout is checked as well
    // as the fields: 16-bit values are little-endian and each length follows its text.
    const QByteArray rec = bytes.mid(14, DtmfRecord::FileSize);
    EXPECT_EQ(rec.mid(0, 4), QByteArray("1E2F"));
    EXPECT_EQ(rec.mid(24, 2), QByteArray("\x04\x00", 2));
    EXPECT_EQ(rec.mid(416, 3), QByteArray("ABC"));
    EXPECT_EQ(rec.mid(500, 2), QByteArray("\x01\x00", 2));         // ANI on
    EXPECT_EQ(rec.mid(506, 7), QByteArray("\x04\x00" "4567\0", 7)); // own ID length and text
    EXPECT_EQ(rec.mid(513, 4), QByteArray("\x0a\x00\x0f\x00", 4));  // separator A, group #
    EXPECT_EQ(rec.mid(527, 4), QByteArray("\x4b\x00\x01\x00", 4));  // pause 75, side tone on
}

// A kill code equal to the stun code is refused only when both are non-empty. A refusal shows
// message 3001, moves the focus to the kill box, arms no save and leaves the record unchanged. The
// cases "123"/"1234" and empty/"123" pass.
TEST_F(DtmfDialog, EqualKillAndStunCodesAreRefused)
{
    struct Case { const char* kill; const char* stun; bool refused; };
    const Case cases[] = {
        {"123", "123", true}, {"", "", false}, {"", "123", false}, {"123", "1234", false},
    };
    for (const Case& c : cases) {
        // Accepted cases write the record, and Script keeps the message boxes shown so far, so
        // both are reset for each case.
        InitDtmfDefaults();
        Script().clear();
        FrmDTMF dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.Text2[18]->setText(QLatin1String(c.kill));
        dlg.Text2[19]->setText(QLatin1String(c.stun));
        // The focus starts on another box so that the refusal's move to the kill box can be
        // observed.
        Focus(dlg.Text2[3]);
        dlg.CommandOK_Click();
        if (c.refused) {
            ASSERT_EQ(Script().shown.size(), 1) << c.kill;
            EXPECT_EQ(Script().shown[0].text, GetLangText(3001));
            EXPECT_FALSE(dlg.OKTimer->isActive()) << "no save follows";
            EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == dlg.Text2[18]; }));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(d().KillCode.Length, 0);
        } else {
            EXPECT_TRUE(WaitUntil([&] { return !dlg.isVisible(); }));
            EXPECT_TRUE(Script().shown.isEmpty()) << c.kill << "/" << c.stun;
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(TrimFixedString(d().StunCode.Text), QLatin1String(c.stun));
        }
    }
}

TEST_F(DtmfDialog, CancelWhileTheSaveIsPendingWritesNothing)
{
    FrmDTMF dlg;
    dlg.show();
    dlg.Text2[4]->setText(QStringLiteral("777"));
    dlg.CommandOK_Click();
    // The save waits for the timer, which leaves room for Cancel to arrive in between.
    ASSERT_TRUE(dlg.OKTimer->isActive());
    // Cancel comes before the save's tick: no events run in between, so even
    // a machine that stalls cannot let the save happen first.
    dlg.CommandCancel_Click();
    EXPECT_FALSE(dlg.OKTimer->isActive()) << "the pending save is dropped";
    EXPECT_FALSE(dlg.isVisible());
    // Length 0 shows that the "777" typed into box 4 never reached the record.
    EXPECT_EQ(d().Codes[4].Length, 0);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// Choosing item 0 of the ANI combo is undone at once, which puts item 1 back.
TEST_F(DtmfDialog, AniCannotBeSwitchedOff)
{
    FrmDTMF dlg;
    dlg.Combo1[1]->setCurrentIndex(0);
    EXPECT_EQ(dlg.Combo1[1]->currentIndex(), 1);
}

// With own ID 456 and separator A, changing the separator to B rewrites the codes that have three
// characters before the separator, or none, and then exactly the own ID. "12A456", "123A4567" and
// the kill box are left alone.
TEST_F(DtmfDialog, SeparatorAndOwnIdChangesRewriteAniCodes)
{
    d().Separator = 10;  // A
    d().OwnId = "456";
    FrmDTMF dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.Text2[0]->setText(QStringLiteral("123A456"));
    dlg.Text2[1]->setText(QStringLiteral("A456"));
    dlg.Text2[2]->setText(QStringLiteral("12A456"));
    dlg.Text2[3]->setText(QStringLiteral("123A4567"));
    dlg.Text2[18]->setText(QStringLiteral("123A456"));
    dlg.Combo1[5]->setCurrentIndex(1);  // B
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("123B456"));
    EXPECT_EQ(dlg.Text2[1]->text(), QStringLiteral("B456"));
    EXPECT_EQ(dlg.Text2[2]->text(), QStringLiteral("12A456"));
    EXPECT_EQ(dlg.Text2[3]->text(), QStringLiteral("123A4567"));
    EXPECT_EQ(dlg.Text2[18]->text(), QStringLiteral("123A456"));

    // The own ID box set to 7 and left.
    Focus(dlg.Text3);
    dlg.Text3->setText(QStringLiteral("7"));
    Focus(dlg.Combo1[7]);
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("700"));
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("123B700"));
    EXPECT_EQ(dlg.Text2[1]->text(), QStringLiteral("B700"));
}

// The focus-out event is sent by hand so each reason can be tried on its own. Only Tab, mouse and
// other reasons count as leaving the box, while a window change or a popup keeps "7".
TEST_F(DtmfDialog, OwnIdIsCompletedOnlyWhenTheFocusMovesToAnotherControl)
{
    struct Case { Qt::FocusReason reason; const char* shown; };
    const Case cases[] = {
        {Qt::TabFocusReason, "700"},
        {Qt::MouseFocusReason, "700"},
        {Qt::OtherFocusReason, "700"},
        {Qt::ActiveWindowFocusReason, "7"},  // a message box or another program
        {Qt::PopupFocusReason, "7"},         // a menu
    };
    for (const Case& c : cases) {
        FrmDTMF dlg;
        dlg.Text3->setText(QStringLiteral("7"));
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(dlg.Text3, &out);
        EXPECT_EQ(dlg.Text3->text(), QLatin1String(c.shown)) << c.reason;
    }
}

// Code boxes take digits, A to D (upper-cased), * and #; "e", "E", "F" and space are dropped. The
// own ID box takes up to five digits. The kill box is limited to 14 characters and the PTT-ID box
// to 24.
TEST_F(DtmfDialog, CodeBoxKeyFilter)
{
    FrmDTMF dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QLineEdit* box = dlg.Text2[5];
    Focus(box);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("1a*eEF #d9"));
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9"));
    QApplication::clipboard()->setText(QStringLiteral("12e"));
    // A pasted text with any disallowed character is dropped whole rather than filtered, whether
    // it comes by Ctrl+V or paste(). "*7" is all allowed and is appended.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9"));
    QApplication::clipboard()->setText(QStringLiteral("*7"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("1A*#D9*7"));
    // Return moves the focus to the next code box and neither accepts nor closes the dialog.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.Text2[6]);
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_TRUE(dlg.isVisible());

    Focus(dlg.Text3);
    dlg.Text3->clear();
    QTest::keyClicks(dlg.Text3, QStringLiteral("12a3456"));
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("12345"));
    EXPECT_EQ(dlg.Text2[18]->maxLength(), 14);
    EXPECT_EQ(dlg.Text2[17]->maxLength(), 24);
}

// The builder opens with called number "000" and type ANI, then writes into the box that last had
// the focus. It combines the called number padded with zeros to three digits, the separator of
// combo item i (A, B, C, D, *, # for 0 to 5), and the own ID. For example "42" with item 2 and 789
// gives "420C789".
TEST_F(DtmfDialog, SpecialCallComposesIntoTheLastCodeBox)
{
    struct Case { int box; const char* called; int sep; const char* own; const char* expected; };
    const Case cases[] = {
        {0, "", 0, "456", "000A456"},
        {16, "5", 5, "12345", "500#12345"},
        {7, "42", 2, "789", "420C789"},
    };
    for (const Case& c : cases) {
        FrmDTMF dlg;
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        dlg.Combo1[5]->setCurrentIndex(c.sep);
        dlg.Text3->setText(QLatin1String(c.own));
        Focus(dlg.Text2[size_t(c.box)]);
        EXPECT_EQ(dlg.CurDTMFEditID, c.box);
        FrmDTMFSpecial special(&dlg);
        EXPECT_EQ(special.Text1->text(), QStringLiteral("000"));
        EXPECT_EQ(special.Combo1_0->currentText(), QStringLiteral("ANI"));
        special.Text1->setText(QLatin1String(c.called));
        special.CommandOK_Click();
        EXPECT_EQ(dlg.Text2[size_t(c.box)]->text(), QLatin1String(c.expected));
    }

    // Cancelling the builder leaves the box's "9" unchanged.
    FrmDTMF dlg;
    dlg.Text2[0]->setText(QStringLiteral("9"));
    FrmDTMFSpecial cancelled(&dlg);
    cancelled.CommandCancel->click();
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("9"));
}

TEST_F(DtmfDialog, SpecialCallOpensOnlyForCodeAndPttIdBoxes)
{
    FrmDTMF dlg;
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // Closes whatever builder opens, so a wrong one fails instead of blocking.
    int opened = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<FrmDTMFSpecial*>(QApplication::activeModalWidget())) {
            ++opened;
            w->reject();
        }
    });
    closer.start();
    struct Case { int box; bool opens; };
    // Boxes 0, 15, 16 and 17 open the builder; the kill and stun boxes 18 and 19 do not.
    const Case cases[] = {{0, true}, {15, true}, {16, true}, {17, true}, {18, false}, {19, false}};
    for (const Case& c : cases) {
        opened = 0;
        QApplication::setActiveWindow(&dlg);  // back from the builder
        Focus(dlg.Text2[size_t(c.box)]);
        ASSERT_EQ(dlg.CurDTMFEditID, c.box);
        dlg.CommandSpecial_Click();
        EXPECT_EQ(opened, c.opens ? 1 : 0) << c.box;
    }
}

// A dialog that is built but never shown already fills every caption and text, corrects the record
// and shows no message, in both languages. Stored "1E" with length 2 appears as "1*".
TEST_F(DtmfDialog, HiddenLoadGivesTheCaptionsAndTextsTheReportPrints)
{
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        InitDtmfDefaults();
        d().GroupCode = 255;
        SetCode(d().Codes[3], "1E", 2);
        FrmDTMF dlg;  // never shown
        const FormView view(&dlg);
        EXPECT_EQ(view.caption(), QStringLiteral("DTMF"));
        EXPECT_EQ(view.text(QStringLiteral("Label3_4")), GetLangText(3002));
        EXPECT_EQ(view.text(QStringLiteral("Label3_12")), GetLangText(1611));
        EXPECT_EQ(view.text(QStringLiteral("Check1")), GetLangText(1612));
        EXPECT_EQ(view.text(QStringLiteral("Label1_0")), QStringLiteral("M1"));
        EXPECT_EQ(view.text(QStringLiteral("Label1_18")),
                  OptionText(60069));
        EXPECT_FALSE(view.text(QStringLiteral("Label1_18")).isEmpty());
        EXPECT_EQ(view.text(QStringLiteral("Combo1_1")), GetLangText(1756));
        EXPECT_EQ(view.text(QStringLiteral("Combo1_6")), GetLangText(1755));
        EXPECT_EQ(view.text(QStringLiteral("Combo1_2")), QStringLiteral("50") + GetLangText(1780));
        EXPECT_EQ(view.text(QStringLiteral("Text2_3")), QStringLiteral("1*"));
        EXPECT_EQ(view.text(QStringLiteral("Text3")), QStringLiteral("000"));
        EXPECT_EQ(view.value(QStringLiteral("Check1")), 0);
        EXPECT_EQ(d().GroupCode, 9);  // the hidden load corrects like a shown one
        EXPECT_TRUE(Script().shown.isEmpty());
    }
    // This confirms text 1612 is non-empty, so the Check1 comparison above is not matching two
    // empty strings.
    EXPECT_NE(GetLangText(1612), QString());
}
