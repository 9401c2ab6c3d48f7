#pragma once
#include <QList>
#include <algorithm>

namespace kerav::test {

// The median of the figures of a benchmark (of an even count, the mean of the middle two); 0 for
// none.
inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace kerav::test
