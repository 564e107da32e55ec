// The 5-tone section: settings from the dialog, info codes and call list
// from the record, and the call list's page breaks.

#include "reportfixture.h"

#include "data/ui/formview.h"
#include "signalling/frm5tone.h"

namespace {

// The texts that are drawn: empty ones are not.
QStringList Drawn(QStringList texts)
{
    // Empty texts are never drawn, so expected lines built from dialog captions drop their empty
    // entries.
    texts.removeAll(QString());
    return texts;
}

class FiveToneSectionTest : public ReportTest {
protected:
    FiveToneRecord& record() { return RadioData.Signalling.FiveTone; }

    // An entry marked used gets the given code, length, standard and tone, and a name "E<i>" that
    // lets tests find its row.
    void useEntry(int i, const char* code, int length, int standard = 0, int tone = 7)
    {
        FiveToneEntry& e = record().Entries[size_t(i)];
        e.EmptyFlag = 0;
        e.Code = code;
        e.CodeLength = quint8(length);
        e.Standard = quint8(standard);
        e.ToneLength = quint8(tone);
        e.Name = QStringLiteral("E%1").arg(i);
    }

    // The texts drawn on the line where `first` is drawn at x percent (its
    // last such line with `last`).
    static QStringList Line(const RecordingSurface& s, const QString& first, double percent,
                            bool last = false)
    {
        // The scan runs forward, or backward when `last` is set, to the first text equal to
        // `first` at the percent. It then returns every text on that page and y, in draw order, or
        // an empty list if there is no match.
        for (int i = 0; i < s.drawn.size(); ++i) {
            const DrawnText& d = s.drawn[last ? s.drawn.size() - 1 - i : i];
            if (d.text == first && qAbs(d.x - PercentX(percent)) < 0.01) {
                QStringList line;
                for (const DrawnText& o : s.drawn)
                    if (o.page == d.page && o.y == d.y)
                        line << o.text;
                return line;
            }
        }
        return {};
    }
};

TEST_F(FiveToneSectionTest, SettingsInfoCodesAndPttIdAsTheDialogShowsThem)
{
    // Info code 1 is fully valid. Info code 2 has a function and a response past their lists and
    // length 0, so only its number should print.
    InfoCodeRecord& info = record().InfoCodes[0];
    info.DecodeFunction = 1;
    info.DecodeResponse = 2;
    info.CodeLength = 5;
    info.Code = "123456789ABC";
    info.Name = "FIRST";
    InfoCodeRecord& odd = record().InfoCodes[1];
    odd.DecodeFunction = 7;   // past the function list
    odd.DecodeResponse = 3;   // past the response list
    odd.CodeLength = 0;
    odd.Code = "999";
    record().SideTone = 1;
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        const Frm5Tone d;
        const FormView v(&d);
        RecordingSurface s = run({6});
        ASSERT_EQ(s.pages, 1);
        // The ninth text on page 1 is the section title, which is the dialog's window caption.
        EXPECT_EQ(s.textsOnPage(1)[8], v.caption());
        EXPECT_EQ(Line(s, v.text(QStringLiteral("Label1_0")), 10),
                  Drawn({v.text(QStringLiteral("Label1_0")), v.text(QStringLiteral("Text2")),
                               v.text(QStringLiteral("Label1_1")), v.text(QStringLiteral("Combo1_1"))}));
        // The settings rows pair Label1_i with Combo1_i and Label1_(i+1) with Combo1_(i+1) for i =
        // 2, 4, 6, 8.
        for (int i = 2; i <= 8; i += 2) {
            const QString label = v.text(QStringLiteral("Label1_%1").arg(i));
            EXPECT_EQ(Line(s, label, 10),
                      Drawn({label, v.text(QStringLiteral("Combo1_%1").arg(i)),
                                   v.text(QStringLiteral("Label1_%1").arg(i + 1)),
                                   v.text(QStringLiteral("Combo1_%1").arg(i + 1))}));
        }
        EXPECT_EQ(Line(s, v.text(QStringLiteral("Check1")), 10),
                  (QStringList{v.text(QStringLiteral("Check1")), OnOffText(1)}));
        // The response of info code 1 comes from the fixed list of three.
        EXPECT_EQ(Line(s, QStringLiteral("1"), 10),
                  (QStringList{"1", v.items(QStringLiteral("Combo7_0")).value(1), OptionText(60059),
                               "12345", "FIRST"}));
        // Function 7, response 3, length 0 and an empty name draw nothing, so the row holds its
        // number "2" alone.
        EXPECT_EQ(Line(s, QStringLiteral("2"), 10), QStringList{"2"});
        // Info code rows 3 to 8 are also drawn, even with default values.
        for (int n = 3; n <= 8; ++n)
            EXPECT_FALSE(Line(s, QString::number(n), 10).isEmpty()) << n;
        EXPECT_EQ(Line(s, v.text(QStringLiteral("Frame1_0")), 10),
                  Drawn({v.text(QStringLiteral("Frame1_0")), v.text(QStringLiteral("Text4_0")),
                               v.text(QStringLiteral("Combo4_0")), v.text(QStringLiteral("Combo5_0"))}));
        EXPECT_FALSE(Line(s, v.text(QStringLiteral("Frame1_1")), 10).isEmpty());
        // The PTT-ID heads stand over their values: grid heads 2 to 4.
        const QString grid = QStringLiteral("MSHFlexGrid1");
        EXPECT_EQ(Line(s, v.cell(grid, 0, 2), 35),
                  (QStringList{v.cell(grid, 0, 2), v.cell(grid, 0, 3), v.cell(grid, 0, 4)}));
    }
}

TEST_F(FiveToneSectionTest, CallListRows)
{
    // Entry 0 has code "1E3", length 3, standard 2 and tone 3.
    useEntry(0, "1E3", 3, 2, 3);
    useEntry(1, "  456  ", 0);        // length 0: not listed
    useEntry(2, "789", 41);           // length above 40: not listed
    useEntry(3, "12345", 5, 13, 10);
    record().Entries[3].EmptyFlag = 1;  // listed all the same
    useEntry(4, "  55  ", 2, 14, 0);  // no standard of that number
    useEntry(5, "6", 1, 0, 11);
    const Frm5Tone d;
    const FormView v(&d);
    const QStringList standards = v.items(QStringLiteral("Combo2"));
    ASSERT_EQ(standards.size(), 14);
    RecordingSurface s = run({6});
    ASSERT_EQ(s.pages, 1);
    // The last match is used because the numbers 0 to 8 also head the info code rows at 10 %,
    // which are drawn earlier. Tone 3 prints "30", and tone 10 prints "100" below.
    EXPECT_EQ(Line(s, QStringLiteral("0"), 10, true), (QStringList{"0", "1E3", standards[2], "30", "E0"}));
    EXPECT_EQ(Line(s, QStringLiteral("3"), 10, true).mid(1), (QStringList{"12345", standards[13], "100", "E3"}));
    // An empty standard text is not drawn.
    EXPECT_EQ(Line(s, QStringLiteral("4"), 10, true).mid(1), (QStringList{"55", "70", "E4"}));
    EXPECT_EQ(Line(s, QStringLiteral("5"), 10, true).mid(1), (QStringList{"6", standards[0], "70", "E5"}));
    // Entries with length 0 or above 40 draw no row, so their names E1 and E2 are absent.
    EXPECT_FALSE(s.find(QStringLiteral("E1")));
    EXPECT_FALSE(s.find(QStringLiteral("E2")));
    // The call-list head row is the grid's heads.
    const QString grid = QStringLiteral("MSHFlexGrid1");
    // The head row leaves out grid column 1 and draws heads 0, 2, 3, 4 and 5.
    EXPECT_EQ(Line(s, v.cell(grid, 0, 0), 10),
              (QStringList{v.cell(grid, 0, 0), v.cell(grid, 0, 2), v.cell(grid, 0, 3),
                           v.cell(grid, 0, 4), v.cell(grid, 0, 5)}));
}

TEST_F(FiveToneSectionTest, NoUsedEntryEndsAfterTheHeadRow)
{
    for (FiveToneEntry& e : record().Entries)
        e.CodeLength = 0;
    const Frm5Tone d;
    const QString head = FormView(&d).cell(QStringLiteral("MSHFlexGrid1"), 0, 0);
    RecordingSurface s = run({6});
    ASSERT_EQ(s.pages, 1);
    const QStringList texts = s.textsOnPage(1);
    const int at = texts.lastIndexOf(head);
    ASSERT_GE(at, 0);
    // Six texts are the five call-list heads and the footer.
    EXPECT_EQ(texts.size() - at, 6);  // the head row, then the footer
    // Two empty lines before the head row.
    const DrawnText* headText = &s.drawn[s.drawn.size() - 6];
    const DrawnText* before = &s.drawn[s.drawn.size() - 7];
    // The head row's first text is sixth from the end. It stands three lines, 600, below the text
    // before it, leaving two empty lines.
    EXPECT_EQ(headText->y, std::nearbyint(before->y) + 3 * 200);
}

TEST_F(FiveToneSectionTest, AFullCallListBreaksPagesAtTheLowestRows)
{
    for (int i = 0; i < 100; ++i)
        useEntry(i, "12345", 5);
    const Frm5Tone d;
    const QString head = FormView(&d).cell(QStringLiteral("MSHFlexGrid1"), 0, 0);
    RecordingSurface s = run({6});
    ASSERT_GT(s.pages, 1);
    const double H = s.pageSize().height();
    // The break line is 95 % of the page height, computed in float arithmetic.
    const double breakAt = double(float(H) - float(H) * 5.0f / 100.0f);
    int next = 0;
    for (int page = 1; page <= s.pages; ++page) {
        const QStringList texts = s.textsOnPage(page);
        EXPECT_EQ(texts.last(), QStringLiteral("- %1 -").arg(page));
        if (page > 1) {
            // Header, "5Tone", two empty lines, the head row.
            EXPECT_EQ(texts[8], QStringLiteral("5Tone"));
            EXPECT_EQ(texts[9], head);
        }
        // The entry rows of the page, in order.
        double lastBottom = 0;
        for (const DrawnText& t : s.drawn) {
            // Rows are matched in number order through `next`. A number counts only after the one
            // before it was found, and only more than 2000 below the document's first drawn text.
            if (t.page == page && t.text == QString::number(next) &&
                qAbs(t.x - PercentX(10)) < 0.01 && t.y > s.drawn[0].y + 2000) {
                ++next;
                // A row's bottom is its y plus the 200 line height.
                lastBottom = t.y + 200;
                EXPECT_LT(t.y, breakAt) << next - 1;
            }
        }
        // Every page but the last takes rows until one reaches the break line. The last row of
        // each page must also end within 97 % of the height.
        if (page < s.pages) {
            EXPECT_GE(lastBottom, breakAt) << page;
        }
        EXPECT_LE(lastBottom, H * 0.97) << page;
    }
    EXPECT_EQ(next, 100);
}

TEST_F(FiveToneSectionTest, ChineseSideToneAndTheContinuationTitle)
{
    UseLanguage(2);
    record().SideTone = 0;
    for (int i = 0; i < 100; ++i)
        useEntry(i, "12345", 5);
    const Frm5Tone d;
    RecordingSurface s = run({6});
    EXPECT_EQ(Line(s, FormView(&d).text(QStringLiteral("Check1")), 10).value(1), QString::fromUtf8("关"));
    // Page 2 is headed "5Tone" even in language 2.
    EXPECT_EQ(s.textsOnPage(2)[8], QStringLiteral("5Tone"));
}

}  // namespace

namespace {

// The call-list rows drawn on a page, by their numbers at 10 %.
int CallListRowsOn(const RecordingSurface& s, int page, int total)
{
    int rows = 0;
    // Each number from 0 to total − 1 counts once if it is drawn on the page at 10 %, more than
    // 2000 below the first drawn text.
    for (int n = 0; n < total; ++n) {
        for (const DrawnText& t : s.drawn) {
            if (t.page == page && t.text == QString::number(n) && qAbs(t.x - PercentX(10)) < 0.01 &&
                t.y > s.drawn[0].y + 2000) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST_F(FiveToneSectionTest, TheLastEntryReachingTheBreakLineAddsNoPage)
{
    // Entries past `count` get length 0, so exactly the first `count` are listed.
    auto useFirst = [this](int count) {
        for (int i = 0; i < FiveToneRecord::EntryCount; ++i)
            useEntry(i, "12345", i < count ? 5 : 0);
    };
    // How many rows the first page takes when more follow.
    useFirst(FiveToneRecord::EntryCount);
    // With every entry used, the first page's row count is how many rows fit before the break.
    const int firstPage = CallListRowsOn(run({6}), 1, FiveToneRecord::EntryCount);
    ASSERT_GT(firstPage, 10);
    struct Case {
        int used;
        int pages;
        int rowsOnLastPage;
    };
    // Using exactly the number of rows that fit must not add a page, even though the last row
    // reaches the break line. One more row starts page 2 with that row alone.
    const Case cases[] = {
        {firstPage - 1, 1, firstPage - 1},
        {firstPage, 1, firstPage},  // its row reaches the line: no page after it
        {firstPage + 1, 2, 1},
    };
    for (const Case& c : cases) {
        useFirst(c.used);
        RecordingSurface s = run({6});
        ASSERT_EQ(s.pages, c.pages) << c.used;
        EXPECT_EQ(CallListRowsOn(s, c.pages, c.used), c.rowsOnLastPage) << c.used;
        EXPECT_EQ(s.textsOnPage(c.pages).last(), QStringLiteral("- %1 -").arg(c.pages)) << c.used;
    }
}

}  // namespace
