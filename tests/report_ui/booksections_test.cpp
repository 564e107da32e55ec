// The communication book and embedded message sections.

#include "reportfixture.h"

#include "data/freqtext.h"
#include "link/embeddedinfo.h"
#include "fulldata.h"

namespace {

TEST_F(ReportTest, FreshBookPrintsEveryNumberInThreeGroups)
{
    RecordingSurface s = run({7});
    ASSERT_EQ(s.pages, 1);
    // The numbers below the head row (whose number head is a language text).
    const int head = GetLangText(3007).isEmpty() ? 0 : 1;
    const QStringList left = Column(s, 1, 10).mid(head);
    const QStringList middle = Column(s, 1, 38).mid(head);
    const QStringList right = Column(s, 1, 66).mid(head);
    // The 128 entries, 0 to 127, fill the groups 50, 50 and 28 deep. Entry 100 is the first row of
    // the right group.
    ASSERT_EQ(left.size(), 50);
    ASSERT_EQ(middle.size(), 50);
    ASSERT_EQ(right.size(), 28);
    // Each group counts on from the one before. For example, i = 27 expects left 27, middle 77 and
    // right 127.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(left[i], QString::number(i));
        EXPECT_EQ(middle[i], QString::number(i + 50));
        if (i < 28) {
            EXPECT_EQ(right[i], QString::number(i + 100));
        }
    }
    // Fresh entries print no call ID or name.
    EXPECT_TRUE(Column(s, 1, 18).size() == 1 && Column(s, 1, 84).size() == 1);
}

TEST_F(ReportTest, BookEntriesStandOnTheirLinesInBothLanguages)
{
    // Entry 0 fills both fields, while entry 100 has short ones. Entry 127's name is four bytes
    // with a NUL second, so only "X" may be drawn.
    RadioData.CommBook[0].BookCallId = "12345";
    RadioData.CommBook[0].BookName = "SEVENCH";
    RadioData.CommBook[100].BookCallId = "9";
    RadioData.CommBook[100].BookName = "AB";  // padded with blanks
    RadioData.CommBook[127].BookName = QByteArray("X\0YZ", 4);
    // The checks run in language 1 and language 2, so book positions must not depend on the
    // language.
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        RecordingSurface s = run({7});
        const DrawnText* n100 = s.find(QStringLiteral("100"));
        const DrawnText* n0 = s.find(QStringLiteral("0"));
        ASSERT_TRUE(n100 && n0);
        // Entry 100 opens the right group on the first line.
        EXPECT_EQ(n100->y, n0->y);
        // Each group draws its number, call ID and name at fixed percents. These are 10/18/28 on
        // the left, 38/46/56 in the middle and 66/…/84 on the right, so entry 0's name sits at 28
        // % and entry 100's at 84 %.
        EXPECT_EQ(s.find(QStringLiteral("SEVENCH"))->x, PercentX(28));
        EXPECT_EQ(s.find(QStringLiteral("AB"))->x, PercentX(84));
        EXPECT_EQ(s.find(QStringLiteral("9"))->y, n100->y);
        // Cut at the NUL.
        EXPECT_EQ(s.find(QStringLiteral("X"))->y, s.find(QStringLiteral("127"))->y);
        // Rows are 200 units apart. Entry 127 is row 27 of the right group, so it is 27 × 200 =
        // 5400 below row 0. Entry 99 is the last middle row, at 49 × 200.
        EXPECT_EQ(s.find(QStringLiteral("127"))->y, n0->y + 27 * 200);
        EXPECT_EQ(s.find(QStringLiteral("99"))->y, n0->y + 49 * 200);
        // "Call ID" and "Name" stay English; the title follows the language.
        EXPECT_EQ(Column(s, 1, 46).first(), QStringLiteral("Call ID"));
        EXPECT_EQ(Column(s, 1, 56).first(), QStringLiteral("Name"));
        EXPECT_TRUE(s.find(lang == 1 ? QStringLiteral("Communication Book")
                                     : QString::fromUtf8("通信簿")));
    }
}

TEST_F(ReportTest, EmbeddedMessageRowsInTheirOrder)
{
    // FullData fills every embedded field. The reason is then replaced by one that holds a CRLF,
    // which splits it over two drawn lines.
    FullData();
    EmbeddedInfo.MaintenanceReason = "Replaced the antenna\r\nand the knob";
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        RecordingSurface s = run({8});
        ASSERT_EQ(s.pages, 1);
        // Labels are drawn at 10 % and values at 35 %, one value per label line.
        const QStringList labels = Column(s, 1, 10);
        const QStringList values = Column(s, 1, 35);
        const QStringList english = {
            "Area Code",   "Manufacture Code", "User Code",       "Radio Type",
            "Frequency",   "Serial Number",    "Producted Date",  "Maintained Date",
            "RF FW",       "Maintained Description", "Dealer Code", "Stock Date",
            "Sell Date",   "Seller"};
        // Language 2 is checked only on row 9, the maintenance label, whose translation ends in a
        // blank.
        ASSERT_EQ(labels.size(), 14);
        if (lang == 1)
            EXPECT_EQ(labels, english);
        else
            EXPECT_EQ(labels[9], QString::fromUtf8("维修原因 "));
        // Only the text before the CRLF stands in the value column. The rest is checked below at
        // the left edge.
        const QStringList expected = {
            "0086",       "BATCH-07",   "12",         "ZR-512H",
            BandTextOf(0), "SN-0012345", "2025-03-04", "2026-01-02",
            "V2.05",      "Replaced the antenna", "DLR-01", "2025-04-01",
            "2025-05-01", "Wang"};
        EXPECT_EQ(values, expected);
        // The description's second line starts at the left edge.
        const DrawnText* more = s.find(QStringLiteral("and the knob"));
        ASSERT_TRUE(more);
        EXPECT_EQ(more->x, 0);
        EXPECT_EQ(more->y, s.find(QStringLiteral("Replaced the antenna"))->y + 200);
        // The text V1.123 must appear nowhere on the page.
        EXPECT_FALSE(s.find(QStringLiteral("V1.123")));
        EXPECT_TRUE(s.find(lang == 1 ? QStringLiteral("Embedded Message")
                                     : QString::fromUtf8("嵌入信息")));
    }
}

}  // namespace

namespace {

TEST_F(ReportTest, ALongMaintenanceDescriptionGoesOnBelowInsteadOfPastTheEdge)
{
    // The 35-character phrase repeated three times is 105 characters, cut to 96. The digits are
    // 100 characters cut to 96. One text has spaces to break at and one has none.
    const QString words = QStringLiteral("Replaced the antenna and the knob, ").repeated(3).left(96);
    const QString digits = QStringLiteral("0123456789").repeated(10).left(96);
    for (const QString& description : {words, digits}) {
        FullData();
        EmbeddedInfo.MaintenanceReason = description;
        RecordingSurface s = run({8});
        ASSERT_EQ(s.pages, 1);
        for (const DrawnText& d : s.drawn) {
            // No drawn text may run past the page width, measured with the surface's own text
            // width.
            EXPECT_LE(d.x + s.textWidth(d.text), s.pageSize().width()) << d.text.toStdString();
        }
        // Its lines at 35 %, from its label's line down to the next row.
        const DrawnText* label = s.find(QStringLiteral("Maintained Description"));
        const DrawnText* dealer = s.find(QStringLiteral("DLR-01"));
        ASSERT_TRUE(label && dealer);
        QStringList lines;
        double lastY = 0;
        for (const DrawnText& d : s.drawn) {
            // Only texts at exactly 35 % between the label's line and the dealer value's line are
            // taken. That collects the description lines and nothing else.
            if (d.x == PercentX(35) && d.y >= label->y && d.y < dealer->y) {
                lines << d.text;
                lastY = d.y;
            }
        }
        ASSERT_EQ(lines.size(), 2);
        // Broken after a space where there is one, else between characters.
        EXPECT_EQ(lines.join(description == words ? QStringLiteral(" ") : QString()), description);
        // The next row, the dealer code, follows the description's last line by one line height,
        // 200.
        EXPECT_EQ(dealer->y, lastY + 200);
    }
}

}  // namespace
