// The channel edit dialog's OK and Cancel against the channel table.
#include "data/recordio.h"
#include "data/ui/formview.h"
#include "editorfixture.h"
#include "editors/frmchedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A channel with every field away from its default, as the dialog can show
// it (all four signalling entries in use, feature flags set).
ChannelRecord BusyChannel(int number)
{
    // Starts from an empty record and moves every field off its default, including the DCS high
    // bits, the spare bit and the reserved bytes, so a byte comparison after OK catches any field
    // the dialog rewrites.
    ChannelRecord c = EmptyChannel(number);
    c.ChannelUsed = 1;
    c.RxFreq = "044012500";
    c.TxFreq = "045000000";
    c.OffsetDir = 2;
    c.OffsetFreq = 500000;
    c.ChannelName = "AB-12:Z";
    c.CallTonePattern = 3;
    c.RogerPattern = 5;
    c.Bandwidth = 1;
    c.TxPower = 1;
    c.SignallingType = 3;
    c.DtmfCodeNo = 0;      // only the 5-tone list is loaded for 5-tone signalling,
    c.TwoToneCodeNo = 0;   // so OK stores 0 for the other two
    c.FiveToneCodeNo = 4;
    c.PttIdFlag = 1;
    c.ToneType1 = 2;
    c.DcsCode1 = 100;
    c.DcsInvert1 = 1;
    c.CtcssIndex1 = 12;
    c.ToneType2 = 1;
    c.CtcssIndex2 = 20;
    c.DcsCode2 = 300;
    c.DcsInvert2 = 1;
    c.Scrambler = 1;
    c.DtmfPttId = 0;
    c.FiveTonePttId = 3;
    c.SquelchMode = 4;
    c.DisplayMode = 6;
    c.BusyLock = 1;
    c.TxInhibit = 1;
    c.Reverse = 0;
    c.TalkAround = 1;
    c.Compander = 1;
    c.ScanAdd = 0;
    c.PttIdDecode = 1;
    c.PttIdCode = "13579";
    c.DcsHigh1 = 1;
    c.DcsHigh2 = 1;
    c.SpareBit7 = 1;
    c.ChannelReserved1 = 11;
    c.ChannelReserved6 = 66;
    return c;
}

// Fixture where all feature flags but the last are set. Only 2-tone entries 2 and 9 and 5-tone
// entries 4 and 50 are in use. BusyChannel's 5-tone code 4 is therefore the first used 5-tone
// entry, and 50 is the list's second item.
class ChannelStoreTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        FeatureFlags = {1, 1, 1, 0};
        for (auto& e : RadioData.Signalling.TwoTone.Entries)
            e.EmptyFlag = 1;
        for (auto& e : RadioData.Signalling.FiveTone.Entries)
            e.EmptyFlag = 1;
        for (int k : {2, 9})
            RadioData.Signalling.TwoTone.Entries[size_t(k)].EmptyFlag = 0;
        for (int k : {4, 50})
            RadioData.Signalling.FiveTone.Entries[size_t(k)].EmptyFlag = 0;
    }

    // Counts the dialog's accepted signals, so ok() can tell an OK that closed the dialog from one
    // refused after a warning.
    std::unique_ptr<FrmCHEdit> open(int number)
    {
        CurrentChannelNo = number;
        auto d = std::make_unique<FrmCHEdit>();
        QObject::connect(d.get(), &QDialog::accepted, [this] { ++accepted; });
        return d;
    }
    bool ok(FrmCHEdit& d)
    {
        const int before = accepted;
        d.CommandOK->click();
        return accepted > before;
    }
    // Comparing serialized bytes makes hidden and reserved fields count, not only the ones the
    // dialog shows.
    static QByteArray Bytes(const ChannelRecord& c) { return RecordToBytes(c); }
    static QByteArray TableBytes() { return DataFileBytes(RadioData, ChannelTable); }

    int accepted = 0;
};

}  // namespace

// OK with nothing changed must write back exactly the bytes that were loaded, including fields no
// control shows.
TEST_F(ChannelStoreTest, OkWithoutChangesKeepsEveryFieldHiddenOnesIncluded)
{
    PutChannel(3) = BusyChannel(3);
    const QByteArray before = Bytes(*FindChannel(3));
    auto d = open(3);
    EXPECT_EQ(d->Combo1[4]->currentText(), QStringLiteral("5Tone"));
    EXPECT_TRUE(ok(*d));
    EXPECT_EQ(Bytes(*FindChannel(3)), before);
    EXPECT_TRUE(Script().shown.isEmpty());
}

// Clearing the receive box would delete the channel on OK; Cancel must leave the whole table
// untouched and not accept.
TEST_F(ChannelStoreTest, CancelAfterChangesLeavesTheTableAndOptionsAsTheyWere)
{
    PutChannel(3) = BusyChannel(3);
    const QByteArray before = TableBytes();
    auto d = open(3);
    d->Text1[0]->setText(QString());
    d->Combo1[1]->setCurrentIndex(0);
    d->Check1->setChecked(false);
    d->CommandCancel->click();
    EXPECT_EQ(TableBytes(), before);
    EXPECT_EQ(accepted, 0);
}

// One store row: the single control change to make, and a predicate on the stored record after OK.
struct ControlCase {
    const char* what;
    std::function<void(FrmCHEdit&)> change;
    std::function<bool(const ChannelRecord&)> stored;
};

// Each control writes its field in the record's encoding. Frequencies are MHz times 100000,
// zero-padded to nine digits: 430.1 becomes "043010000". The offset is stored in hundredths after
// snapping: 12.3 becomes 12.50, stored as 1250. The name is space-padded to seven characters, and
// the PTT-ID code is zero-padded to five.
TEST_F(ChannelStoreTest, EachControlStoresItsFieldByItsEncoding)
{
    const ControlCase cases[] = {
        {"receive", [](FrmCHEdit& d) { d.Text1[0]->setText("430.1"); },
         [](const ChannelRecord& c) { return c.RxFreq.text() == "043010000"; }},
        {"transmit", [](FrmCHEdit& d) { d.Text1[10]->setText("489.995"); },
         [](const ChannelRecord& c) { return c.TxFreq.text() == "048999500"; }},
        {"offset 12.3", [](FrmCHEdit& d) { d.Text1[1]->setText("12.3"); },
         [](const ChannelRecord& c) { return c.OffsetFreq == 1250; }},
        {"offset 40000", [](FrmCHEdit& d) { d.Text1[1]->setText("40000"); },
         [](const ChannelRecord& c) { return c.OffsetFreq == 3798750; }},
        {"name A, B and five empty boxes", [](FrmCHEdit& d) {
             for (int k = 2; k <= 8; ++k) d.Text1[size_t(k)]->setText(k == 2 ? "A" : k == 3 ? "B" : "");
         }, [](const ChannelRecord& c) { return c.ChannelName.text() == "AB     "; }},
        {"PTT-ID code 12", [](FrmCHEdit& d) { d.Text2->setText("12"); },
         [](const ChannelRecord& c) { return c.PttIdCode.text() == "12000"; }},
        {"PTT-ID code empty", [](FrmCHEdit& d) { d.Text2->setText(""); },
         [](const ChannelRecord& c) { return c.PttIdCode.text() == "00000"; }},
        {"call tone off", [](FrmCHEdit& d) { d.Combo1[0]->setCurrentIndex(0); },
         [](const ChannelRecord& c) { return c.CallTonePattern == 0; }},
        {"roger 2", [](FrmCHEdit& d) { d.Combo1[14]->setCurrentIndex(2); },
         [](const ChannelRecord& c) { return c.RogerPattern == 2; }},
        {"display item 4 is mode 5", [](FrmCHEdit& d) { d.Combo1[12]->setCurrentIndex(4); },
         [](const ChannelRecord& c) { return c.DisplayMode == 5; }},
        {"display item 2 is mode 2", [](FrmCHEdit& d) { d.Combo1[12]->setCurrentIndex(2); },
         [](const ChannelRecord& c) { return c.DisplayMode == 2; }},
        {"signalling none keeps the code numbers shown", [](FrmCHEdit& d) { d.Combo1[4]->setCurrentIndex(0); },
         [](const ChannelRecord& c) {
             // With signalling set to none, the code numbers already loaded are kept: 5-tone 4,
             // and 0 for the two lists that are not loaded.
             return c.SignallingType == 0 && c.DtmfCodeNo == 0 && c.TwoToneCodeNo == 0 && c.FiveToneCodeNo == 4;
         }},
        {"signalling 2-tone selects its first entry", [](FrmCHEdit& d) { d.Combo1[4]->setCurrentIndex(2); },
         [](const ChannelRecord& c) { return c.SignallingType == 2 && c.TwoToneCodeNo == 2; }},
        {"5-tone entry 50", [](FrmCHEdit& d) { d.Combo4[2]->setCurrentIndex(1); },
         [](const ChannelRecord& c) { return c.FiveToneCodeNo == 50; }},
        {"squelch mode by its text", [](FrmCHEdit& d) { d.Combo1[9]->setCurrentIndex(2); },
         [](const ChannelRecord& c) { return c.SquelchMode == 2; }},
        {"tone row 1 none keeps the hidden DCS", [](FrmCHEdit& d) { d.Combo1[5]->setCurrentIndex(0); },
         [](const ChannelRecord& c) { return c.ToneType1 == 0 && c.DcsCode1 == 100 && c.DcsInvert1 == 1; }},
        {"reverse unchecks talk-around", [](FrmCHEdit& d) { d.Check4[0]->setChecked(true); },
         [](const ChannelRecord& c) { return c.Reverse == 1 && c.TalkAround == 0; }},
        {"scan add", [](FrmCHEdit& d) { d.Check6->setChecked(true); },
         [](const ChannelRecord& c) { return c.ScanAdd == 1; }},
        {"compander", [](FrmCHEdit& d) { d.Check5->setChecked(false); },
         [](const ChannelRecord& c) { return c.Compander == 0; }},
        {"PTT-ID flag is not stored on a change", [](FrmCHEdit& d) { d.Check3->setChecked(false); },
         [](const ChannelRecord& c) { return c.PttIdFlag == 1; }},
        {"DTMF PTT-ID clears the 5-tone one", [](FrmCHEdit& d) { d.Combo1[7]->setCurrentIndex(1); },
         [](const ChannelRecord& c) { return c.DtmfPttId == 1 && c.FiveTonePttId == 0; }},
        {"scrambler", [](FrmCHEdit& d) { d.Combo1[6]->setCurrentIndex(0); },
         [](const ChannelRecord& c) { return c.Scrambler == 0; }},
    };
    for (const ControlCase& cc : cases) {
        // SetUp is run again so each row starts from the fixture's flags and entries, with a fresh
        // BusyChannel.
        SetUp();
        PutChannel(3) = BusyChannel(3);
        auto d = open(3);
        cc.change(*d);
        ASSERT_TRUE(ok(*d)) << cc.what;
        const ChannelRecord& c = *FindChannel(3);
        EXPECT_TRUE(cc.stored(c)) << cc.what;
        // Whatever the row changed, the hidden bits, the reserved bytes and the channel number
        // must come back as loaded.
        EXPECT_EQ(c.DcsHigh1, 1) << cc.what;
        EXPECT_EQ(c.DcsHigh2, 1) << cc.what;
        EXPECT_EQ(c.SpareBit7, 1) << cc.what;
        EXPECT_EQ(c.ChannelReserved1, 11) << cc.what;
        EXPECT_EQ(c.ChannelReserved6, 66) << cc.what;
        EXPECT_EQ(c.ChannelNo, 3) << cc.what;
    }
}

// An out-of-range value is stored as the index of the item the dialog fell back to. TxPower 3
// shows "High", the third item, and is stored as 2. DisplayMode 3 has no item, shows "Off", and is
// stored as 0.
TEST_F(ChannelStoreTest, AStoredValueBeyondItsListIsStoredAsTheItemShown)
{
    ChannelRecord& c = PutChannel(3);
    c.Bandwidth = 5;
    c.TxPower = 3;
    c.DisplayMode = 3;
    c.BusyLock = 9;
    c.ToneType1 = 7;
    auto d = open(3);
    ASSERT_TRUE(ok(*d));
    const ChannelRecord& s = *FindChannel(3);
    EXPECT_EQ(s.Bandwidth, 0);
    EXPECT_EQ(s.TxPower, 2);
    EXPECT_EQ(s.DisplayMode, 0);
    EXPECT_EQ(s.BusyLock, 0);
    EXPECT_EQ(s.ToneType1, 0);
}

// Channel 40 is not in use. Typing a receive frequency and pressing OK appends its record right
// after the used channels. The empty transmit box is filled with "040000000" (400 MHz), and one
// warning is shown.
TEST_F(ChannelStoreTest, ANewChannelGoesToTheEndWithTheLowTransmitLimitForAnEmptyBox)
{
    PutChannel(1);
    RadioData.Signalling.Options.MemoryChannelIndex = 40;  // a channel not in use
    const int count = UsedChannelCount();
    auto d = open(40);
    d->Text1[0]->setText("445");
    d->Check3->setChecked(true);
    ASSERT_TRUE(ok(*d));
    ASSERT_EQ(UsedChannelCount(), count + 1);
    const ChannelRecord& c = ChannelTable[size_t(count)];
    EXPECT_EQ(c.ChannelNo, 40);
    EXPECT_EQ(c.ChannelUsed, 1);
    EXPECT_EQ(c.RxFreq.text(), QStringLiteral("044500000"));
    EXPECT_EQ(c.TxFreq.text(), QStringLiteral("040000000"));
    EXPECT_EQ(c.PttIdFlag, 1);
    EXPECT_EQ(c.ScanAdd, 1);
    EXPECT_EQ(c.ChannelReserved1, 0);
    EXPECT_EQ(Script().texts(), QStringList{GetLangText(2001)});
    EXPECT_EQ(Script().shown.first().icon, MessageService::Icon::Warning);
    EXPECT_EQ(RadioData.Signalling.Options.MemoryChannelIndex, 39);  // references repaired: channel 40 exists now
}

// A receive of 500 and a transmit of "abc" each raise the same warning. OK still accepts, and both
// frequencies keep their previous values.
TEST_F(ChannelStoreTest, OutOfRangeFrequenciesKeepThePreviousValueAfterTheWarning)
{
    PutChannel(3, "044012500", "044012500");
    auto d = open(3);
    d->Text1[0]->setText("500");
    d->Text1[10]->setText("abc");
    ASSERT_TRUE(ok(*d));
    EXPECT_EQ(FindChannel(3)->RxFreq.text(), QStringLiteral("044012500"));
    EXPECT_EQ(FindChannel(3)->TxFreq.text(), QStringLiteral("044012500"));
    EXPECT_EQ(Script().texts(), (QStringList{GetLangText(2001), GetLangText(2001)}));

    // The VHF build's first band: transmit 144 to 145.9975 MHz only.
    SelectVariant(VhfVariant());
    FreshStartupData();
    BandIndex = 0;
    BandText = BandTextOf(0);
    // The band limits come from BandText, so the text for band 0 is set before it is parsed.
    ASSERT_TRUE(ParseBandRange());
    Script().clear();
    PutChannel(3, "014500000", "014500000");
    auto v = open(3);
    // 150 MHz is outside the band's 144 to 145.9975 MHz transmit range, so it is refused with one
    // warning, like the out-of-range case above.
    v->Text1[10]->setText("150");
    ASSERT_TRUE(ok(*v));
    EXPECT_EQ(FindChannel(3)->TxFreq.text(), QStringLiteral("014500000"));
    EXPECT_EQ(Script().texts(), QStringList{GetLangText(2001)});
}

// Clearing the receive box deletes a channel on OK. Channel 1, as the last normal channel, and the
// VFO instead get a message, the dialog is not accepted, and the table bytes stay the same.
TEST_F(ChannelStoreTest, AnEmptyReceiveBoxDeletesTheChannelButNeverTheLastNormalOneOrTheVfo)
{
    // File New leaves channel 1 and the VFO.
    PutChannel(5);
    auto d = open(5);
    d->Text1[0]->clear();
    ASSERT_TRUE(ok(*d));
    EXPECT_EQ(FindChannel(5), nullptr);
    EXPECT_NE(FindChannel(1), nullptr);

    const QByteArray before = TableBytes();
    auto last = open(1);
    last->Text1[0]->clear();
    EXPECT_FALSE(ok(*last));
    EXPECT_EQ(Script().texts(), QStringList{"Leave at least one normal channel!"});
    EXPECT_EQ(TableBytes(), before);

    Script().clear();
    auto vfo = open(VfoChannelNo);
    vfo->Text1[0]->clear();
    EXPECT_FALSE(ok(*vfo));
    EXPECT_EQ(Script().texts(), QStringList{"VFO can't be null!"});
    EXPECT_EQ(TableBytes(), before);
}

// A receive text that does not parse refuses OK for a used channel, for the VFO and for unused
// channel 200. The dialog stays open with the typed text and focus back in the receive box. The
// window must be active and OK focused first, so that the move of focus can be observed.
TEST_F(ChannelStoreTest, AReceiveTextThatIsNoNumberWarnsAndStoresNothing)
{
    PutChannel(5);
    for (int number : {5, VfoChannelNo, 200}) {
        Script().clear();
        const QByteArray before = TableBytes();
        auto d = open(number);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        d->CommandOK->setFocus();
        d->Text1[0]->setText("4.3.2");
        EXPECT_FALSE(ok(*d)) << number;
        EXPECT_EQ(Script().texts(), QStringList{GetLangText(2001)}) << number;
        EXPECT_EQ(TableBytes(), before) << number;
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d->Text1[0]);
        EXPECT_EQ(d->Text1[0]->text(), QStringLiteral("4.3.2"));
    }
}

// OK on an unused channel with an empty receive box is accepted but adds nothing. It still repairs
// references: a group index of 99 points past the table and becomes 4, which is channel 5.
TEST_F(ChannelStoreTest, OkOnAChannelNotInUseWithAnEmptyBoxStoresNothingButRepairsReferences)
{
    PutChannel(5);
    RadioData.Signalling.Options.Group2ChannelIndex = 99;
    const int count = UsedChannelCount();
    auto d = open(30);
    ASSERT_TRUE(ok(*d));
    EXPECT_EQ(UsedChannelCount(), count);
    EXPECT_EQ(FindChannel(30), nullptr);
    EXPECT_EQ(RadioData.Signalling.Options.Group2ChannelIndex, 4);  // the last normal channel, 5
    EXPECT_TRUE(Script().shown.isEmpty());
}

// Editing the VFO changes its existing record instead of adding one, so the count stays at the two
// records File New leaves: channel 1 and the VFO.
TEST_F(ChannelStoreTest, TheVfoIsEditedInPlace)
{
    auto d = open(VfoChannelNo);
    d->Text1[0]->setText("450");
    d->Combo1[1]->setCurrentIndex(0);
    ASSERT_TRUE(ok(*d));
    const ChannelRecord* vfo = FindChannel(VfoChannelNo);
    ASSERT_NE(vfo, nullptr);
    EXPECT_EQ(vfo->RxFreq.text(), QStringLiteral("045000000"));
    EXPECT_EQ(vfo->Bandwidth, 0);
    EXPECT_EQ(UsedChannelCount(), 2);
}
