#pragma once
// Fresh default data in English (the shipped language files beside the test
// program), a few channels in use, and helpers to drive the editors through
// their real widgets.

#include "data/freqtext.h"
#include "support/freshdata.h"
#include "support/qtprint.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Puts a used channel of that number with the given receive and transmit
// frequencies (stored texts) into the table, or returns the one there.
inline ChannelRecord& PutChannel(int number, const char* rx = "044512500", const char* tx = "044512500")
{
    if (const int at = ChannelIndexOf(number); at >= 0)
        return ChannelTable[size_t(at)];
    ChannelRecord c = EmptyChannel(number);
    c.ChannelUsed = 1;
    c.RxFreq = rx;
    c.TxFreq = tx;
    const int count = UsedChannelCount();
    ChannelTable[size_t(count)] = c;
    RadioData.ChannelCount = qint16(count + 1);
    return ChannelTable[size_t(count)];
}

// The used record of that number, or nullptr.
inline const ChannelRecord* FindChannel(int number)
{
    const int at = ChannelIndexOf(number);
    return at < 0 ? nullptr : &ChannelTable[size_t(at)];
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshStartupData();
        Script().clear();
    }
    void TearDown() override { UseLanguage(1); }
};
