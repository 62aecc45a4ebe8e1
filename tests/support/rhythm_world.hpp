#pragma once
// A shell world on a keyboard screen for the rhythm section's tests, with what they keep asking: the
// sounds playing now and their rates (followed through the sound log), and short ways to press or
// hold a kind and to start a rhythm as the list and the pads do.

#include <string>
#include <vector>

#include "support/shell_world.hpp"

namespace velmo::testing {

class RhythmWorld : public ShellWorld {
 public:
  explicit RhythmWorld(const std::string& screen = "room261", const Layout& extra = {},
                       const Kinds& kinds = {})
      : ShellWorld(screen, extra, {}, {}, kinds) {}

  struct Playing {
    std::string sample;
    bool loop;
    double rate;
  };
  // What sounds now, oldest first, as the log tells it.
  std::vector<Playing> playing() const;
  std::vector<std::string> loops() const;
  // The sound events (play, stop, stopall, rate, samplerate) logged since line `from`, without frames.
  std::vector<std::string> soundEvents(std::size_t from = 0) const;
  std::size_t logSize() const { return log().size(); }

  void press(const std::string& kind) { run("tap " + kind + "\n"); }
  void hold(const std::string& kind, int frames);
  int count(const std::string& kind) const { return const_cast<RhythmWorld*>(this)->world().count(kind); }
};

}  // namespace velmo::testing
