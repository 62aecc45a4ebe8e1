#include "app/saved_counts.hpp"

#include <cmath>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

namespace velmo::app {
namespace {

void reportOnce(std::string_view file, double value) {
  static std::mutex lock;
  static std::set<std::string> told;
  std::lock_guard<std::mutex> hold(lock);
  if (!told.insert(std::string(file)).second) return;
  std::cerr << "velmo: " << file << " holds " << value
            << " where a whole count of 0 or more belongs; read as "
            << (std::isfinite(value) && value >= 0 ? std::floor(value) : 0.0) << '\n';
}

}  // namespace

double readCount(const services::Settings& settings, std::string_view file, std::string_view section,
                 std::string_view key) {
  double v = settings.readReal(file, section, key);
  if (std::isfinite(v) && v >= 0 && v == std::floor(v)) return v;
  reportOnce(file, v);
  return std::isfinite(v) && v >= 0 ? std::floor(v) : 0;
}

}  // namespace velmo::app
