#pragma once
// The row of a per-theme table that the colour theme `renk` picks. The value is saved as a real and could
// hold anything: only a whole index inside the table picks a row, and the range is tested so that nan
// fails it before any cast.

#include <cmath>
#include <cstddef>
#include <optional>

namespace velmo::app {

inline std::optional<std::size_t> themeRow(double renk, std::size_t rows) {
  if (!(renk >= 0 && renk < static_cast<double>(rows)) || std::floor(renk) != renk) return std::nullopt;
  return static_cast<std::size_t>(renk);
}

}  // namespace velmo::app
