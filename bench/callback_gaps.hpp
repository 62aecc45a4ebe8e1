#pragma once
// Late audio callbacks, seen from the callbacks themselves: a callback that comes more than one and a
// half periods after the one before it left the device's buffer short, which a player hears as a
// click or a gap. Counted on the audio thread with nothing but atomics.

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace velmo::bench {

class CallbackGaps {
 public:
  // Once per callback, on the audio thread; `periodNs` the device's nominal period.
  void tick(std::int64_t periodNs) noexcept {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    if (last_ != 0 && counting_.load(std::memory_order_relaxed)) {
      const std::int64_t gap = now - last_;
      if (2 * gap > 3 * periodNs) late_.fetch_add(1, std::memory_order_relaxed);
      if (gap > worstNs_.load(std::memory_order_relaxed)) worstNs_.store(gap, std::memory_order_relaxed);
      callbacks_.fetch_add(1, std::memory_order_relaxed);
    }
    last_ = now;
  }
  // Counting starts here (the device's first callbacks come while the app is still setting up).
  void start() { counting_.store(true, std::memory_order_relaxed); }

  std::int64_t late() const { return late_.load(std::memory_order_relaxed); }
  std::int64_t callbacks() const { return callbacks_.load(std::memory_order_relaxed); }
  double worstPeriods(std::int64_t periodNs) const {
    return static_cast<double>(worstNs_.load(std::memory_order_relaxed)) / static_cast<double>(periodNs);
  }
  // The report's line, with the machine's load (its one-minute average).
  void print(std::int64_t periodNs) const {
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf(
        "  audio: %lld late callbacks of %lld (a gap over 1.5 periods; worst gap %.1f periods); machine load "
        "%.1f\n",
        static_cast<long long>(late()), static_cast<long long>(callbacks()), worstPeriods(periodNs), load[0]);
  }

 private:
  std::int64_t last_ = 0;  // audio thread only
  std::atomic<bool> counting_{false};
  std::atomic<std::int64_t> late_{0};
  std::atomic<std::int64_t> callbacks_{0};
  std::atomic<std::int64_t> worstNs_{0};
};

}  // namespace velmo::bench
