#pragma once

#include <vector>

/// Statistics for filtering samples. Each figure of an empty list is 0.
namespace Quorvex::MathUtil {

float ArithmeticMean(const std::vector<int>& values);
float PopulationVariance(const std::vector<int>& values);
float SampleVariance(const std::vector<int>& values);
float StandardDeviation(const std::vector<int>& values);
float Median(std::vector<int> values);

/// The values that lie within so many standard deviations of the centre, in their order.
std::vector<int> RemoveOutliers(std::vector<int> values, float centralTendency, float standardDeviationCount);

} // namespace Quorvex::MathUtil
