// The ANI rewrites and the load corrections of the DTMF record.
#include "data/dtmftext.h"
#include "data/freqtext.h"
#include "data/records.h"

#include <gtest/gtest.h>

// Both rewrites run on the same code. The table shows that the separator rewrite swaps the
// character after the three-character prefix only when the text after it equals the own ID. The
// own-ID rewrite replaces that text only when the code's separator equals the given one. A
// two-character prefix or a numeric fourth character leaves both unchanged.
TEST(DtmfText, SeparatorAndOwnIdRewrites)
{
    struct Case { const char* code; const char* sep; const char* own; const char* bySep; const char* byOwn; };
    const Case cases[] = {
        // code      sep  own    after a separator change   after an own-ID change
        {"123A456", "B", "456", "123B456", "123A456"},
        {"A456", "B", "456", "B456", "A456"},
        {"123A456", "A", "700", "123A456", "123A700"},
        {"A456", "A", "700", "A456", "A700"},
        {"123A456", "A", "12345", "123A456", "123A12345"},
        {"1D2A456", "B", "456", "1D2B456", "1D2A456"},   // "1D2" counts as numeric
        {"1D2A456", "A", "789", "1D2A456", "1D2A789"},
        {"12A456", "B", "456", "12A456", "12A456"},
        {"123A4567", "B", "456", "123A4567", "123A4567"},
        {"1234567", "B", "567", "1234567", "1234567"},   // fourth character numeric
        {"123A456", "B", "4567", "123A456", "123A456"},  // a longer own ID never matches
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(RewriteCodeSeparator(code, QLatin1String(c.sep), QLatin1String(c.own)), QLatin1String(c.bySep)) << c.code;
        EXPECT_EQ(RewriteCodeOwnId(code, QLatin1String(c.sep), QLatin1String(c.own)), QLatin1String(c.byOwn)) << c.code;
    }
}

// Each case breaks one field of an otherwise valid record and checks only that field. Most
// out-of-range values fall back to 0, but a separator of 0 becomes 14 and group 255 becomes 9.
// Some edge values are kept: pause 80, pre-send 0 and reset 251, even though first delay 251 is
// reset.
TEST(DtmfText, LoadCorrections)
{
    struct Case {
        const char* what;
        void (*set)(DtmfRecord&);
        bool (*check)(const DtmfRecord&);
    };
    const Case cases[] = {
        {"ANI above 1", [](DtmfRecord& d) { d.AniOn = 2; }, [](const DtmfRecord& d) { return d.AniOn == 0; }},
        {"ANI negative", [](DtmfRecord& d) { d.AniOn = -1; }, [](const DtmfRecord& d) { return d.AniOn == 0; }},
        {"send time 6", [](DtmfRecord& d) { d.SendTime = 6; }, [](const DtmfRecord& d) { return d.SendTime == 0; }},
        {"send time negative", [](DtmfRecord& d) { d.SendTime = -3; }, [](const DtmfRecord& d) { return d.SendTime == 0; }},
        {"PTT-ID mode negative", [](DtmfRecord& d) { d.PttIdMode = -1; }, [](const DtmfRecord& d) { return d.PttIdMode == 0; }},
        {"separator 0", [](DtmfRecord& d) { d.Separator = 0; }, [](const DtmfRecord& d) { return d.Separator == 14; }},
        {"group 255", [](DtmfRecord& d) { d.GroupCode = 255; }, [](const DtmfRecord& d) { return d.GroupCode == 9; }},
        {"group 15 kept", [](DtmfRecord& d) { d.GroupCode = 15; }, [](const DtmfRecord& d) { return d.GroupCode == 15; }},
        {"response negative", [](DtmfRecord& d) { d.DecodeResponse = -2; }, [](const DtmfRecord& d) { return d.DecodeResponse == 0; }},
        {"first delay 251", [](DtmfRecord& d) { d.FirstDigitDelay = 251; }, [](const DtmfRecord& d) { return d.FirstDigitDelay == 0; }},
        {"first delay negative", [](DtmfRecord& d) { d.FirstDigitDelay = -1; }, [](const DtmfRecord& d) { return d.FirstDigitDelay == 0; }},
        {"pause 3", [](DtmfRecord& d) { d.PauseTime = 3; }, [](const DtmfRecord& d) { return d.PauseTime == 0; }},
        {"pause 80 kept for OK", [](DtmfRecord& d) { d.PauseTime = 80; }, [](const DtmfRecord& d) { return d.PauseTime == 80; }},
        {"pre-send 0 kept", [](DtmfRecord& d) { d.PreSendDelay = 0; }, [](const DtmfRecord& d) { return d.PreSendDelay == 0; }},
        {"reset 251 kept", [](DtmfRecord& d) { d.ResetTime = 251; }, [](const DtmfRecord& d) { return d.ResetTime == 251; }},
        {"side tone 2", [](DtmfRecord& d) { d.SideTone = 2; }, [](const DtmfRecord& d) { return d.SideTone == 0; }},
        {"side tone negative", [](DtmfRecord& d) { d.SideTone = -1; }, [](const DtmfRecord& d) { return d.SideTone == 0; }},
    };
    // A fresh record per case keeps one case's corrections from leaking into the next.
    for (const Case& c : cases) {
        DtmfRecord d;
        d.AniOn = 1;
        d.SendTime = 1;
        d.PttIdMode = 3;
        d.OwnIdLength = 3;
        d.OwnId = "123";
        d.Separator = 10;
        d.GroupCode = 10;
        d.PauseTime = 10;
        c.set(d);
        CorrectDtmfRecordOnLoad(d);
        EXPECT_TRUE(c.check(d)) << c.what;
    }
}

// The own ID is cut or padded with '0' to its length, e.g. "12" with length 3 becomes "120".
// Non-digits such as "ABC" give all zeros. Lengths of 9 or -1 fall back to 3.
TEST(DtmfText, OwnIdIsNormalisedAndWrittenBack)
{
    struct Case { const char* stored; int length; const char* shown; int lengthAfter; };
    const Case cases[] = {
        {"12345", 3, "123", 3}, {"12", 3, "120", 3}, {"ABC", 4, "0000", 4}, {"", 5, "00000", 5},
        {"7", 9, "700", 3}, {"45", -1, "450", 3},
    };
    for (const Case& c : cases) {
        DtmfRecord d;
        d.OwnIdLength = qint16(c.length);
        d.OwnId = c.stored;
        CorrectDtmfRecordOnLoad(d);
        EXPECT_EQ(d.OwnIdLength, c.lengthAfter) << c.stored;
        EXPECT_EQ(TrimFixedString(d.OwnId), QLatin1String(c.shown)) << c.stored;
        const QByteArray raw = d.OwnId.raw();
        // Below length 5, a NUL sits right after the ID. At length 5 the ID fills the field and
        // there is no terminator.
        if (c.lengthAfter < 5) {
            EXPECT_EQ(raw.at(c.lengthAfter), '\0') << c.stored;
        }
    }
    // Cutting "12345" to length 3 leaves "123", a NUL, then a space: the cut bytes are not kept
    // after the terminator.
    DtmfRecord d;
    d.OwnIdLength = 3;
    d.OwnId = "12345";
    CorrectDtmfRecordOnLoad(d);
    EXPECT_EQ(d.OwnId.raw(), QByteArray("123\0 ", 5));
}
