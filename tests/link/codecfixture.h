#pragma once
// Shared set-up of the image codec tests: empty records, a cleared image, a
// write in progress (WriteDataOk true), factory mode off, the program's
// default band (in the UHF program 400 to 489.995 MHz, receive and transmit).

#include "link/codec.h"
#include "link/image.h"
#include "link/testdata.h"

#include "data/freqtext.h"
#include "data/state.h"
#include "link/linkstate.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <QByteArray>
#include <gtest/gtest.h>

struct CodecTest : ::testing::Test {
    void SetUp() override
    {
        RadioData = RadioDataRecord{};
        ChannelTable = ChannelTableArray{};
        ClearRadioImage();
        TestArea.fill(0);
        WriteDataOk = true;
        TestModeOn = 0;
        BandIndex = CurrentVariant().defaultBand;
        BandText = BandTextOf(BandIndex);
        ASSERT_TRUE(ParseBandRange());
    }
    void TearDown() override { TestModeOn = 0; }

    // A used channel as the examples describe it: every field 0 but these.
    static ChannelRecord Channel(int number, const char* rx = "043850000", const char* tx = "043850000")
    {
        ChannelRecord r;
        r.ChannelNo = qint16(number);
        r.ChannelUsed = 1;
        r.RxFreq = rx;
        r.TxFreq = tx;
        r.ChannelName = "";
        return r;
    }
    // Puts the records into the table in order and sets ChannelCount.
    static void SetTable(std::initializer_list<ChannelRecord> records)
    {
        int i = 0;
        for (const ChannelRecord& r : records)
            ChannelTable[size_t(i++)] = r;
        RadioData.ChannelCount = qint16(i);
    }
    static QByteArray Image(qint32 address, int length)
    {
        return QByteArray(reinterpret_cast<const char*>(RadioImage.data()) + address, length);
    }
    static void SetImage(qint32 address, const QByteArray& bytes)
    {
        for (int i = 0; i < bytes.size(); ++i)
            RadioImage[size_t(address + i)] = quint8(bytes[i]);
    }
};
