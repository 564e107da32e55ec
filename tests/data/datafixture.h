#pragma once
// A fresh data state for each test: records zeroed, the start-up values of
// the selected build, an empty program folder of its own (no Init files
// unless the test puts them there) and the built-in messages in English.

#include "data/channeltable.h"
#include "data/datafile.h"
#include "data/defaults.h"
#include "data/freqtext.h"
#include "data/messages.h"
#include "data/recordio.h"
#include "data/startupfile.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "support/fileenv.h"
#include "support/testenv.h"
#include "variants/variant.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { StartAs(UhfVariant()); }
    void TearDown() override { SetProgramFolder(QString()); }

    // Zeroed records and start-up values of `v`, as a fresh process has them.
    void StartAs(const Variant& v)
    {
        SelectVariant(v);
        RadioData = RadioDataRecord();
        SavedRadioData = RadioDataRecord();
        ChannelTable = ChannelTableArray();
        SavedChannelTable = ChannelTableArray();
        LangIndex = 1;
        InitBilingualMessages();
        InitStartupDefaults();
        SetProgramFolder(dir.path());
        SetDataRedrawHandler(nullptr);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Puts a generated start-up data file into the program's Init folder;
    // the current data and band are restored afterwards.
    void putInitFile(const Variant& v, int band)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Init"));
        const Variant& cur = CurrentVariant();
        const int curBand = BandIndex;
        ASSERT_TRUE(GenerateStartupDataFile(v, band, path(QStringLiteral("Init/") + StartupDataFileName(v, band))));
        StartAs(cur);
        BandIndex = curBand;
        BandText = BandTextOf(curBand);
        ParseBandRange();
    }

    static void writeFile(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(WriteFileBytes(name, bytes)) << name.toStdString();
    }

    static QByteArray readFile(const QString& name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The whole current state as bytes, for "nothing changed" checks.
    static QByteArray CurrentBytes() { return DataFileBytes(RadioData, ChannelTable); }
    static QByteArray SavedBytes() { return DataFileBytes(SavedRadioData, SavedChannelTable); }

    QTemporaryDir dir;
};
