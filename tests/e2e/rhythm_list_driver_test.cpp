// The rhythm list through the real binary: opened from either keyboard screen, swiped to its far end,
// a bought chord rhythm started there plays on under the keys once the list has closed; one not bought
// shows its padlock and stays silent.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines of the given events, without their frame numbers; pack 7 ("score8") is bought.
std::vector<std::string> run(const std::string& screen, const std::string& script,
                             std::initializer_list<std::string_view> events) {
  return eventsOf(runOnScreen(screen, script, {{"vmoney.ini", "[score]\nscore8=1\n"}}), events);
}

// Three long swipes to the left bring the list's right end in.
const std::string kSwipeLeft =
    "touch 0 down 760 200\nframes 1\ntouch 0 move 560 200\nframes 1\ntouch 0 move 360 200\nframes 1\n"
    "touch 0 move 60 200\nframes 1\ntouch 0 up\nframes 40\n";

TEST(RhythmListDriverTest, ABoughtChordRhythmStartedAtTheFarEndPlaysOnAfterTheListCloses) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    std::vector<std::string> lines = run(
        screen,
        "frames 2\ntap o_ritim_acma_dugme\nframes 12\n" + kSwipeLeft + kSwipeLeft + kSwipeLeft +
            "print count b_ritim_87\ntap b_ritim_81\nprint global ritimsayi\ntap b_ritim_87\n"
            "tap o_b_kapat\nframes 30\nprint global kapkap\nprint global ritimsayi\nprint count aa_8h_10\n",
        {"global", "count", "stopall", "stop"});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"count b_ritim_87 1", "global ritimsayi 0", "stopall",
                                        "global kapkap 1", "global ritimsayi 187", "count aa_8h_10 1"}))
        << screen;
  }
}

}  // namespace
}  // namespace velmo::testing
