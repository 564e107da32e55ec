#pragma once
// Timing a dialog as the user meets it: created (its whole load), shown and
// painted, then closed. The median of the runs, in milliseconds; the first
// runs warm caches and fonts and are not counted.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

template <class Dialog>
double MedianOpenMs(int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs + 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto* dlg = new Dialog;
        dlg->show();
        QApplication::processEvents();  // the first paint
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        dlg->close();
        delete dlg;
        if (i >= 3)  // the first runs warm caches and fonts
            ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The same for the load alone, as the printed report loads a dialog without
// showing it.
template <class Dialog>
double MedianLoadMs(int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs + 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        delete new Dialog;
        if (i >= 3)
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
