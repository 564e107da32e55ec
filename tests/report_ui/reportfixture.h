#pragma once
// The printed report over fresh default data in English, with a fixed clock
// and the recording surface.

#include "platform/ui/printerservice.h"
#include "report/printreport.h"
#include "report/printstrings.h"
#include "report/recordingsurface.h"
#include "report/sections.h"
#include "shell/shellfixture.h"

#include <QDateTime>
#include <initializer_list>

inline QDateTime FixedReportTime()
{
    return QDateTime(QDate(2026, 12, 12), QTime(9, 30));
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshData();
        InitPrintStrings();
        SetReportClock(FixedReportTime);
        PrintItemFlags = {};
    }
    void TearDown() override
    {
        UseLanguage(1);
        SetReportClock({});
        PrintItemFlags = {};
    }

    // Runs the report with the given flags set on a fresh recording surface.
    RecordingSurface run(std::initializer_list<int> flags)
    {
        PrintItemFlags = {};
        for (int f : flags)
            PrintItemFlags[size_t(f)] = 1;
        RecordingSurface surface;
        RunReport(surface);
        return surface;
    }
};

// W * percent / 100 of the recording surface's page.
inline double PercentX(double percent)
{
    return double(float(RecordingSurface().pageSize().width()) * float(percent) / 100.0f);
}

// The texts drawn on a page at percent of the width, top to bottom.
inline QStringList Column(const RecordingSurface& s, int page, double percent)
{
    QStringList texts;
    for (const DrawnText& d : s.drawn) {
        if (d.page == page && qAbs(d.x - PercentX(percent)) < 0.01)
            texts << d.text;
    }
    return texts;
}
