// The roger-beep editor through its real widgets: what it shows of the
// stored patterns, what each list stores, the refusals that keep one valid
// pattern, the channels' references to patterns that stop being valid, and
// Play, Stop and closing while playing on a fake time line.
#include "data/defaults.h"
#include "data/langtext.h"
#include "data/recordio.h"
#include "data/rogerpatterns.h"
#include "data/state.h"
#include "data/ui/formview.h"
#include "dialogs/frmtonetips.h"
#include "dialogs/patterndrawing.h"
#include "dialogs/rogerbeepplayer.h"
#include "support/testenv.h"
#include "tonefakes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Steps = std::vector<std::pair<int, int>>;

RogerBeepPattern& Pattern(int n)
{
    return RadioData.RogerBeepTable[size_t(n - 1)];
}

// Chooses item `index` in the open list with the mouse, as a user does; also
// when it is the item shown already.
void PickItem(QComboBox* combo, int index)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->scrollTo(view->model()->index(index, 0));
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}

class ToneTipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LangIndex = 1;
        InitButtonCaptions();
        RadioData = RadioDataRecord();
        InitRogerBeepDefaults();  // patterns 1 to 5 valid, 6 to 8 all zero
        ChannelTable = ChannelTableArray();
        const int refs[][3] = {{VfoChannelNo, 5, 5}, {1, 1, 5}, {2, 5, 2}, {3, 3, 4}};
        for (size_t i = 0; i < 4; ++i) {
            ChannelTable[i].ChannelNo = qint16(refs[i][0]);
            ChannelTable[i].ChannelUsed = 1;
            ChannelTable[i].CallTonePattern = qint16(refs[i][1]);
            ChannelTable[i].RogerPattern = qint16(refs[i][2]);
        }
        RadioData.ChannelCount = 4;
    }

    std::unique_ptr<FrmToneTips> Open()
    {
        return std::make_unique<FrmToneTips>(nullptr, std::make_unique<RecordingToneOutput>(time),
                                             std::make_unique<FakeToneClock>(time));
    }

    // Only pattern n valid: the others lose their repeat count.
    void OnlyValid(int n)
    {
        for (int i = 1; i <= RogerBeepPatternCount; ++i)
            if (i != n)
                Pattern(i).RepeatCount = 0;
    }

    FakeToneTime time;
};

}  // namespace

TEST_F(ToneTipsTest, LoadsCaptionsListsAndTheFirstPatternInBothLanguages)
{
    struct Lang {
        int index;
        const char* title;
        const char* tab1;
        const char* repeat;
        const char* tone14;
        const char* off;
        const char* none;
        const char* close;
    } langs[] = {
        {1, "Roger Beep", "RB Tone 1", "Recycle Times", "Fourteenth Tone", "Off", "None", "&Close"},
        {2, "RB音", "RB音 1", "循环次数", "第十四个音", "关", "无", "关闭(&C)"},
    };
    for (const Lang& l : langs) {
        SCOPED_TRACE(l.index);
        LangIndex = l.index;
        InitButtonCaptions();
        auto d = Open();
        const FormView v(d.get());
        EXPECT_EQ(v.caption(), QString::fromUtf8(l.title));
        ASSERT_EQ(d->TabStrip1->count(), 8);
        EXPECT_EQ(d->TabStrip1->tabText(0), QString::fromUtf8(l.tab1));
        EXPECT_EQ(d->TabStrip1->currentIndex(), 0);
        EXPECT_EQ(d->CurrentPatternNo, 1);
        EXPECT_EQ(v.text("Label1_0"), QString::fromUtf8(l.repeat));
        EXPECT_EQ(v.text("Label5_13"), QString::fromUtf8(l.tone14));
        EXPECT_EQ(v.text("Label3_1"), GetBuiltinText(29004));
        EXPECT_EQ(v.text("Label4_0"), GetBuiltinText(29005));
        EXPECT_EQ(v.text("Command1_0"), GetBuiltinText(29006));
        EXPECT_EQ(v.text("CommandClose"), QString::fromUtf8(l.close));

        const QStringList repeat = v.items("Combo1_0");
        ASSERT_EQ(repeat.size(), 11);
        EXPECT_EQ(repeat.front(), QString::fromUtf8(l.off));
        EXPECT_EQ(repeat.back(), "10");
        const QStringList interval = v.items("Combo2_0");
        ASSERT_EQ(interval.size(), 256);
        EXPECT_EQ(interval[1], "10");
        EXPECT_EQ(interval.back(), "2550");
        const QStringList freq = v.items("Combo3_7");
        ASSERT_EQ(freq.size(), 217);
        EXPECT_EQ(freq[0], QString::fromUtf8(l.none));
        EXPECT_EQ(freq[1], "400");
        EXPECT_EQ(freq.back(), "2550");
        EXPECT_EQ(v.items("Combo4_13"), interval);
        const QStringList stored = v.items("Combo5");
        ASSERT_EQ(stored.size(), 256);
        EXPECT_EQ(stored[0], QString::fromUtf8(l.none));
        EXPECT_EQ(stored[40], "400");
        EXPECT_TRUE(v.isHidden("Combo5"));

        // Pattern 1 of the defaults: 2100 Hz and silences of 100 ms.
        EXPECT_EQ(v.text("Combo1_0"), "1");
        EXPECT_EQ(v.text("Combo2_0"), "0");
        EXPECT_EQ(v.text("Combo3_0"), "2100");
        EXPECT_EQ(v.text("Combo3_1"), QString::fromUtf8(l.none));
        EXPECT_EQ(v.text("Combo4_6"), "100");
        EXPECT_EQ(v.text("Combo4_7"), "0");

        // Labels end 100 twips (7 pixels) before their lists, uncut.
        for (const char* pair : {"Label1_0:Combo1_0", "Label5_13:Combo3_13", "Label5_0:Combo3_0"}) {
            const QStringList names = QString::fromLatin1(pair).split(':');
            auto* label = d->findChild<QLabel*>(names[0]);
            auto* combo = d->findChild<QComboBox*>(names[1]);
            EXPECT_EQ(label->geometry().right() + 1, combo->geometry().left() - 7) << pair;
            EXPECT_GE(label->width(), label->sizeHint().width()) << pair;
            EXPECT_GE(label->x(), 0) << pair;
        }
    }
}

struct ShowCase {
    const char* name;
    int repeat, interval, freq, duration;
    const char *repeatText, *intervalText, *freqText, *durationText;
};

TEST_F(ToneTipsTest, ShowingAPatternNeverWritesValuesWithoutAnItemShowAsWhatTheyAre)
{
    const ShowCase cases[] = {
        {"list ends", 10, 255, 255, 255, "10", "2550", "2550", "2550"},
        {"lowest items", 0, 0, 40, 0, "Off", "0", "400", "0"},
        {"beyond the lists", 11, 300, 20, 256, "11", "3000", "200", "2560"},
        {"far beyond", 255, 32767, 256, 32767, "255", "327670", "2560", "327670"},
        {"negative", -1, -1, -5, -1, "-1", "-10", "-50", "-10"},
        {"smallest stored frequency", 1, 1, 1, 1, "1", "10", "10", "10"},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RogerBeepPattern& p = Pattern(6);
        p.RepeatCount = qint16(c.repeat);
        p.RepeatInterval = qint16(c.interval);
        p.Tones[3] = {qint16(c.freq), qint16(c.duration)};
        const QByteArray before = DataFileBytes(RadioData, ChannelTable);
        auto d = Open();
        d->TabStrip1->setCurrentIndex(5);
        ASSERT_EQ(d->CurrentPatternNo, 6);
        const FormView v(d.get());
        EXPECT_EQ(v.text("Combo1_0"), c.repeatText);
        EXPECT_EQ(v.text("Combo2_0"), c.intervalText);
        EXPECT_EQ(v.text("Combo3_3"), c.freqText);
        EXPECT_EQ(v.text("Combo4_3"), c.durationText);
        // Back and forth between the tabs: still nothing written, and the
        // lists of a pattern whose values all have items are the plain ones.
        d->TabStrip1->setCurrentIndex(0);
        EXPECT_EQ(v.items("Combo1_0").size(), 11);
        EXPECT_EQ(v.items("Combo2_0").size(), 256);
        EXPECT_EQ(v.items("Combo3_3").size(), 217);
        EXPECT_EQ(v.items("Combo4_3").size(), 256);
        d->TabStrip1->setCurrentIndex(5);
        EXPECT_EQ(v.text("Combo1_0"), c.repeatText);
        EXPECT_EQ(DataFileBytes(RadioData, ChannelTable), before);
    }
}

TEST_F(ToneTipsTest, EachListStoresItsValue)
{
    auto d = Open();
    d->TabStrip1->setCurrentIndex(6);  // pattern 7, all zero
    d->Combo1_0->setCurrentIndex(3);
    EXPECT_EQ(Pattern(7).RepeatCount, 3);
    d->Combo2_0->setCurrentIndex(255);
    EXPECT_EQ(Pattern(7).RepeatInterval, 255);
    d->Combo3[4]->setCurrentIndex(1);  // 400 Hz
    EXPECT_EQ(Pattern(7).Tones[4].Freq, 40);
    d->Combo3[4]->setCurrentIndex(216);  // 2550 Hz
    EXPECT_EQ(Pattern(7).Tones[4].Freq, 255);
    d->Combo3[4]->setCurrentIndex(0);  // None
    EXPECT_EQ(Pattern(7).Tones[4].Freq, 0);
    d->Combo4[13]->setCurrentIndex(42);
    EXPECT_EQ(Pattern(7).Tones[13].Duration, 42);

    // The keyboard goes through the same handlers.
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    d->Combo4[0]->setFocus();
    QTest::keyClick(d->Combo4[0], Qt::Key_Down);
    EXPECT_EQ(Pattern(7).Tones[0].Duration, 1);
    // Enter moves on to the next list instead of pressing a button.
    QTest::keyClick(d->Combo4[0], Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->Combo3[1]);
    EXPECT_TRUE(time.log.empty());
    EXPECT_TRUE(d->isVisible());
    // Other patterns are untouched.
    EXPECT_EQ(RecordToBytes(Pattern(8)), RecordToBytes(RogerBeepPattern{}));
}

TEST_F(ToneTipsTest, PageTurnKeysShowTheNextPatternWhereverTheFocusIsAndStoreNothing)
{
    auto d = Open();
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    const struct {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from, to;  // patterns
    } cases[] = {
        {"Ctrl+PgDown on a tone list", d->Combo3[0], Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
        {"Ctrl+PgUp on the repeat list", d->Combo1_0, Qt::Key_PageUp, Qt::ControlModifier, 3, 2},
        {"Ctrl+Tab on a length list", d->Combo4[13], Qt::Key_Tab, Qt::ControlModifier, 4, 5},
        {"Ctrl+Shift+Tab on the tabs, round to the last", d->TabStrip1, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier, 1, 8},
        {"Ctrl+PgDown on a button, round to the first", d->CommandClose, Qt::Key_PageDown,
         Qt::ControlModifier, 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d->TabStrip1->setCurrentIndex(c.from - 1);
        c.focus->setFocus();
        const QByteArray before = DataFileBytes(RadioData, ChannelTable);
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(d->TabStrip1->currentIndex(), c.to - 1);
        EXPECT_EQ(d->CurrentPatternNo, c.to);
        EXPECT_EQ(d->Combo1_0->currentIndex(), Pattern(c.to).RepeatCount) << "the pattern shown";
        EXPECT_EQ(d->Combo4[0]->currentIndex(), Pattern(c.to).Tones[0].Duration);
        EXPECT_EQ(DataFileBytes(RadioData, ChannelTable), before) << "no stored value changed";
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
    // An open list is closed without a choice, then the page turns.
    d->TabStrip1->setCurrentIndex(0);
    const QByteArray before = DataFileBytes(RadioData, ChannelTable);
    QComboBox* open = d->Combo3[1];
    open->setFocus();
    open->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open->view()->window()));
    QTest::keyClick(open->view(), Qt::Key_Down);
    QTest::keyClick(open->view(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(d->CurrentPatternNo, 2);
    EXPECT_FALSE(open->view()->isVisible());
    EXPECT_EQ(DataFileBytes(RadioData, ChannelTable), before) << "nothing chosen in the open list";
    // Without Ctrl the list still steps its own value.
    d->TabStrip1->setCurrentIndex(6);  // pattern 7, all zero
    d->Combo4[2]->setFocus();
    QTest::keyClick(d->Combo4[2], Qt::Key_PageDown);
    EXPECT_EQ(d->CurrentPatternNo, 7);
    EXPECT_EQ(Pattern(7).Tones[2].Duration, 1);
}

TEST_F(ToneTipsTest, AStoredValueWithoutAnItemStaysUntilTheUserPicksAnotherItem)
{
    Pattern(7).RepeatCount = 11;
    Pattern(7).RepeatInterval = 300;
    Pattern(7).Tones[2] = {20, 300};
    Pattern(7).Tones[3] = {0, 10};
    auto d = Open();
    d->show();
    d->TabStrip1->setCurrentIndex(6);
    const FormView v(d.get());
    QComboBox* lists[] = {d->Combo1_0, d->Combo2_0, d->Combo3[2], d->Combo4[2]};
    const char* shown[] = {"11", "3000", "200", "3000"};
    // Picking the item that shows the stored value keeps it.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lists[i]->currentText(), shown[i]) << i;
        PickItem(lists[i], lists[i]->count() - 1);
    }
    const QByteArray before = RecordToBytes(Pattern(7));
    EXPECT_EQ(Pattern(7).RepeatCount, 11);
    EXPECT_EQ(Pattern(7).Tones[2].Freq, 20);

    // Every list's first item can be picked, "Off" included; the extra item
    // then goes.
    for (QComboBox* list : lists)
        PickItem(list, 0);
    EXPECT_EQ(Pattern(7).RepeatCount, 0);
    EXPECT_EQ(Pattern(7).RepeatInterval, 0);
    EXPECT_EQ(Pattern(7).Tones[2].Freq, 0);
    EXPECT_EQ(Pattern(7).Tones[2].Duration, 0);
    EXPECT_EQ(v.text("Combo1_0"), "Off");
    EXPECT_EQ(v.items("Combo1_0").size(), 11);
    EXPECT_EQ(v.items("Combo3_2").size(), 217);
    EXPECT_NE(RecordToBytes(Pattern(7)), before);

    // With the shown pattern the only valid one, "Off" is refused and the
    // list shows the stored count again.
    Pattern(7).RepeatCount = 11;
    OnlyValid(7);
    ASSERT_EQ(CountValidPatterns(), 1);
    d->TabStrip1->setCurrentIndex(0);
    d->TabStrip1->setCurrentIndex(6);
    PickItem(d->Combo1_0, 0);
    EXPECT_EQ(Pattern(7).RepeatCount, 11);
    EXPECT_EQ(v.text("Combo1_0"), "11");
}

TEST_F(ToneTipsTest, SwitchingAPatternOffRepairsTheChannelsThatNameIt)
{
    auto d = Open();
    d->TabStrip1->setCurrentIndex(4);
    d->Combo1_0->setCurrentIndex(0);  // pattern 5 off
    EXPECT_EQ(Pattern(5).RepeatCount, 0);
    const int want[][2] = {{0, 0}, {1, 0}, {0, 2}, {3, 4}};  // the VFO included
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ChannelTable[i].CallTonePattern, want[i][0]) << i;
        EXPECT_EQ(ChannelTable[i].RogerPattern, want[i][1]) << i;
    }

    // Taking every length of pattern 3 away makes it invalid too.
    d->TabStrip1->setCurrentIndex(2);
    for (int k = 0; k < 14; ++k)
        d->Combo4[size_t(k)]->setCurrentIndex(0);
    EXPECT_EQ(ChannelTable[3].CallTonePattern, 0);
    EXPECT_EQ(ChannelTable[3].RogerPattern, 4);
    EXPECT_EQ(CountValidPatterns(), 3);
}

TEST_F(ToneTipsTest, TheLastValidPatternCannotBeSwitchedOff)
{
    OnlyValid(2);
    Pattern(3).RepeatCount = 2;  // has a count, but no tone: not valid
    for (auto& t : Pattern(3).Tones)
        t.Duration = 0;
    ASSERT_EQ(CountValidPatterns(), 1);
    auto d = Open();

    struct Refusal {
        int tab;
        const char* what;
    } shown[] = {{2, "the valid pattern itself"}, {3, "another pattern"}};
    for (const Refusal& r : shown) {
        SCOPED_TRACE(r.what);
        d->TabStrip1->setCurrentIndex(r.tab - 1);
        const qint16 stored = Pattern(r.tab).RepeatCount;
        d->Combo1_0->setCurrentIndex(0);
        EXPECT_EQ(Pattern(r.tab).RepeatCount, stored);
        EXPECT_EQ(d->Combo1_0->currentIndex(), stored);
    }

    // Lengths of the valid pattern change freely while one stays above 0 ...
    d->TabStrip1->setCurrentIndex(1);
    for (int k = 0; k < 13; ++k)
        d->Combo4[size_t(k)]->setCurrentIndex(0);
    EXPECT_EQ(Pattern(2).Tones[12].Duration, 0);
    EXPECT_EQ(Pattern(2).Tones[13].Duration, 4);
    d->Combo4[13]->setCurrentIndex(30);
    EXPECT_EQ(Pattern(2).Tones[13].Duration, 30);
    // ... but the last one cannot go to 0: the list snaps back.
    d->Combo4[13]->setCurrentIndex(0);
    EXPECT_EQ(Pattern(2).Tones[13].Duration, 30);
    EXPECT_EQ(d->Combo4[13]->currentIndex(), 30);
    EXPECT_EQ(CountValidPatterns(), 1);

    // A stored length without an item still counts as a length.
    Pattern(2).Tones[0].Duration = 300;
    d->TabStrip1->setCurrentIndex(0);
    d->TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(d->Combo4[0]->currentText(), "3000");
    d->Combo4[13]->setCurrentIndex(0);
    EXPECT_EQ(Pattern(2).Tones[13].Duration, 0);
    EXPECT_EQ(CountValidPatterns(), 1);
}

TEST_F(ToneTipsTest, PlayStopAndTheNaturalEnd)
{
    auto d = Open();
    d->TabStrip1->setCurrentIndex(3);  // pattern 4: five tones of 60 ms
    d->Command1_0->click();
    EXPECT_FALSE(d->Command1_0->isEnabled());
    time.Advance(100);
    d->Command2_0->click();  // Stop
    EXPECT_TRUE(d->Command1_0->isEnabled());
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);
    EXPECT_EQ(time.Steps(), (Steps{{640, 60}, {940, 40}}));

    time = FakeToneTime();
    d->Command1_0->click();
    time.Advance(299);
    EXPECT_FALSE(d->Command1_0->isEnabled());
    time.Advance(1);
    EXPECT_TRUE(d->Command1_0->isEnabled());
    EXPECT_EQ(time.Steps(), (Steps{{640, 60}, {940, 60}, {1340, 60}, {1630, 60}, {1920, 60}}));

    // A pattern without a length: Play does nothing.
    time = FakeToneTime();
    d->TabStrip1->setCurrentIndex(7);
    d->Command1_0->click();
    EXPECT_TRUE(d->Command1_0->isEnabled());
    EXPECT_TRUE(time.log.empty());
}

TEST_F(ToneTipsTest, EditsAndTabChangesDuringPlaybackTakeEffectFromTheFirstToneNotPlanned)
{
    static_assert(RogerBeepPlayer::kPlanAheadMs == 400);
    Pattern(5).Tones[6] = {100, 30};
    auto d = Open();
    d->Command1_0->click();  // pattern 1: 2100 Hz and silences, 100 ms each
    time.Advance(50);        // tones 1 to 5 planned
    d->Combo3[5]->setCurrentIndex(1);  // tone 6: 400 Hz
    d->Combo3[1]->setCurrentIndex(1);  // tone 2, planned already: stays
    time.Advance(100);                 // tone 6 planned, tone 7 not yet
    d->TabStrip1->setCurrentIndex(4);  // pattern 5: its tone 7 follows
    time.Advance(10000);
    EXPECT_EQ(time.Steps(), (Steps{{2100, 100}, {0, 100}, {2100, 100}, {0, 100}, {2100, 100},
                                   {400, 100}, {1000, 300}}));
    EXPECT_TRUE(d->Command1_0->isEnabled());
}

TEST_F(ToneTipsTest, ClosingWhilePlayingStopsThePlayback)
{
    {
        auto d = Open();
        d->show();
        d->Command1_0->click();
        time.Advance(30);
        d->CommandClose->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);
        EXPECT_FALSE(time.HasPending());
    }
    const size_t events = time.log.size();
    {
        auto d = Open();
        d->Command1_0->click();
        time.Advance(30);
        // Destroyed without closing first (the window goes away with its owner).
    }
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);
    EXPECT_GT(time.log.size(), events);
    time.Advance(10000);
    EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);

    // With the real timer: the dialog goes away with a tone pending.
    {
        FrmToneTips d(nullptr, std::make_unique<RecordingToneOutput>(time));
        d.Command1_0->click();
        // Once the output has heard 100 ms, the timer's next call plans the
        // tone that follows; the call after it is pending.
        const size_t planned = time.log.size();
        time.now += 100;
        ASSERT_TRUE(WaitUntil([&] { return time.log.size() > planned; }));
        d.reject();  // Escape or the window's close button
        EXPECT_FALSE(d.Player().IsPlaying());
        EXPECT_EQ(time.log.back().kind, FakeToneTime::Event::Stop);
    }
    // The pending call was due within the player's shortest wait (20 ms: the
    // output stands at 100 ms with 500 ms planned). Qt runs timers in the
    // order they fall due, so a timer of that length started now fires after
    // the dropped call would have: nothing of the gone dialog may run.
    RunEventsFor(20);
}

struct BoxCase {
    const char* name;
    std::vector<std::pair<int, int>> tones;  // (freq, duration)
    std::vector<QRect> rects;                 // in a 1100 x 1100 twips area
    std::vector<QColor> colors;
};

TEST(PatternDrawing, BoxesShareTheWidthAndStayInsideTheArea)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // W = H = 1000; the base line is at y = 1050.
    const BoxCase cases[] = {
        {"100 ms then 300 ms: a quarter red, three quarters blue",
         {{128, 10}, {256, 30}},
         {QRect(50, 550, 250, 500), QRect(300, 50, 750, 1000)},
         {red, blue}},
        {"colours follow the position, also past tones without a length",
         {{0, 0}, {64, 10}, {64, -10}, {64, 10}},
         {QRect(50, 800, 500, 250), QRect(550, 800, 500, 250)},
         {blue, blue}},
        {"heights clamp to the area, negative frequencies draw flat",
         {{32767, 1}, {-50, 1}},
         {QRect(50, 50, 500, 1000), QRect(550, 1050, 500, 0)},
         {red, blue}},
        {"no positive length: nothing drawn", {{100, 0}, {100, -5}}, {}, {}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        RadioData = RadioDataRecord();
        for (size_t i = 0; i < c.tones.size(); ++i)
            RadioData.RogerBeepTable[2].Tones[i] = {qint16(c.tones[i].first), qint16(c.tones[i].second)};
        const auto boxes = PatternBoxes(3, 1100, 1100);
        ASSERT_EQ(boxes.size(), c.rects.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].rect, c.rects[i]) << i;
            EXPECT_EQ(boxes[i].color, c.colors[i]) << i;
        }
    }
    // Odd lengths round without passing the right margin.
    RadioData = RadioDataRecord();
    for (auto& t : RadioData.RogerBeepTable[0].Tones)
        t = {100, 32767};
    const auto boxes = PatternBoxes(1, 1107, 500);
    ASSERT_EQ(boxes.size(), 14u);
    EXPECT_LE(boxes.back().rect.x() + boxes.back().rect.width(), 1107 - 50);
    EXPECT_TRUE(PatternBoxes(0, 1100, 1100).empty());
}

TEST_F(ToneTipsTest, ThePictureShowsThePattern)
{
    auto d = Open();
    d->TabStrip1->setCurrentIndex(4);  // pattern 5: red and blue tones
    const QImage img = d->Picture1_0->grab().toImage();
    int red = 0, blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c == QColor(255, 0, 0);
            blue += c == QColor(0, 0, 255);
        }
    EXPECT_GT(red, img.width() * img.height() / 10);
    EXPECT_GT(blue, img.width() * img.height() / 20);
}
