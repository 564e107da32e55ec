#pragma once
// A fresh data state for the settings dialogs' tests: the start-up records in
// English, the built-in messages, and a used-channel table the test chooses.

#include "data/channeltable.h"
#include "data/state.h"
#include "support/freshdata.h"
#include "support/testenv.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <initializer_list>

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreshStartupData();
        Script().clear();
    }
    void TearDown() override { UseLanguage(1); }

    // The VFO, then the memory channels `numbers` in the order given.
    static void UseChannels(std::initializer_list<int> numbers)
    {
        RadioData.ChannelCount = 0;
        ChannelTable[size_t(RadioData.ChannelCount++)] = NewChannelAtFreq(VfoChannelNo, QStringLiteral("445"));
        for (int n : numbers)
            ChannelTable[size_t(RadioData.ChannelCount++)] = NewChannelAtFreq(n, QStringLiteral("445"));
    }
};
