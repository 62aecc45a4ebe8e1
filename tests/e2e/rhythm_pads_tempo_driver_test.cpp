// The tempo knob, the accent pads and the effect pads through the real binary: a rhythm plays, a
// finger turns the knob and the loop's rate follows; the pads, from the screen and from the keyboard,
// play over it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The events of the log, without their frame numbers, and without the bank switch's click as the
// screen starts.
std::vector<std::string> events(const std::string& screen, const std::string& script) {
  const std::vector<std::string> lines = runOnScreen(screen, script);
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string f, frame;
    in >> f >> frame;
    std::string rest;
    std::getline(in, rest);
    if (rest.empty() || (frame == "0" && rest.starts_with(" play dugme_ses "))) continue;
    out.push_back(rest.substr(1));
  }
  return out;
}

std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

TEST(RhythmPadsTempoDriverTest, AFingerOnTheKnobSetsTheTempoAndThePadsPlayOverTheRhythm) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    // The knob's middle is at (690, 127): a finger to its left points it at step -3, above it at 0,
    // to its right at 3.
    const std::string script =
        "frames 3\n"
        "tap aa_4_bos\n"
        "touch 1 down 668 127\nframes 3\ntouch 1 up\nframes 2\n"
        "print global drv\n"
        "touch 1 down 712 127\nframes 3\ntouch 1 up\nframes 2\n"
        "print global drv\n"
        "touch 1 down art_\nframes 1\ntouch 1 up\nframes 2\n"
        "print global drv\n"
        "key 161 down\nframes 1\nkey 161 up\nkey 17 down\nframes 1\nkey 17 up\nframes 1\n"
        "tap cosku\n";
    std::vector<std::string> log = events(screen, script);
    std::vector<std::string> rates;
    for (const std::string& r : starting(log, "rate ")) {
      std::string rate = r.substr(r.rfind(' ') + 1);
      if (rates.empty() || rates.back() != rate) rates.push_back(rate);
    }
    EXPECT_EQ(rates, (std::vector<std::string>{"1", "0.6", "1.3", "1.5", "1.3"})) << screen;
    EXPECT_EQ(starting(log, "global drv"),
              (std::vector<std::string>{"global drv -3", "global drv 3", "global drv 3"}))
        << screen;
    std::vector<std::string> plays = starting(log, "play ");
    // Bank A style 4 set accent set 4: the left pad adds the crash, the right one a drum-kit hit.
    ASSERT_EQ(plays.size(), 6u) << screen;
    EXPECT_EQ(plays[0].rfind("play ritim4 prio=10 loop=1", 0), 0u);
    EXPECT_EQ(plays[1].rfind("play bass", 0), 0u) << plays[1];
    EXPECT_EQ(plays[2].rfind("play crash1 prio=1 loop=0", 0), 0u) << plays[2];
    EXPECT_EQ(plays[3].rfind("play dar", 0), 0u) << plays[3];
    EXPECT_EQ(plays[4].rfind("play bass", 0), 0u) << plays[4];
    EXPECT_EQ(plays[5].rfind("play Alla prio=1 loop=0", 0), 0u) << plays[5];
    EXPECT_EQ(starting(log, "stop Alla").size(), 1u) << "the shout pad cuts its sound first";
  }
}

}  // namespace
}  // namespace velmo::testing
