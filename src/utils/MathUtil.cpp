/*
 * Computes each figure from the list it is given and keeps no state; the deviation and the outlier
 * filter build on the population variance.
 */
#include "utils/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quorvex::MathUtil {

// The 0.0 makes the sum a double, so large ints cannot overflow it.
float ArithmeticMean(const std::vector<int>& values) {
    if (values.empty()) return 0;
    return static_cast<float>(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
}

float PopulationVariance(const std::vector<int>& values) {
    if (values.empty()) return 0;
    const double mean = ArithmeticMean(values);
    double squares = 0;
    for (const int value : values)
        squares += (value - mean) * (value - mean);
    return static_cast<float>(squares / values.size());
}

// Rescales by n / (n - 1): for 1 and 3 the population variance 1 becomes 2. A single value would
// divide by zero, hence the early 0.
float SampleVariance(const std::vector<int>& values) {
    return values.size() < 2 ? 0 : PopulationVariance(values) * values.size() / (values.size() - 1);
}

float StandardDeviation(const std::vector<int>& values) {
    return std::sqrt(PopulationVariance(values));
}

float Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Both indices coincide for an odd count; 1, 2, 3, 4 gives the midpoint of 2 and 3, 2.5.
    return std::midpoint<float>(values[(values.size() - 1) / 2], values[values.size() / 2]);
}

std::vector<int> RemoveOutliers(std::vector<int> values, float centralTendency, float standardDeviationCount) {
    const float reach = StandardDeviation(values) * standardDeviationCount;
    std::erase_if(values, [&](int value) { return std::abs(value - centralTendency) > reach; });
    return values;
}

} // namespace Quorvex::MathUtil
