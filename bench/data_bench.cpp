// The data layer's costs with all 512 channels in use: File New, opening and
// saving a data file, and the modified check.

#include "data/channeltable.h"
#include "data/datafile.h"
#include "data/defaults.h"
#include "data/messages.h"
#include "data/modifiedcheck.h"
#include "data/sample/fulldata.h"
#include "data/startupfile.h"
#include "data/state.h"
#include "platform/programfolder.h"
#include "variants/variant.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A program folder whose Init folder holds the start-up file of the
// default band, so File New reads it as the program does.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    static const bool ready = [] {
        QDir(dir.path()).mkpath(QStringLiteral("Init"));
        const Variant& v = UhfVariant();
        return GenerateStartupDataFile(v, v.defaultBand,
                                       dir.filePath(QStringLiteral("Init/") + StartupDataFileName(v, v.defaultBand)));
    }();
    Q_UNUSED(ready);
    return dir;
}

// Start-up state, then the full data set, which count as saved.
void FullData()
{
    InitBilingualMessages();
    InitStartupDefaults();
    SetProgramFolder(Folder().path());
    NewData();
    FillFullData();
    PrepareFileCopy();
}

QString FullFile()
{
    static const QString path = [] {
        FullData();
        DataFileName = Folder().filePath(QStringLiteral("full.dat"));
        SaveDataFile();
        return DataFileName;
    }();
    return path;
}

void BM_NewData(benchmark::State& state)
{
    FullData();
    for (auto _ : state)
        NewData();
}
BENCHMARK(BM_NewData);

void BM_OpenDataFile(benchmark::State& state)
{
    const QString path = FullFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenDataFile(path));
}
BENCHMARK(BM_OpenDataFile);

void BM_SaveDataFile(benchmark::State& state)
{
    FullData();
    DataFileName = Folder().filePath(QStringLiteral("save.dat"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDataFile());
}
BENCHMARK(BM_SaveDataFile);

// The check finds no difference, so it compares every field; the channel
// order is reversed so that each channel is looked up by its number.
void BM_IsDataChanged(benchmark::State& state)
{
    FullData();
    std::reverse(ChannelTable.begin(), ChannelTable.begin() + 513);
    for (auto _ : state)
        benchmark::DoNotOptimize(IsDataChanged());
}
BENCHMARK(BM_IsDataChanged);

// The same in saved order: the usual case, no lookups.
void BM_IsDataChangedInOrder(benchmark::State& state)
{
    FullData();
    for (auto _ : state)
        benchmark::DoNotOptimize(IsDataChanged());
}
BENCHMARK(BM_IsDataChangedInOrder);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
