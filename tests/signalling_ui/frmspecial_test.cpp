// The special-call builder, opened from the 5-tone dialog's buttons.
#include "fivetonefixture.h"

#include "data/recordio.h"
#include "signalling/frmspecial.h"

#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Clicks `button` and runs `drive` on the builder it opens modally (closing
// it afterwards when `drive` left it open). Fails when no builder opens.
void ClickAndDriveBuilder(QPushButton* button, const std::function<void(FrmSpecial*)>& drive)
{
    // The flag stays false unless the timer found the builder, so a button that opens nothing
    // fails below.
    bool opened = false;
    QTimer once;  // goes with this call, so it never fires in a later test
    once.setSingleShot(true);
    // The 0 ms timer first fires from inside the event loop the modal builder runs during
    // button->click(), so drive sees the builder while it is open.
    QObject::connect(&once, &QTimer::timeout, [&] {
        auto* builder = qobject_cast<FrmSpecial*>(QApplication::activeModalWidget());
        // ASSERT_NE returns from this lambda only. opened stays false, and the check after the
        // click reports the failure.
        ASSERT_NE(builder, nullptr);
        opened = true;
        drive(builder);
        // If drive leaves the builder open, click() would never return, so it is cancelled here.
        if (builder->isVisible())
            builder->CommandCancel_Click();
    });
    once.start(0);
    button->click();
    EXPECT_TRUE(opened) << button->objectName().toStdString() << " opened no builder";
}

}  // namespace

TEST_F(FiveToneTest, SpecialCallsIntoTheCallList)
{
    data().OwnId = "13579";
    setEntry(4, "12");
    data().Entries[4].Standard = 6;
    show();
    struct Case { int type; const char* id; const char* message; const char* code; int length; QString col1; QString col2; };
    // A data call is E1, the repeat-coded id, E, then each message character as two hex digits. AB
    // gives 4142, so E123456E4142 has 12 characters, and 16 letters give 8 + 32 = 40.
    const Case cases[] = {
        {0, "23456", "AB", "E123456E4142", 12, OptionText(60073),
         QStringLiteral("23456 ") + OptionText(60084) + QStringLiteral("AB")},
        {0, "23456", "", "E123456E", 8, OptionText(60073), QStringLiteral("23456 ") + OptionText(60084)},
        // Repeats are coded in the id, never in the message digits.
        {0, "11223", "DD", "E1E12E3E4444", 12, OptionText(60073),
         QStringLiteral("11223 ") + OptionText(60084) + QStringLiteral("DD")},
        {0, "23456", "ABCDEFGHIJKLMNOP", "E123456E4142434445464748494A4B4C4D4E4F50", 40, OptionText(60073),
         QStringLiteral("23456 ") + OptionText(60084) + QStringLiteral("ABCDEFGHIJKLMNOP")},
        {1, "23456", "", "23456DSelfID", 12, QStringLiteral("ANI"), QStringLiteral("23456D")},
        {2, "23456", "", "E6SelfID", 8, QStringLiteral("PTTID"), QString()},
    };
    // Each case rewrites entry 4 with the builder. The standard stays 6 and the entry stays
    // non-empty.
    for (const Case& c : cases) {
        // The current row is row 8, which is entry 7. The builder must offer that entry, and
        // choosing entry 4 instead must leave row 8 untouched.
        dialog->MSHFlexGrid1->SetCurrentCell(8, 3);
        ClickAndDriveBuilder(dialog->Command1, [&](FrmSpecial* b) {
            // The builder's entry list shows grid row 8 as 7, because rows count from 1 and
            // entries from 0.
            EXPECT_EQ(b->Combo1[0]->currentText(), QStringLiteral("7"));
            EXPECT_TRUE(b->Frame2->isVisible());
            b->Combo1[0]->setCurrentIndex(4);  // another entry than the current row's
            b->Combo1[1]->setCurrentIndex(c.type);
            b->Text1[0]->setText(QLatin1String(c.id));
            b->Text1[1]->setText(QLatin1String(c.id));
            b->Text2->setText(QLatin1String(c.message));
            b->CommandOK_Click();
        });
        const FiveToneEntry& e = work().Entries[4];
        EXPECT_EQ(e.Code.text().trimmed(), QLatin1String(c.code)) << c.type;
        EXPECT_EQ(e.CodeLength, c.length) << c.type;
        EXPECT_EQ(e.EmptyFlag, 0);
        EXPECT_EQ(e.Standard, 6);
        EXPECT_EQ(cell(5, 1), c.col1) << c.type;
        EXPECT_EQ(cell(5, 2), c.col2) << c.type;
        EXPECT_EQ(cell(8, 1), QString());
    }
    // The ANI case stored separator D, which is hexadecimal 13.
    EXPECT_EQ(work().AniSeparator, 13);
    // The own ID replaces the placeholder at OK.
    dialog->CommandOK_Click();
    // OK replaces SelfID in E6SelfID with 13579. No repeat arises, since 1 does not follow 6.
    EXPECT_EQ(data().Entries[4].Code.text().trimmed(), QStringLiteral("E613579"));
}

TEST_F(FiveToneTest, SpecialCallsIntoThePttIdBoxes)
{
    data().OwnId = "67890";
    setEntry(0, "12");
    show();
    struct Case { int button; int type; const char* id; const char* box; };
    const Case cases[] = {
        {1, 0, "23456", "E123456E4142"},
        {2, 1, "23456", "23456D67890"},
        {1, 2, "23456", "E6E7890"},     // the 6 of "E6" and the own ID's 6
        {2, 0, "12345", "E1E2345E4142"},
    };
    // Command2 writes PTT-ID begin (Text4[0]) and Command3 writes PTT-ID end (Text4[1]). The
    // builder's entry list is hidden, and its label shows the box's frame caption.
    for (const Case& c : cases) {
        ClickAndDriveBuilder(c.button == 1 ? dialog->Command2 : dialog->Command3, [&](FrmSpecial* b) {
            EXPECT_TRUE(b->Combo1[0]->isHidden());
            EXPECT_EQ(b->Label1[0]->text(), OptionText(c.button == 1 ? 60302 : 60303));
            b->Combo1[1]->setCurrentIndex(c.type);
            b->Text1[0]->setText(QLatin1String(c.id));
            b->Text1[1]->setText(QLatin1String(c.id));
            b->Text2->setText(QStringLiteral("AB"));
            b->CommandOK_Click();
        });
        // Into a box, ANI and PTT-ID codes get the own ID itself instead of the SelfID
        // placeholder: 23456D67890.
        EXPECT_EQ(dialog->Text4[size_t(c.button - 1)]->text(), QLatin1String(c.box)) << c.type;
    }
    // The call list is left alone when the builder targets a box.
    EXPECT_EQ(work().Entries[0].Code.text().trimmed(), QStringLiteral("12"));
    EXPECT_EQ(cell(1, 1), QString());
}

TEST_F(FiveToneTest, SpecialCallSeparatorIdChecksAndCancel)
{
    data().OwnId = "12345";
    data().AniSeparator = 13;
    show();
    // The separator is shown again at every change of call type; OK stores
    // the list's selection whatever the type.
    ClickAndDriveBuilder(dialog->Command2, [](FrmSpecial* b) {
        // The stored separator 13 is shown as D.
        EXPECT_EQ(b->Combo3->currentText(), QStringLiteral("D"));
        b->Combo1[1]->setCurrentIndex(1);
        EXPECT_TRUE(b->Frame4->isVisible());
        EXPECT_EQ(b->Frame4->title(), QStringLiteral("ANI"));
        b->Combo3->setCurrentIndex(5);
        b->Combo1[1]->setCurrentIndex(0);
        b->Combo1[1]->setCurrentIndex(1);
        // Changing the call type shows the stored separator again, discarding the earlier choice
        // of 5.
        EXPECT_EQ(b->Combo3->currentText(), QStringLiteral("D"));
        b->Combo3->setCurrentIndex(5);
        b->Combo1[1]->setCurrentIndex(2);
        EXPECT_FALSE(b->Frame2->isVisible() || b->Frame4->isVisible());
        b->Combo1[1]->setCurrentIndex(0);
        b->CommandOK_Click();
    });
    // The last type change showed D again, so OK stores 13.
    EXPECT_EQ(work().AniSeparator, 13);
    ClickAndDriveBuilder(dialog->Command2, [](FrmSpecial* b) {
        b->Combo1[1]->setCurrentIndex(1);
        b->Combo3->setCurrentIndex(5);
        b->CommandOK_Click();
    });
    EXPECT_EQ(work().AniSeparator, 5);
    // The separator 5 is stored as 5, and the box reads id 12345, separator 5, own ID 12345.
    EXPECT_EQ(dialog->Text4[0]->text(), QStringLiteral("12345512345"));

    // An id of fewer than five characters: MSG 900C, nothing written.
    Script().clear();
    ClickAndDriveBuilder(dialog->Command1, [](FrmSpecial* b) {
        b->Text1[0]->setFocus();
        // The backspaces clear the box. Of ab9z only a (upper-cased) and 9 are kept.
        QTest::keyClicks(b->Text1[0], QStringLiteral("\b\b\b\b\bab9z"));
        EXPECT_EQ(b->Text1[0]->text(), QStringLiteral("A9"));
        QTest::keyClicks(b->Text2, QStringLiteral("hi 5!"));
        b->CommandOK_Click();
        EXPECT_TRUE(b->isVisible());
        // Space and ! are dropped and letters upper-cased: hi 5! becomes HI5.
        EXPECT_EQ(b->Text2->text(), QStringLiteral("HI5"));
        b->CommandCancel_Click();
    });
    EXPECT_EQ(Script().texts(), QStringList{MsgText(QStringLiteral("900C"))});
    // The refused OK wrote nothing, so entry 0 is still empty.
    EXPECT_EQ(work().Entries[0].EmptyFlag, 1);

    // Cancel leaves the separator, the grid and the work copy.
    const QByteArray before = RecordToBytes(SignallingWorkCopy);
    ClickAndDriveBuilder(dialog->Command1, [](FrmSpecial* b) {
        b->Combo3->setCurrentIndex(1);
        b->CommandCANCEL->click();
    });
    EXPECT_EQ(RecordToBytes(SignallingWorkCopy), before);
}

TEST_F(FiveToneTest, SpecialCallClosesAnOpenCodeEditorFirst)
{
    data().OwnId = "12345";
    show();
    // Row 3, entry 2, gets 88 typed into its open editor.
    clickCell(3, 2);
    QTest::keyClicks(dialog->Text3, QStringLiteral("88"));
    ClickAndDriveBuilder(dialog->Command1, [](FrmSpecial* b) {
        // Pressing the builder's button first closes the editor and saves the row. The builder
        // then offers row 3's entry, 2.
        EXPECT_EQ(b->Combo1[0]->currentText(), QStringLiteral("2"));
    });
    EXPECT_FALSE(dialog->Text3->isVisible());
    EXPECT_EQ(dialog->CurTone5Row, 0);
    // The saved 88 is repeat-coded to 8E.
    EXPECT_EQ(work().Entries[2].Code.text().trimmed(), QStringLiteral("8E"));
}

TEST_F(FiveToneTest, AniPlaceholderKeepsItsSeparatorWithAnIncompleteOwnId)
{
    show();
    // With only three digits in the own ID, the ANI placeholder is not replaced.
    dialog->Text2->setText(QStringLiteral("123"));
    ClickAndDriveBuilder(dialog->Command1, [](FrmSpecial* b) {
        b->Combo1[1]->setCurrentIndex(1);
        b->Text1[1]->setText(QStringLiteral("12345"));
        b->Combo3->setCurrentIndex(5);
        b->CommandOK_Click();
    });
    EXPECT_EQ(work().Entries[0].Code.text().trimmed(), QStringLiteral("123455SelfID"));
    dialog->Text2->setText(QStringLiteral("12345"));
    dialog->CommandOK_Click();
    // Once the own ID has five digits, OK replaces SelfID, giving 12345 5 12345.
    EXPECT_EQ(data().Entries[0].Code.text().trimmed(), QStringLiteral("12345512345"));
}

TEST_F(FiveToneTest, SpecialCallBoxesFilterPastesAndStoredSeparatorsOutOfRange)
{
    data().OwnId = "12345";
    // 20 is beyond the separator list, so D is shown. Since nothing is saved, the stored value
    // stays 20.
    data().AniSeparator = 20;
    show();
    ClickAndDriveBuilder(dialog->Command1, [](FrmSpecial* b) {
        EXPECT_EQ(b->Combo3->currentText(), QStringLiteral("D"));
        for (QLineEdit* box : {b->Text1[0], b->Text2}) {
            box->clear();
            QInputMethodEvent im;
            im.setCommitString(QStringLiteral("a1-b2"));
            // The commit holds a character the box refuses, and the box stays empty instead of
            // keeping a1 or 12. The whole commit is dropped.
            QApplication::sendEvent(box, &im);
        }
        EXPECT_EQ(b->Text1[0]->text(), QString());  // "-" and "b" are no id characters
        EXPECT_EQ(b->Text2->text(), QString());     // nor "-" a message character
        QInputMethodEvent im;
        im.setCommitString(QStringLiteral("a1b2c3d4e5f6g7h8i9"));
        QApplication::sendEvent(b->Text2, &im);
        // Eighteen characters committed leave at most 16 in the message box.
        EXPECT_LE(b->Text2->text().size(), 16);
        b->Text1[0]->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("99999"));
        QTest::keyClick(b->Text1[0], Qt::Key_V, Qt::ControlModifier);
        // A Ctrl+V paste of 99999 leaves the id box empty.
        EXPECT_EQ(b->Text1[0]->text(), QString());
    });
    // The helper closed the builder with Cancel, so the out-of-range separator was not written.
    EXPECT_EQ(work().AniSeparator, 20);  // Cancel wrote nothing
}
