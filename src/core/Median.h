// The median of a set of points, as the judges' analysis and the marking of doubtful
// points both compare a judge with the others by it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qm7 {

// The middle value, or the mean of the two middle ones of an even count; 0 for no values.
inline double MedianOf(std::vector<double> values) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace qm7
