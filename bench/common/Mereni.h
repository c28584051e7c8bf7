#pragma once

// Timing for the benchmark programs: the median of several runs of one step.
#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace Mereni {

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Runs krok(0..kolik-1) and returns the median in milliseconds; -1 when a run fails.
inline double zmer(int kolik, const std::function<bool(int)>& krok)
{
    QList<double> casy;
    for (int i = 0; i < kolik; ++i) {
        QElapsedTimer t;
        t.start();
        if (!krok(i)) {
            std::fprintf(stderr, "run %d failed\n", i);
            return -1;
        }
        casy << t.nsecsElapsed() / 1e6;
    }
    return median(casy);
}

} // namespace Mereni
