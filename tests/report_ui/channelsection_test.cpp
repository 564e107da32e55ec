// The channel section: five blocks a page in channel number order, values
// as the channel dialog and the grid show them.

#include "reportfixture.h"

#include "data/ui/formview.h"
#include "editors/frmchedit.h"

namespace {

// Used channels of these numbers, in this table order, at 445.125 MHz.
void UseChannels(const QList<int>& numbers)
{
    // The count is set first, and entries fill the table from index 0 in the given order. Slots
    // past the count are left as they were.
    RadioData.ChannelCount = qint16(numbers.size());
    for (int i = 0; i < numbers.size(); ++i)
        ChannelTable[size_t(i)] = NewChannelAtFreq(numbers[i], QStringLiteral("445.125"));
}

// The value printed at valuePercent on the line of the first `label`.
QString ValueOf(const RecordingSurface& s, const QString& label, double valuePercent)
{
    // A missing label returns "<no label>" rather than an empty string. That keeps it apart from a
    // label whose value is drawn empty.
    const DrawnText* l = s.find(label);
    if (!l)
        return QStringLiteral("<no label>");
    for (const DrawnText& d : s.drawn) {
        // A match needs the same page, the same y and an x within 0.01 of the percent. The first
        // such text in draw order wins.
        if (d.page == l->page && d.y == l->y && qAbs(d.x - PercentX(valuePercent)) < 0.01)
            return d.text;
    }
    return QString();
}

// The block titles of a page (after the section title).
QStringList BlockTitles(const RecordingSurface& s, int page)
{
    QStringList titles;
    // Column 5 starts with the section title, which is dropped. A block title is text 1751, a
    // blank, then the channel. For example "<1751> 12" gives "12".
    for (const QString& t : Column(s, page, 5).mid(1)) {
        if (t.startsWith(GetLangText(1751) + QLatin1Char(' ')))
            titles << t.mid(GetLangText(1751).size() + 1);
    }
    return titles;
}

class ChannelSectionTest : public ReportTest {};

TEST_F(ChannelSectionTest, FiveBlocksAPageInNumberOrder)
{
    struct Case {
        QList<int> numbers;  // in table order
        QList<QStringList> pages;
    };
    // Channel 513 stands first in table order yet prints last as "VFO". The others print sorted by
    // number, whatever their table order. Six blocks, 513 and five channels, need a second page.
    const Case cases[] = {
        {{513, 4, 2, 3, 1}, {{"1", "2", "3", "4", "VFO"}}},
        {{513, 1, 2, 3, 4, 5}, {{"1", "2", "3", "4", "5"}, {"VFO"}}},
        {{513, 7, 1, 5, 3, 2, 9}, {{"1", "2", "3", "5", "7"}, {"9", "VFO"}}},
        {{513, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "10"}, {"VFO"}}},
    };
    for (const Case& c : cases) {
        UseChannels(c.numbers);
        RecordingSurface s = run({0});
        ASSERT_EQ(s.pages, c.pages.size());
        for (int p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(BlockTitles(s, p + 1), c.pages[p]) << p;
            // Every page ends with its "- n -" footer and repeats the section title (text 3009) at
            // the top of column 5.
            EXPECT_EQ(s.textsOnPage(p + 1).last(), QStringLiteral("- %1 -").arg(p + 1));
            EXPECT_EQ(Column(s, p + 1, 5).first(), GetLangText(3009));
        }
    }
}

// The table holds 513 channels, 1 to 512 plus the VFO. 102 full pages take 510 blocks, so page 103
// holds 511, 512 and VFO.
TEST_F(ChannelSectionTest, EveryChannelOf513FillsTheLastPageWithThree)
{
    QList<int> numbers = {513};
    for (int n = 1; n <= 512; ++n)
        numbers << n;
    UseChannels(numbers);
    RecordingSurface s = run({0});
    ASSERT_EQ(s.pages, 103);
    EXPECT_EQ(BlockTitles(s, 103), (QStringList{"511", "512", "VFO"}));
    // The fixed blocks end above the footer on every page.
    for (const DrawnText& d : s.drawn) {
        // Footers start with "- " and are left out. Every other text's bottom, its y plus the line
        // height for its point size, must stay within 97 % of the page height.
        if (!d.text.startsWith(QLatin1String("- "))) {
            EXPECT_LE(d.y + ReportLineHeight(d.points), s.pageSize().height() * 0.97) << d.text.toStdString();
        }
    }
}

TEST_F(ChannelSectionTest, NoChannelPrintsTheFrameAlone)
{
    RadioData.ChannelCount = 0;
    RecordingSurface s = run({0});
    ASSERT_EQ(s.pages, 1);
    const QStringList texts = s.textsOnPage(1);
    // With no channels, the page's last two texts are the section title and the footer.
    EXPECT_EQ(texts[texts.size() - 2], GetLangText(3009));
    EXPECT_EQ(texts.last(), QStringLiteral("- 1 -"));
}

TEST_F(ChannelSectionTest, BlockRowsAndTheirPlaces)
{
    UseChannels({1});
    RecordingSurface s = run({0});
    const DrawnText* title = s.find(GetLangText(1751) + QStringLiteral(" 1"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, PercentX(5));
    // Eleven rows follow the title, one line each, no empty line.
    QList<double> rowsY;
    for (const DrawnText& d : s.drawn) {
        // Each distinct y drawn at 10 % below the block title counts as one row line.
        if (d.y > title->y && qAbs(d.x - PercentX(10)) < 0.01 && !rowsY.contains(d.y))
            rowsY << d.y;
    }
    ASSERT_EQ(rowsY.size(), 11);
    // Row i sits (i + 1) × 200 below the rounded title y. For example, the eleventh row is 2200
    // below it.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(rowsY[i], std::nearbyint(title->y) + 200 * (i + 1));
    // Rows 2 and 11 have no right pair.
    for (int row : {1, 10}) {
        for (const DrawnText& d : s.drawn)
            EXPECT_FALSE(d.y == rowsY[row] && d.x > PercentX(50)) << d.text.toStdString();
    }
    // The receive frequency stands at 30 % and the transmit frequency at 75 %, both with five
    // decimals and "MHz".
    EXPECT_EQ(ValueOf(s, GetLangText(1101), 30), QStringLiteral("445.12500 MHz"));
    EXPECT_EQ(ValueOf(s, GetLangText(1140), 75), QStringLiteral("445.12500 MHz"));
}

TEST_F(ChannelSectionTest, ValueTexts)
{
    // Labels and expected texts are functions so that they are read only after FreshData and the
    // run of each case, in the state that run leaves.
    struct Case {
        const char* what;
        std::function<void(ChannelRecord&)> set;
        std::function<QString()> label;
        double at;
        std::function<QString()> expected;
    };
    auto lang = [](int key) { return [key] { return GetLangText(key); }; };
    auto text = [](const char* t) { return [t] { return QString::fromUtf8(t); }; };
    // The channel dialog is built only so FormView can read its captions, which the report is
    // expected to reuse as labels.
    const FrmCHEdit dialog;
    const FormView v(&dialog);
    auto caption = [&v](const char* name) { return [&v, name] { return v.text(QLatin1String(name)); }; };
    // Some worked values follow. Offset 500000 gives "+ 5000.00 KHz", and with direction 0, 1250
    // gives "12.50 KHz" after text 1210. DCS code 19 is octal 23, so "D023I" when inverted. DTMF
    // code 5 shows as "M6". A transmit frequency of all F prints only " MHz".
    const Case cases[] = {
        {"no transmit frequency", [](ChannelRecord& c) { c.TxFreq = "FFFFFFFFF"; }, lang(1140), 75, text(" MHz")},
        {"plus offset", [](ChannelRecord& c) { c.OffsetDir = 2; c.OffsetFreq = 500000; }, lang(1102), 30, text("+ 5000.00 KHz")},
        {"offset off", [](ChannelRecord& c) { c.OffsetDir = 0; c.OffsetFreq = 1250; }, lang(1102), 30, [] { return GetLangText(1210) + " 12.50 KHz"; }},
        {"CTCSS past the list", [](ChannelRecord& c) { c.ToneType1 = 1; c.CtcssIndex1 = 60; }, caption("Label2_5"), 30, text("62.5")},
        {"DCS past the list", [](ChannelRecord& c) { c.ToneType2 = 2; c.DcsCode2 = 600; }, caption("Label2_10"), 75, text("D000N")},
        {"DCS inverted", [](ChannelRecord& c) { c.ToneType1 = 2; c.DcsCode1 = 19; c.DcsInvert1 = 1; }, caption("Label2_5"), 30, text("D023I")},
        {"no tone", [](ChannelRecord& c) { c.ToneType1 = 0; }, caption("Label2_5"), 30, lang(1206)},
        {"2-tone", [](ChannelRecord& c) { c.SignallingType = 2; c.TwoToneCodeNo = 5; }, caption("Label2_4"), 30, text("2tone 5")},
        {"DTMF", [](ChannelRecord& c) { c.SignallingType = 1; c.DtmfCodeNo = 5; }, caption("Label2_4"), 30, text("DTMF M6")},
        {"5-tone", [](ChannelRecord& c) { c.SignallingType = 3; c.FiveToneCodeNo = 7; }, caption("Label2_4"), 30, text("5tone 7")},
        {"power past the list", [](ChannelRecord& c) { c.TxPower = 3; }, lang(1109), 75, text("")},
        {"bandwidth", [](ChannelRecord& c) { c.Bandwidth = 1; }, lang(1106), 30, text("20KHz")},
        {"busy lock", [](ChannelRecord& c) { c.BusyLock = 2; }, caption("Label2_13"), 30, text("Busy")},
        {"squelch from the full list", [](ChannelRecord& c) { c.SquelchMode = 4; }, caption("Label2_9"), 75, lang(1788)},
        {"name trimmed", [](ChannelRecord& c) { c.ChannelName = "AB"; }, caption("Label1_2"), 30, text("AB")},
        {"on", [](ChannelRecord& c) { c.TxInhibit = 1; }, caption("Check1"), 30, text("ON")},
        {"odd on/off value", [](ChannelRecord& c) { c.Compander = 2; }, caption("Check5"), 75, text("")},
        {"call tone 3, pattern 2 unused", [](ChannelRecord& c) { RadioData.RogerBeepTable[1].RepeatCount = 0; c.CallTonePattern = 3; }, lang(1141), 75, text("3")},
        {"call tone without item", [](ChannelRecord& c) { c.CallTonePattern = 9; }, lang(1141), 75, [] { return GetBuiltinText(29200); }},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh data with one channel, applies its single change to that
        // channel, and expects the print still to complete.
        FreshData();
        UseChannels({1});
        c.set(ChannelTable[0]);
        RecordingSurface s = run({0});
        EXPECT_TRUE(PrintCompleted) << c.what;
        EXPECT_EQ(ValueOf(s, c.label(), c.at), c.expected()) << c.what;
    }
}

TEST_F(ChannelSectionTest, DamagedFrequenciesReportOnceAndThePrintGoesOn)
{
    UseChannels({1, 2, 3});
    // Two channels carry frequencies that are not numeric. Only one message, "Not IsNumeric", may
    // be shown, and all three blocks are still drawn.
    ChannelTable[0].RxFreq = "4451X2500";
    ChannelTable[2].TxFreq = "ABCDEFGHI";
    RecordingSurface s = run({0});
    EXPECT_TRUE(PrintCompleted);
    EXPECT_EQ(Script().texts(), QStringList{QStringLiteral("Not IsNumeric")});
    EXPECT_EQ(BlockTitles(s, 1), (QStringList{"1", "2", "3"}));
}

TEST_F(ChannelSectionTest, ChineseCaptionsAreTheDialogs)
{
    UseLanguage(2);
    UseChannels({1});
    ChannelTable[0].ScanAdd = 1;
    ChannelTable[0].Reverse = 0;
    const FrmCHEdit dialog;
    const FormView v(&dialog);
    RecordingSurface s = run({0});
    // In language 2, ScanAdd 1 prints the Chinese "on" and Reverse 0 the Chinese "off". The
    // Label2_7 value is the first item of the dialog's Combo1_7.
    EXPECT_EQ(ValueOf(s, v.text(QStringLiteral("Check6")), 30), QString::fromUtf8("开"));
    EXPECT_EQ(ValueOf(s, v.text(QStringLiteral("Check4_0")), 30), QString::fromUtf8("关"));
    EXPECT_EQ(ValueOf(s, v.text(QStringLiteral("Label2_7")), 30), v.items(QStringLiteral("Combo1_7")).value(0));
    EXPECT_TRUE(s.find(QString::fromUtf8("信道信息")));
}

}  // namespace
