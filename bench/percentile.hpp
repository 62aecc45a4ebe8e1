#pragma once
// The p-th fraction (0..1) of a set of measurements, nearest rank; 0 for none.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace velmo::bench {

inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

}  // namespace velmo::bench
