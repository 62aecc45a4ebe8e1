#pragma once
// The one random source of a run; seeded from the command line so a run can be replayed.

#include <cstdint>
#include <initializer_list>
#include <random>

namespace velmo::core {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }
  // A real in [0, n).
  double real(double n) { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_) * n; }
  // An integer in [0, n] (both ends included), as the documents' "random up to n" means.
  int integer(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n)(engine_); }
  int range(int lo, int hi) { return lo >= hi ? lo : std::uniform_int_distribution<int>(lo, hi)(engine_); }
  // An independent uniform pick over the list as written: an entry listed twice comes twice as often.
  template <typename T>
  T choose(std::initializer_list<T> items) {
    auto index = static_cast<std::size_t>(integer(static_cast<int>(items.size()) - 1));
    return *(items.begin() + index);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace velmo::core
