// The print captions, the page frame and the print driver on the recording
// surface.

#include "reportfixture.h"

#include "data/ui/formview.h"
#include "editors/frmoption.h"
#include "fulldata.h"
#include "report/reportwriter.h"
#include "signalling/frmdtmf.h"

#include <algorithm>
#include <memory>

#include <QLocale>

namespace {

// This is a plain TEST without the fixture, so it calls InitPrintStrings itself and restores the
// language at the end.
TEST(PrintStrings, OnOffTextByValueAndLanguage)
{
    InitPrintStrings();
    struct Case {
        int lang, value;
        const char* text;
    };
    // Language 1 gives the English texts and language 2 the Chinese texts; any value other than 0
    // or 1 gives the empty text.
    const Case cases[] = {
        {1, 0, "OFF"}, {1, 1, "ON"}, {2, 0, "关"}, {2, 1, "开"},
        // Values a damaged file may hold print nothing.
        {1, 2, ""},    {2, 2, ""},   {1, -1, ""},  {1, 255, ""},
    };
    for (const Case& c : cases) {
        UseLanguage(c.lang);
        EXPECT_EQ(OnOffText(c.value), QString::fromUtf8(c.text)) << c.lang << " " << c.value;
    }
    // The language goes back to English for the tests that follow.
    UseLanguage(1);
}

// InitPrintStrings builds the titles from the variant selected at that moment, so it must run
// again after each SelectVariant.
TEST(PrintStrings, OnlyTheReportTitleNamesTheBuild)
{
    SelectVariant(VhfVariant());
    InitPrintStrings();
    EXPECT_EQ(ReportTitle[1], QStringLiteral("ZR_512L Radio Programming Information"));
    EXPECT_EQ(ReportTitle[2], QString::fromUtf8("ZR_512L 对讲机编程信息"));
    // The channel caption keeps "UHF" even in the L build, so only the title changes with the
    // variant.
    EXPECT_EQ(ChannelItemText[2], QString::fromUtf8("UHF信道信息"));
    // Later tests expect ZR_512H, so the UHF variant is restored here.
    SelectVariant(UhfVariant());
    InitPrintStrings();
    EXPECT_EQ(ReportTitle[1], QStringLiteral("ZR_512H Radio Programming Information"));
    EXPECT_EQ(ReportTitle[2], QString::fromUtf8("ZR_512H 对讲机编程信息"));
    // The table is indexed by language from 1, and slot 0 stays empty.
    EXPECT_TRUE(ReportTitle[0].isEmpty());
}

class WriterTest : public ReportTest {};

// On this surface a line is 200 high: first sits at 1000, second at 1200 and third at 1400. The
// two breaks after third and the print's own line end bring y to 2000 for fourth, and fourth's
// line end leaves y at 2200.
TEST_F(WriterTest, EveryPrintEndsItsLineAndLineBreaksStartFurtherLines)
{
    // A page of 10000 by 10000 is large enough that no page break happens.
    RecordingSurface s(QSizeF(10000, 10000));
    ReportWriter w(s, FixedReportTime);
    w.setX(500);
    w.setY(1000);
    w.print(QStringLiteral("first\r\nsecond"));
    w.print(QStringLiteral("third\r\n\r\n"));
    w.print(QStringLiteral("fourth"));
    // A page goes to the surface when it is complete.
    EXPECT_TRUE(s.drawn.isEmpty());
    // finish hands the last, incomplete page to the surface.
    w.finish();
    ASSERT_EQ(s.drawn.size(), 4);
    EXPECT_EQ(s.drawn[0].x, 500);
    EXPECT_EQ(s.drawn[0].y, 1000);
    // A line break goes back to the left edge.
    EXPECT_EQ(s.drawn[1].x, 0);
    EXPECT_EQ(s.drawn[1].y, 1200);
    EXPECT_EQ(s.drawn[2].y, 1400);
    // Two empty lines after "third".
    EXPECT_EQ(s.drawn[3].y, 2000);
    EXPECT_EQ(w.y(), 2200);
    EXPECT_EQ(w.x(), 0);
}

TEST_F(WriterTest, RowItemsShareTheRoundedLine)
{
    struct Case {
        double y, saved;
    };
    // Halves go to the even neighbour.
    const Case cases[] = {{100.4, 100}, {100.5, 100}, {101.5, 102}, {101.6, 102}};
    for (const Case& c : cases) {
        RecordingSurface s(QSizeF(10000, 10000));
        ReportWriter w(s, FixedReportTime);
        w.setY(c.y);
        w.row({{10, QStringLiteral("label")}, {50, QStringLiteral("value\r\n")}});
        w.finish();
        ASSERT_EQ(s.drawn.size(), 2);
        EXPECT_EQ(s.drawn[0].y, c.saved);
        EXPECT_EQ(s.drawn[1].y, c.saved);
        // Row positions are percents of the width: 10 % and 50 % of 10000 give 1000 and 5000.
        EXPECT_EQ(s.drawn[0].x, 1000);
        EXPECT_EQ(s.drawn[1].x, 5000);
        // A value ending in a line break leaves an empty line after the row.
        EXPECT_EQ(w.y(), c.saved + 400);
    }
}

TEST_F(WriterTest, HeaderAndFooterFrameThePage)
{
    RecordingSurface s;
    ReportWriter w(s, FixedReportTime);
    w.pageStart(QStringLiteral("Section"), 2);
    w.pageEnd();
    w.finish();
    const double W = s.pageSize().width();
    const double H = s.pageSize().height();
    const QString title = QStringLiteral("ZR_512H Radio Programming Information");
    ASSERT_GE(s.drawn.size(), 9);
    const DrawnText& t = s.drawn[0];
    EXPECT_EQ(t.text, title);
    EXPECT_EQ(t.points, 25);
    EXPECT_TRUE(t.bold);
    // The recording surface measures 10 per point per character, so the 37 characters at 25 points
    // are 9250 wide and centred at (W - 9250) / 2.
    EXPECT_NEAR(t.x, (W - title.size() * 250) / 2, 0.01);
    EXPECT_NEAR(t.y, H * 0.02, 0.01);
    const QLocale locale;
    const QDateTime now = FixedReportTime();
    EXPECT_EQ(s.drawn[1].text, locale.toString(now.date(), QLocale::ShortFormat) +
                                   QStringLiteral("    ") +
                                   locale.toString(now.time(), QLocale::ShortFormat));
    // The date and time start at three quarters of the width.
    EXPECT_NEAR(s.drawn[1].x, W * 3 / 4, 0.01);
    EXPECT_EQ(s.drawn[1].points, 10);
    const QStringList rows = {QStringLiteral("Model Type"), QStringLiteral("ZR-512H"),
                              QStringLiteral("Frequency"),  BandText,
                              QStringLiteral("File Name"),  QStringLiteral("new.dat")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.drawn[2 + i].text, rows[i]);
        // The six header texts alternate between labels at 8 % and values at 25 % of the width.
        EXPECT_NEAR(s.drawn[2 + i].x, i % 2 ? W * 0.25 : W * 0.08, 0.01);
        EXPECT_TRUE(s.drawn[2 + i].bold);
    }
    // One empty line after the file name, then the section at 10 points.
    const DrawnText& section = s.drawn[8];
    EXPECT_EQ(section.text, QStringLiteral("Section"));
    EXPECT_FALSE(section.bold);
    // 400 below the file name row is its line end plus one empty line.
    EXPECT_EQ(section.y, s.drawn[6].y + 400);
    const DrawnText& footer = s.drawn.last();
    EXPECT_EQ(footer.text, QStringLiteral("- 1 -"));
    EXPECT_NEAR(footer.y, H - H * 0.03, 0.01);
    // The footer "- 1 -" has 5 characters at 10 points, 500 wide, and is centred at 97 % of the
    // height.
    EXPECT_NEAR(footer.x, (W - 5 * 100) / 2, 0.01);
}

TEST_F(ReportTest, TheVhfProgramNamesItselfInTheHeader)
{
    SelectVariant(VhfVariant());
    // The startup defaults and the print strings are set up again after the variant changes, so
    // the header shows the L model.
    InitStartupDefaults();
    InitPrintStrings();
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        RecordingSurface s = run({7});
        const QStringList texts = s.textsOnPage(1);
        EXPECT_EQ(texts[0], lang == 1 ? QStringLiteral("ZR_512L Radio Programming Information")
                                       : QString::fromUtf8("ZR_512L 对讲机编程信息"));
        // Texts 0 to 5 are the title, the date, then the label and value pairs for the model and
        // the band.
        EXPECT_EQ(texts[3], QStringLiteral("ZR-512L"));
        EXPECT_EQ(texts[5], BandText);
    }
    SelectVariant(UhfVariant());
    InitPrintStrings();
}

TEST_F(ReportTest, NoSectionMakesNoPage)
{
    // Only the two boxes without a section: the document ends empty.
    RecordingSurface s = run({1, 2});
    // Flags 1 and 2 select no section; the run still completes and finishes the surface, but with
    // no page.
    EXPECT_TRUE(PrintCompleted);
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(s.pages, 0);
    EXPECT_TRUE(s.drawn.isEmpty());
}

TEST_F(ReportTest, PagesRunOnAndNoBlankSheetFollows)
{
    RecordingSurface s = run({7, 8});
    EXPECT_TRUE(PrintCompleted);
    ASSERT_EQ(s.pages, 2);
    for (int page = 1; page <= 2; ++page) {
        const QStringList texts = s.textsOnPage(page);
        EXPECT_EQ(texts.first(), QStringLiteral("ZR_512H Radio Programming Information"));
        EXPECT_EQ(texts.last(), QStringLiteral("- %1 -").arg(page));
    }
    EXPECT_TRUE(s.textsOnPage(1).contains(QStringLiteral("Communication Book")));
    EXPECT_TRUE(s.textsOnPage(2).contains(QStringLiteral("Embedded Message")));
}

// When a page's texts would run into its footer or off the printable area,
// the report is drawn smaller as a whole, every page by the same factor; a
// report whose pages fit is drawn as laid out.
TEST_F(ReportTest, APageThatDoesNotFitDrawsTheReportSmallerAsAWhole)
{
    FullData();
    // The printable area of US Letter with 10 mm margins: five channel blocks
    // run past the footer; the three of the last channel page and the other
    // sections would fit.
    const QSizeF letter(11106, 14706);
    struct Case {
        QList<int> flags;
        int pages;
        QList<int> looked;  // pages looked at: full and short channel pages, others
    };
    const Case cases[] = {
        {{0}, 103, {1, 102, 103}},
        {{0, 3, 4, 5, 6, 7, 8, 9}, 112, {1, 103, 104, 112}},
    };
    for (const Case& c : cases) {
        PrintItemFlags = {};
        for (int f : c.flags)
            PrintItemFlags[size_t(f)] = 1;
        RecordingSurface s(letter);
        ASSERT_TRUE(RunReport(s));
        ASSERT_EQ(s.pages, c.pages);
        const double W = s.pageSize().width();
        const double H = s.pageSize().height();
        // The scale is read from the title, whose font is nominally 25 points.
        const double scale = s.drawn.first().points / 25;
        EXPECT_LT(scale, 1);
        for (int page : c.looked) {
            SCOPED_TRACE(page);
            QList<DrawnText> texts;
            for (const DrawnText& d : s.drawn) {
                if (d.page == page)
                    texts << d;
            }
            ASSERT_EQ(texts.first().text, QStringLiteral("ZR_512H Radio Programming Information"));
            EXPECT_DOUBLE_EQ(texts.first().points, 25 * scale);
            const DrawnText footer = texts.takeLast();
            EXPECT_EQ(footer.text, QStringLiteral("- %1 -").arg(page));
            EXPECT_NEAR(footer.y, H - H * 0.03, 0.01);
            EXPECT_DOUBLE_EQ(footer.points, 10 * scale);
            // The left edge plus half of the text's width falls on the middle of the page, so the
            // footer stays centred after scaling.
            EXPECT_NEAR(footer.x + footer.points * 10 * footer.text.size() / 2, W / 2, 0.01);
            for (const DrawnText& d : texts) {
                // Fonts and distances shrink alike.
                EXPECT_DOUBLE_EQ(d.points, (d.points > 10 * scale ? 25 : 10) * scale) << d.text.toStdString();
                EXPECT_GE(d.x, 0) << d.text.toStdString();
                EXPECT_LE(d.x + d.points * 10 * d.text.size(), W) << d.text.toStdString();
                EXPECT_LT(d.y + ReportLineHeight(d.points), footer.y) << d.text.toStdString();
            }
        }
        // A channel block's rows: labels at 10 % and values at 30 % of the
        // width, one line apart.
        const DrawnText* rx = s.find(QStringLiteral("RX Freq"));
        ASSERT_TRUE(rx);
        const qsizetype i = rx - s.drawn.data();
        ASSERT_LT(i + 4, s.drawn.size());
        EXPECT_EQ(s.drawn[i + 4].text, QStringLiteral("Offset"));
        // The value follows its label at 30 % against 10 % of the width, 20 % apart before
        // scaling; four texts after the label, Offset starts the next row.
        EXPECT_NEAR(s.drawn[i + 1].x - rx->x, W * 0.2 * scale, 0.5);
        EXPECT_NEAR(s.drawn[i + 4].y - rx->y, ReportLineHeight(10) * scale, 0.5);
    }
    // On the report's own A4 nothing of a full data file is scaled.
    const RecordingSurface a4 = run({0, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(PrintCompleted);
    for (const DrawnText& d : a4.drawn)
        EXPECT_TRUE(d.points == 10 || d.points == 25) << d.page << " " << d.text.toStdString();
}

TEST_F(ReportTest, AFailureDiscardsTheDrawingAndEndsTheRun)
{
    PrintItemFlags = {};
    PrintItemFlags[7] = 1;
    PrintItemFlags[8] = 1;
    RecordingSurface s;
    // The surface fails at its twentieth text, so nineteen texts stand recorded; the run returns
    // false, aborts the surface and shows no message.
    s.failAtText = 20;
    EXPECT_FALSE(RunReport(s));
    EXPECT_FALSE(PrintCompleted);
    EXPECT_TRUE(s.aborted);
    EXPECT_FALSE(s.finished);
    EXPECT_EQ(s.drawn.size(), 19);
    EXPECT_TRUE(Script().shown.isEmpty());
}

TEST_F(ReportTest, EveryHiddenDialogIsReleasedAlsoWhenItsSectionFails)
{
    const int before = QApplication::topLevelWidgets().size();
    for (int flag : {0, 3, 4, 5, 6, 8, 9}) {
        // failAt 0 means no failure, so RunReport is expected to succeed exactly in that case and
        // to fail at the twelfth text otherwise.
        for (int failAt : {0, 12}) {
            PrintItemFlags = {};
            PrintItemFlags[size_t(flag)] = 1;
            RecordingSurface s;
            s.failAtText = failAt;
            EXPECT_EQ(RunReport(s), failAt == 0) << flag;
            // The number of top-level widgets must match the count taken before, after a success
            // and after a failure alike.
            EXPECT_EQ(QApplication::topLevelWidgets().size(), before) << flag << " " << failAt;
        }
    }
}

}  // namespace

namespace {

// The section titles in print order, from the dialogs and the caption tables.
QStringList SectionTitles()
{
    // Flags 1 and 2 have no section, so ten flags give these eight titles in print order.
    return {GetLangText(3009),
            FormView(std::make_unique<FrmOption>().get()).caption(),
            FormView(std::make_unique<FrmDTMF>().get()).caption(),
            OptionText(60051),
            OptionText(60052),
            InLanguage(CommBookItemText),
            InLanguage(EmbeddedMessageItemText),
            GetLangText(2600)};
}

TEST_F(ReportTest, EverySectionInOrderForDefaultAndFullData)
{
    struct Case {
        bool full;
        int lang;
        QList<int> pagesPerSection;
    };
    const Case cases[] = {
        {false, 1, {1, 1, 1, 1, 1, 1, 1, 1}},
        {false, 2, {1, 1, 1, 1, 1, 1, 1, 1}},
        {true, 1, {103, 1, 1, 1, 3, 1, 1, 1}},
        {true, 2, {103, 1, 1, 1, 3, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh default data, so a full case does not carry into the next
        // one.
        FreshData();
        if (c.full)
            FullData();
        UseLanguage(c.lang);
        const QStringList titles = SectionTitles();
        RecordingSurface s = run({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        ASSERT_TRUE(PrintCompleted);
        int page = 1;
        for (int i = 0; i < titles.size(); ++i) {
            // Every page of a section: the header, then its title.
            for (int k = 0; k < c.pagesPerSection[i]; ++k, ++page) {
                const QStringList texts = s.textsOnPage(page);
                // Text 8 is the section title, after the report title, the date and the six header
                // texts.
                ASSERT_GT(texts.size(), 9) << page;
                EXPECT_EQ(texts[0], InLanguage(ReportTitle)) << page;
                // Only the pages after the first of the 5-tone section carry the shorter title
                // "5Tone".
                EXPECT_EQ(texts[8], i == 4 && k > 0 ? QStringLiteral("5Tone") : titles[i]) << page;
                EXPECT_EQ(texts.last(), QStringLiteral("- %1 -").arg(page));
            }
        }
        // After the loop, page is one past the last page checked, so the pages counted must equal
        // the surface's total.
        EXPECT_EQ(s.pages, page - 1);
    }
}

}  // namespace

namespace {

TEST_F(ReportTest, ALongDataFilePathKeepsItsFileNameOnThePage)
{
    // Four copies of the folder make the path wider than the room left after 25 % of the width.
    const QString folder = QStringLiteral("/home/operator/Documents/radio-programming/").repeated(4);
    const QString name = QStringLiteral("site-north-backup.dat");
    struct Case {
        QString path;
        bool whole;
    };
    const Case cases[] = {
        {QStringLiteral("/home/operator/") + name, true},
        {folder + name, false},
    };
    for (const Case& c : cases) {
        DataFileName = c.path;
        RecordingSurface s = run({7});
        const DrawnText* label = s.find(QStringLiteral("File Name"));
        ASSERT_TRUE(label);
        // The value is drawn directly after its label and on the same line.
        const DrawnText& file = s.drawn[label - s.drawn.data() + 1];
        EXPECT_EQ(file.x, PercentX(25));
        EXPECT_EQ(file.y, label->y);
        EXPECT_LE(file.x + s.textWidth(file.text), s.pageSize().width());
        if (c.whole) {
            EXPECT_EQ(file.text, c.path);
        } else {
            // A path that is too long loses its start: it begins with an ellipsis (U+2026) and
            // keeps the slash and the file name at its end.
            EXPECT_TRUE(file.text.startsWith(QChar(0x2026))) << file.text.toStdString();
            EXPECT_TRUE(file.text.endsWith(QLatin1Char('/') + name)) << file.text.toStdString();
            // One more character would no longer fit, so the path is shortened no more than the
            // page needs.
            EXPECT_GT(file.x + s.textWidth(file.text + QStringLiteral("x")), s.pageSize().width());
        }
    }
}

}  // namespace
