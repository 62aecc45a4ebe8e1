// The rhythm section through the real binary: style buttons on both keyboard screens start their
// loops, a change of style replaces the loop, the tempo step re-rates it, and the stop button stops it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines of the given events, without their frame numbers.
std::vector<std::string> run(const std::string& screen, const std::string& script,
                             std::initializer_list<std::string_view> events) {
  return eventsOf(runOnScreen(screen, script), events);
}

TEST(RhythmDriverTest, StyleButtonsPlayTheirLoopsAndTheStopButtonStopsThem) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    const std::string script =
        "frames 5\n"
        "tap aa_1_bos\n"
        "tap aa_7_bos\n"
        "set global drv 3\nframes 1\n"
        "tap stopp\n"
        "print count aa_7\nprint count aa_7_bos\nprint global kapkap\nprint global varvar\n";
    std::vector<std::string> lines =
        run(screen, script, {"play", "stopall", "samplerate", "rate", "count", "global"});
    std::vector<std::string> kept;
    for (const std::string& l : lines)
      if (l.rfind("rate ", 0) != 0 || l.find(" 1.3") != std::string::npos) kept.push_back(l);
    // Duplicated re-rates at 1.3 collapse into one line.
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{
                  "play dugme_ses prio=1 loop=0 handle=1",  // the bank-A switch as the screen starts
                  "stopall", "samplerate snd_CarEngine 1", "play snd_CarEngine prio=10 loop=1 handle=2",
                  "stopall", "samplerate ritim7 1", "play ritim7 prio=10 loop=1 handle=3", "rate 3 1.3",
                  "stopall", "count aa_7 0", "count aa_7_bos 1", "global kapkap 0", "global varvar 199"}))
        << screen;
  }
}

}  // namespace
}  // namespace velmo::testing
