#pragma once
// How the shop's squares and buttons and the set tiles come into view: from a start scale, after an
// optional delay, by a fast step up to a first threshold and then (for the eased ones) by a slow step up
// to the final scale, where they are held. A linear growth has no slow step and stops exactly at its
// final scale, so it is never drawn larger.

#include "platform/core/instance.hpp"

namespace velmo::shop {

struct PopGrowth {
  double start;
  double fast;
  double threshold;  // above it the slow step takes over
  double slow;       // 0: linear, held at `final` once reached
  double final;
};
inline constexpr PopGrowth kGrowBy02{0, 0.2, 1, 0, 1};

class PopIn {
 public:
  enum class State { Waiting, Growing, Slow, Shown };

  // Sets the start scale; grows at once without a delay, else waits for `timer` to fire (the owner's
  // timer handler then calls startGrowing()).
  void begin(core::Instance& self, const PopGrowth& g, int delay, int timer) {
    self.xscale = self.yscale = g.start;
    state = delay > 0 ? State::Waiting : State::Growing;
    if (delay > 0) self.setTimer(timer, delay);
  }
  void startGrowing() { state = State::Growing; }
  // Grows again from nothing, without a delay.
  void restart(core::Instance& self) {
    self.xscale = self.yscale = 0;
    state = State::Growing;
  }
  void step(core::Instance& self, const PopGrowth& g) {
    double s = self.xscale;
    if (state == State::Growing) {
      s += g.fast;
      if (g.slow == 0 && s >= g.final) {
        state = State::Shown;
      } else if (g.slow != 0 && s > g.threshold) {
        state = State::Slow;
        s += g.slow;
      }
    } else if (state == State::Slow) {
      s += g.slow;
    }
    if (state == State::Slow && s > g.final) state = State::Shown;
    if (state == State::Shown) s = g.final;
    self.xscale = self.yscale = s;
  }
  bool shown() const { return state == State::Shown; }

  State state = State::Waiting;
};

}  // namespace velmo::shop
