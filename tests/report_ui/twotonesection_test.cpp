// The 2-tone section: the decode and encode settings and the used tone
// pairs, two to a line, as the dialog shows them after loading.

#include "reportfixture.h"

#include "data/ui/formview.h"
#include "signalling/frm2tone.h"

#include <QTabWidget>

namespace {

// useEntries copies entry 0's pair into each of the EntryCount entries. It marks an entry empty
// unless its index is in used, and names it T followed by its index. Indices outside the range
// have no effect.
class TwoToneSectionTest : public ReportTest {
protected:
    // Only the given entries in use, each with the default pair.
    void useEntries(const QList<int>& used)
    {
        TwoToneRecord& t = RadioData.Signalling.TwoTone;
        const TwoToneEntry pair = t.Entries[0];
        for (int i = 0; i < TwoToneRecord::EntryCount; ++i) {
            TwoToneEntry& e = t.Entries[size_t(i)];
            e = pair;
            e.EmptyFlag = used.contains(i) ? 0 : 1;
            e.EntryName = QStringLiteral("T%1").arg(i);
        }
    }

    // The texts of each line below the settings, as drawn.
    static QList<QStringList> EntryLines(const RecordingSurface& s, double fromY)
    {
        // EntryLines groups the texts drawn below fromY into lines, in drawing order. A new line
        // starts each time y changes from the previous text's y, and texts starting with "- " are
        // skipped.
        QList<QStringList> lines;
        double y = -1;
        for (const DrawnText& d : s.drawn) {
            if (d.y <= fromY || d.text.startsWith(QLatin1String("- ")))
                continue;
            if (d.y != y) {
                lines.append(QStringList());
                y = d.y;
            }
            lines.last() << d.text;
        }
        return lines;
    }
};

TEST_F(TwoToneSectionTest, SettingsDecodeFirstThenEncode)
{
    RadioData.Signalling.TwoTone.SideTone = 1;
    for (int lang : {1, 2}) {
        UseLanguage(lang);
        const Frm2Tone d;
        const FormView v(&d);
        const auto* tabs = qobject_cast<const QTabWidget*>(v.control(QStringLiteral("SSTab1")));
        ASSERT_TRUE(tabs);
        RecordingSurface s = run({5});
        ASSERT_EQ(s.pages, 1);
        const QStringList texts = s.textsOnPage(1);
        auto pair = [&](const char* l1, const char* v1, const char* l2, const char* v2) {
            return QStringList{v.text(QLatin1String(l1)), v.text(QLatin1String(v1)),
                               v.text(QLatin1String(l2)), v.text(QLatin1String(v2))};
        };
        // Expected order from the ninth text: the caption, the tab 1 heading and the decode
        // settings in label/value pairs. Then come the tab 0 heading, the encode settings and the
        // side-tone check.
        QStringList expected = {v.caption(), tabs->tabText(1)};
        expected << pair("Label2_0", "Combo2_0", "Label2_1", "Combo2_1")
                 << pair("Label3_0", "Text2_0", "Label3_1", "Text2_1")
                 << pair("Label3_2", "Text2_2", "Label3_3", "Text2_3") << tabs->tabText(0)
                 << pair("Label1_0", "Combo1_0", "Label1_1", "Combo1_1")
                 << pair("Label1_2", "Combo1_2", "Label1_3", "Combo1_3")
                 << v.text(QStringLiteral("Label1_4")) << v.text(QStringLiteral("Combo1_4"))
                 << v.text(QStringLiteral("Check1")) << OnOffText(1);
        EXPECT_EQ(texts.mid(8, expected.size()), expected);
        const DrawnText* tone = s.find(v.text(QStringLiteral("Text2_0")));
        ASSERT_TRUE(tone);
        EXPECT_EQ(tone->x, PercentX(35));
        // Two empty lines between the decode and the encode settings.
        const DrawnText* encode = s.find(tabs->tabText(0));
        ASSERT_TRUE(encode);
        // At 200 units a line, 800 spans the Text2_2 row, the two empty lines and the heading's
        // own step. tone->y is rounded because it is a double.
        EXPECT_EQ(encode->y, std::nearbyint(tone->y) + 200 * 4);
    }
}

TEST_F(TwoToneSectionTest, UsedPairsTwoToALine)
{
    struct Case {
        QList<int> used;
        QList<QStringList> lines;
    };
    // Entries print two to a line, each as index, two tones and name. {0, 4, 31} puts 0 and 4 on
    // one line and 31 alone on the next; no used entry gives no lines at all.
    const Case cases[] = {
        {{}, {}},
        {{3}, {{"3", "321.7", "928.1", "T3"}}},
        {{0, 4, 31}, {{"0", "321.7", "928.1", "T0", "4", "321.7", "928.1", "T4"},
                      {"31", "321.7", "928.1", "T31"}}},
    };
    for (const Case& c : cases) {
        useEntries(c.used);
        const Frm2Tone d;
        const FormView v(&d);
        RecordingSurface s = run({5});
        const DrawnText* sideTone = s.find(v.text(QStringLiteral("Check1")));
        ASSERT_TRUE(sideTone);
        EXPECT_EQ(EntryLines(s, sideTone->y), c.lines);
        // The first entry of a line starts at 10 % with its name at 27 %; the second starts at 55
        // % with its name at 72 %.
        if (c.used.size() == 3) {
            EXPECT_EQ(s.find(QStringLiteral("4"))->x, PercentX(55));
            EXPECT_EQ(s.find(QStringLiteral("T4"))->x, PercentX(72));
            EXPECT_EQ(s.find(QStringLiteral("31"))->x, PercentX(10));
            EXPECT_EQ(s.find(QStringLiteral("T31"))->x, PercentX(27));
        }
    }
}

}  // namespace
