#pragma once
// Timing a dialog as the user meets it: created (its whole load), shown and
// painted, then closed. The median of the runs, in milliseconds; the first
// runs warm caches and fonts and are not counted.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

inline double ElapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median of `runs` runs of `timedRun`, which returns the milliseconds
// of one run; three runs before them are not counted.
template <class TimedRun>
double MedianMs(int runs, TimedRun timedRun)
{
    constexpr int kWarmUp = 3;
    std::vector<double> ms;
    for (int i = 0; i < runs + kWarmUp; ++i) {
        const double elapsed = timedRun();
        if (i >= kWarmUp)
            ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <class Dialog>
double MedianOpenMs(int runs)
{
    return MedianMs(runs, [] {
        QElapsedTimer timer;
        timer.start();
        auto* dlg = new Dialog;
        dlg->show();
        QApplication::processEvents();  // the first paint
        const double elapsed = ElapsedMs(timer);
        dlg->close();
        delete dlg;
        return elapsed;
    });
}

// The same for the load alone, as the printed report loads a dialog without
// showing it.
template <class Dialog>
double MedianLoadMs(int runs)
{
    return MedianMs(runs, [] {
        QElapsedTimer timer;
        timer.start();
        delete new Dialog;
        return ElapsedMs(timer);
    });
}
