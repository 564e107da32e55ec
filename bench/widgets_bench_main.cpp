// Entry point of the benchmark programs that build widgets: a QApplication
// (offscreen unless a display or platform is set), then the benchmarks.

#include <benchmark/benchmark.h>

#include "platform/processend.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return EndProcess(0);
}
