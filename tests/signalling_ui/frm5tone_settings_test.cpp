// The 5-tone settings: OK and Cancel, the own ID, the standard selectors
// and the info codes, through the real controls.
#include "fivetonefixture.h"

#include "data/recordio.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Selects the item whose text matches. ASSERT_GE fails and returns from this helper only, so the
// calling test carries on with the combo unchanged.
void Choose(QComboBox* combo, const QString& text)
{
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
}

}  // namespace

// Every control on the dialog is changed, then OK is pressed. The stored record is compared byte
// for byte, both directly and after a round trip through a whole data file.
TEST_F(FiveToneTest, OkStoresEveryControlInTheDataFileBytes)
{
    // The PTT-ID begin flag and name have no control on the dialog, and OK must keep them.
    data().PttIdBegin.EmptyFlag = 1;
    data().PttIdBegin.Name = "ptt";
    show();
    dialog->Text2->setText(QStringLiteral("13579"));
    Choose(dialog->Combo1[1], QStringLiteral("CCIR1"));
    // Choosing CCIR1 resets the tone length to that standard's default of 100, before 40 is
    // chosen.
    EXPECT_EQ(dialog->Combo1[3]->currentText(), QStringLiteral("100"));
    Choose(dialog->Combo1[3], QStringLiteral("40"));
    dialog->Combo1[2]->setCurrentIndex(2);
    Choose(dialog->Combo1[4], QStringLiteral("50"));
    Choose(dialog->Combo1[5], QStringLiteral("2.5"));
    Choose(dialog->Combo1[6], QStringLiteral("2550"));
    Choose(dialog->Combo1[7], QStringLiteral("5"));
    Choose(dialog->Combo1[8], QStringLiteral("100"));
    // Choosing F in Combo1[10] enables Combo1[9], so the choice of 30 that follows takes effect.
    Choose(dialog->Combo1[10], QStringLiteral("F"));
    EXPECT_TRUE(dialog->Combo1[9]->isEnabled());
    Choose(dialog->Combo1[9], QStringLiteral("30"));
    dialog->Check1->setChecked(true);
    typeInto(dialog->Text4[0], QStringLiteral("1123"));
    // Moving the focus away repeat-codes the box: the second 1 of 1123 follows a 1, so it becomes
    // E, giving 1E23.
    dialog->Combo1[1]->setFocus();
    EXPECT_EQ(dialog->Text4[0]->text(), QStringLiteral("1E23"));
    // Choosing PCCIR for PTT-ID end sets only that box's length, to 100. The begin box keeps 70.
    Choose(dialog->Combo4[1], QStringLiteral("PCCIR"));
    EXPECT_EQ(dialog->Combo5[1]->currentText(), QStringLiteral("100"));
    EXPECT_EQ(dialog->Combo5[0]->currentText(), QStringLiteral("70"));
    dialog->CommandOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(Script().shown.isEmpty());

    // RecordToBytes gives the record's layout in the data file; 5607 is the size expected for it.
    const QByteArray b = RecordToBytes(data());
    ASSERT_EQ(b.size(), 5607);
    EXPECT_EQ(b.mid(0, 25).toHex(' '),
              QByteArray("00 02 06 05 04 31 33 35 37 39 20 19 05 ff 05 0a 00 03 00 0f 00 01 00 0d 00"));
    // PTT-ID begin: flag and name kept, standard 0, code 1E23 of 4, 70 ms.
    EXPECT_EQ(b.mid(201, 10).toHex(' '), QByteArray("01 00 00 00 04 07 31 45 32 33"));
    // The name kept from before OK starts 46 bytes into the PTT-ID begin block, padded with spaces
    // to 7 bytes.
    EXPECT_EQ(b.mid(201 + 46, 7), QByteArray("ptt    "));
    // PTT-ID end: PCCIR (8), no code, 100 ms.
    EXPECT_EQ(b.mid(254 + 3, 3).toHex(' '), QByteArray("08 00 0a"));
    // And through a whole data file.
    RadioDataRecord back;
    ChannelTableArray channels;
    // The whole file is built from RadioData and ChannelTable and parsed back. The five-tone part
    // must match the bytes taken above.
    ASSERT_TRUE(ParseDataFileBytes(DataFileBytes(RadioData, ChannelTable), back, channels));
    EXPECT_EQ(RecordToBytes(back.Signalling.FiveTone), b);
}

TEST_F(FiveToneTest, CancelAfterEditingLeavesTheDataAsTheyWere)
{
    data().OwnId = "12345";
    setEntry(3, "77");
    // The whole signalling record is snapshotted, not just the five-tone part, so any write
    // anywhere would show up.
    const QByteArray before = RecordToBytes(RadioData.Signalling);
    show();
    Choose(dialog->Combo1[1], QStringLiteral("EEA"));
    dialog->Text2->setText(QStringLiteral("54321"));
    // Leaving the own-ID box saves into the work copy (see the own-ID test). Cancel must still
    // discard that save.
    dialog->Text2_LostFocus();
    clickCell(4, 2);
    dialog->Text3->clear();
    clickCell(1, 2);
    dialog->Combo6->setCurrentIndex(3);
    dialog->Combo7[0]->setCurrentIndex(3);
    dialog->CommandCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(RecordToBytes(RadioData.Signalling), before);
}

TEST_F(FiveToneTest, OwnIdNeedsFiveDigits)
{
    show();
    dialog->Text2->setFocus();
    // Only digits are kept: a and the dot are dropped, leaving 1234.
    QTest::keyClicks(dialog->Text2, QStringLiteral("12a3.4"));
    EXPECT_EQ(dialog->Text2->text(), QStringLiteral("1234"));
    // Tab with four digits shows MSG 900C, and the focus stays in the box.
    QTest::keyClick(dialog->Text2, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(Script().texts(), QStringList{MsgText(QStringLiteral("900C"))});
    EXPECT_TRUE(dialog->Text2->hasFocus());
    // Enter moves on like Tab and never presses OK.
    Script().clear();
    enter(dialog->Text2);
    QApplication::processEvents();
    EXPECT_EQ(Script().texts().size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    // OK refuses too, and saves nothing.
    Script().clear();
    const QByteArray before = RecordToBytes(RadioData.Signalling);
    dialog->CommandOK_Click();
    EXPECT_EQ(Script().texts(), QStringList{MsgText(QStringLiteral("900C"))});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(RecordToBytes(RadioData.Signalling), before);
    // Leaving for Cancel asks nothing.
    Script().clear();
    // Focus can move from the incomplete ID to Cancel without a message, so the dialog can still
    // be cancelled.
    dialog->Text2->setFocus();
    dialog->CommandCancel->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(Script().texts().isEmpty());
}

TEST_F(FiveToneTest, LeavingTheOwnIdSavesAndShowsTheRecordAgain)
{
    data().OwnId = "12345";
    // Entry 0 is an ANI placeholder with separator D, entry 1 a PTT-ID placeholder, and entry 2 an
    // ANI code ending in the current own ID.
    setEntry(0, "23456DSelfID");
    setEntry(1, "E6SelfID");
    setEntry(2, "67890A12345");  // an ANI code with the own ID
    show();
    dialog->Combo6->setCurrentIndex(2);
    dialog->Text5->setText(QStringLiteral("AB"));
    // Row 4's code editor is opened and 99 is typed into it. Leaving the own ID must close the
    // editor and save 99, which is repeat-coded to 9E.
    clickCell(4, 2);
    QTest::keyClicks(dialog->Text3, QStringLiteral("99"));
    dialog->Text2->setFocus();
    dialog->Text2->setText(QStringLiteral("54321"));
    dialog->Combo1[1]->setFocus();
    EXPECT_TRUE(Script().shown.isEmpty());
    EXPECT_FALSE(dialog->Text3->isVisible());
    EXPECT_EQ(dialog->CurTone5Row, 0);
    EXPECT_EQ(work().Entries[3].Code.text().trimmed(), QStringLiteral("9E"));
    // Each SelfID placeholder is replaced by the new own ID, 54321.
    EXPECT_EQ(work().Entries[0].Code.text().trimmed(), QStringLiteral("23456D54321"));
    EXPECT_EQ(work().Entries[1].Code.text().trimmed(), QStringLiteral("E654321"));
    // The old own ID after an ANI separator is replaced by the new one.
    EXPECT_EQ(work().Entries[2].Code.text().trimmed(), QStringLiteral("67890A54321"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("ANI"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("67890A"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("ANI"));
    // The info code shown until then was saved; info code 1 is shown.
    EXPECT_EQ(dialog->Combo6->currentText(), QStringLiteral("1"));
    // Info code 3 (Combo6 index 2) got AB before the record was shown again.
    EXPECT_EQ(work().InfoCodes[2].Code.text().left(2), QStringLiteral("AB"));
    dialog->CommandOK_Click();
    EXPECT_EQ(data().Entries[1].Code.text().trimmed(), QStringLiteral("E654321"));
    // Code length is counted after replacement: E6 plus five digits is 7.
    EXPECT_EQ(data().Entries[1].CodeLength, 7);
    EXPECT_EQ(data().OwnIdLength, 5);
}

TEST_F(FiveToneTest, StandardSelectorsShowTheirTablesAndDefaultLengths)
{
    show();
    struct Case { const char* standard; const char* length; };
    // Each standard brings its default tone length and puts its own name on the first line of the
    // info text.
    for (const Case& c : {Case{"CCIR1", "100"}, Case{"CCIR2", "70"}, Case{"EEA", "40"}, Case{"MODAT", "40"}}) {
        Choose(dialog->Combo1[1], QLatin1String(c.standard));
        EXPECT_EQ(dialog->Combo1[3]->currentText(), QLatin1String(c.length)) << c.standard;
        EXPECT_TRUE(dialog->InfoText().startsWith(QLatin1String(c.standard) + QStringLiteral("\r\n")));
    }
    const QStringList lines = dialog->InfoText().split(QStringLiteral("\r\n"));
    // After MODAT the info text has 22 lines, separated by CRLF.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[1], OptionText(60085) + QStringLiteral("(Hz)"));
    EXPECT_EQ(lines[13], QStringLiteral("B "));
    EXPECT_EQ(lines[18], OptionText(60086) + QStringLiteral("(ms) 40"));
    EXPECT_EQ(lines[19], OptionText(60087) + QStringLiteral(" A"));
    // Text1 shows the same info text with its CRLF line ends replaced by LF.
    EXPECT_EQ(dialog->Text1->toPlainText(), dialog->InfoText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    Choose(dialog->Combo4[1], QStringLiteral("PCCIR"));
    EXPECT_EQ(dialog->Combo5[1]->currentText(), QStringLiteral("100"));
    EXPECT_EQ(dialog->Combo5[0]->currentText(), QStringLiteral("70"));
    EXPECT_TRUE(dialog->InfoText().startsWith(QStringLiteral("PCCIR\r\n")));

    dialog->Combo1[10]->setCurrentIndex(0);
    // Index 0 in Combo1[10] disables Combo1[9]; choosing B enables it again.
    EXPECT_FALSE(dialog->Combo1[9]->isEnabled());
    Choose(dialog->Combo1[10], QStringLiteral("B"));
    EXPECT_TRUE(dialog->Combo1[9]->isEnabled());
}

TEST_F(FiveToneTest, DecodeFunctionsRuleTheResponseAndNameBoxes)
{
    show();
    QComboBox* function = dialog->Combo7[0];
    QComboBox* response = dialog->Combo7[1];
    // Response index 2 is chosen first, so each case shows whether a decode function keeps it,
    // clears it or forces it.
    response->setCurrentIndex(2);
    struct Case { int function; int items; int selected; bool responseEnabled; bool nameEnabled; };
    // Function 1 cuts the response list to 2 items, so index 2 falls back to 0. Functions 3 to 5
    // disable the list and set index 2; functions 2 and 6 disable it and set index 0.
    const Case cases[] = {
        {1, 2, 0, true, true},
        {0, 3, 0, true, false},   // three items again, the selection kept
        {3, 3, 2, false, true}, {4, 3, 2, false, true}, {5, 3, 2, false, true},
        {2, 3, 0, false, true}, {6, 3, 0, false, false},
    };
    for (const Case& c : cases) {
        function->setCurrentIndex(c.function);
        EXPECT_EQ(response->count(), c.items) << c.function;
        EXPECT_EQ(response->currentIndex(), c.selected) << c.function;
        EXPECT_EQ(response->isEnabled(), c.responseEnabled) << c.function;
        EXPECT_EQ(dialog->Text7->isEnabled(), c.nameEnabled) << c.function;
    }
    function->setCurrentIndex(1);
    dialog->Text7->setText(QStringLiteral("Gone"));
    // Switching from function 1 to function 6 disables the name box and empties it.
    function->setCurrentIndex(6);
    EXPECT_EQ(dialog->Text7->text(), QString());

    // Codes are hexadecimal, upper case; switching info codes keeps each.
    function->setCurrentIndex(4);
    // Only hexadecimal characters are kept, in upper case: g is dropped, and ab1g2 becomes AB12.
    typeInto(dialog->Text5, QStringLiteral("ab1g2"));
    EXPECT_EQ(dialog->Text5->text(), QStringLiteral("AB12"));
    typeInto(dialog->Text7, QStringLiteral("Stun"));
    // Info code 5 (index 4) has its own empty code. The frame title follows the index plus one.
    dialog->Combo6->setCurrentIndex(4);
    EXPECT_EQ(dialog->Frame3->title(), GetLangText(3005) + QStringLiteral("5"));
    EXPECT_EQ(dialog->Text5->text(), QString());
    // Returning to info code 1 restores its function, response, code and name as they were typed.
    dialog->Combo6->setCurrentIndex(0);
    EXPECT_EQ(function->currentIndex(), 4);
    EXPECT_EQ(response->currentIndex(), 2);
    EXPECT_EQ(dialog->Text5->text(), QStringLiteral("AB12"));
    EXPECT_EQ(dialog->Text7->text(), QStringLiteral("Stun"));
}

TEST_F(FiveToneTest, StoredInfoCodesBeyondTheListsShowTheFirstItems)
{
    // Function 9 lies outside the 7 decode functions and response 3 outside the 3 responses, so
    // both show their first item. The 12-character code is shown even though 20 is stored as its
    // length.
    data().InfoCodes[0].DecodeFunction = 9;
    data().InfoCodes[0].DecodeResponse = 3;
    data().InfoCodes[0].Code = "123456789ABC";
    data().InfoCodes[0].CodeLength = 20;
    data().InfoCodes[1].DecodeFunction = 1;
    // Function 1 offers only 2 responses, so a stored response of 2 shows as index 0.
    data().InfoCodes[1].DecodeResponse = 2;
    data().InfoCodes[1].Name = "Two";
    load();
    EXPECT_EQ(dialog->Combo7[0]->currentIndex(), 0);
    EXPECT_EQ(dialog->Combo7[1]->currentIndex(), 0);
    EXPECT_EQ(dialog->Text5->text(), QStringLiteral("123456789ABC"));
    dialog->Combo6->setCurrentIndex(1);
    EXPECT_EQ(dialog->Combo7[1]->count(), 2);
    EXPECT_EQ(dialog->Combo7[1]->currentIndex(), 0);
    EXPECT_EQ(dialog->Text7->text(), QStringLiteral("Two"));
    // Switching Combo6 saved info code 1 as shown, which repairs the function to 0 and the length
    // to the 12 characters.
    EXPECT_EQ(work().InfoCodes[0].DecodeFunction, 0);  // saved as shown
    EXPECT_EQ(work().InfoCodes[0].CodeLength, 12);
}

TEST_F(FiveToneTest, OkChecksKillStunAndWakenCodes)
{
    data().OwnId = "12345";
    show();
    // A kill function with an empty code. OK refuses with the two messages below and leaves the
    // stored function unchanged.
    dialog->Combo7[0]->setCurrentIndex(3);   // kill, empty code
    dialog->CommandOK_Click();
    // No waken, and the empty code equals the empty codes after it.
    EXPECT_EQ(Script().texts(), (QStringList{OptionText(60300), OptionText(60301)}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(data().InfoCodes[0].DecodeFunction, 0);
    EXPECT_EQ(work().InfoCodes[0].DecodeFunction, 3);

    Script().clear();
    typeInto(dialog->Text5, QStringLiteral("12"));
    dialog->Combo6->setCurrentIndex(1);
    // Function 5 is used here as the waken that the first attempt lacked.
    dialog->Combo7[0]->setCurrentIndex(5);   // waken, code 123
    typeInto(dialog->Text5, QStringLiteral("123"));
    // Combo6 has 8 info codes, so k from 2 to 7 gives each remaining one a distinct, non-empty
    // code. The last one is saved by OK.
    for (int k = 2; k < 8; ++k) {
        dialog->Combo6->setCurrentIndex(k);
        dialog->Text5->setText(QStringLiteral("F%1").arg(k));
    }
    dialog->CommandOK_Click();
    // A code that is a prefix of another, such as 12 of 123, still counts as different.
    EXPECT_TRUE(Script().texts().isEmpty());  // "12" and "123" differ
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(data().InfoCodes[0].DecodeFunction, 3);
    EXPECT_EQ(data().InfoCodes[1].Code.text().left(3), QStringLiteral("123"));
}

TEST_F(FiveToneTest, OkRepairsChannelAndAlarmReferences)
{
    data().OwnId = "12345";
    setEntry(4, "44");
    setEntry(7, "77");
    // Only channels 0 to 2 exist. Channel 2 points at code 150, which is outside the call list.
    RadioData.ChannelCount = 3;
    ChannelTable[1].SignallingType = 3;
    ChannelTable[1].FiveToneCodeNo = 4;
    ChannelTable[2].SignallingType = 3;
    ChannelTable[2].FiveToneCodeNo = 150;
    RadioData.Signalling.Alert.AlarmIdType = 2;
    RadioData.Signalling.Alert.AlarmIdCode = 4;
    show();
    // Row 5 is entry 4. Clearing its code makes OK mark the entry empty.
    clickCell(5, 2);
    dialog->Text3->clear();
    dialog->CommandOK_Click();
    EXPECT_EQ(data().Entries[4].EmptyFlag, 1);
    // Entry 7 is the only other entry this test fills. Each reference to entry 4 or to number 150
    // ends at 7.
    EXPECT_EQ(ChannelTable[1].FiveToneCodeNo, 7);
    EXPECT_EQ(ChannelTable[2].FiveToneCodeNo, 7);
    EXPECT_EQ(RadioData.Signalling.Alert.AlarmIdCode, 7);
}
