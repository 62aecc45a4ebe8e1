/*
 * Turns stored numbers into bounded whole counts; reading and drawing share one clamp, and a
 * reader reports a value the clamp changed.
 */
#include "app/saved_counts.hpp"

#include <cmath>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

namespace velmo::app {
namespace {

void reportOnce(std::string_view file, double value, double read) {
  static std::mutex lock;
  static std::set<std::string> told;
  std::lock_guard<std::mutex> hold(lock);
  if (!told.insert(std::string(file)).second) return;
  std::cerr << "velmo: " << file << " holds " << value << " where a whole count of 0 to " << kMaxCount
            << " belongs; read as " << read << '\n';
}

}  // namespace

double wholeWithin(double value, double top) {
  if (!(value > 0)) return 0;  // negative, zero or no number
  // Testing the top before flooring also turns positive infinity into the top.
  return value >= top ? top : std::floor(value);
}

std::string wholeText(double value) {
  return std::to_string(static_cast<long long>(wholeWithin(value, kMaxCount)));
}

double readCount(const services::Settings& settings, std::string_view file, std::string_view section,
                 std::string_view key) {
  const double v = settings.readReal(file, section, key);
  // Infinity reads 0 here, not the maximum. NaN differs from every number, so the comparison below
  // reports it too.
  const double read = std::isfinite(v) ? wholeWithin(v, kMaxCount) : 0;
  if (read != v) reportOnce(file, v, read);
  return read;
}

}  // namespace velmo::app
