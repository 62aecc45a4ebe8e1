// The rhythm banks through the real binary: a user switches banks A to E and to the classic banks,
// plays each bank's rhythms from the style buttons, and the three variations of a classic rhythm.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines without their frame numbers.
std::vector<std::string> run(const std::string& screen, const std::string& script) {
  const std::vector<std::string> lines = runOnScreen(screen, script);
  std::vector<std::string> out;
  for (const std::string& line : withoutAdStart(lines)) {
    std::istringstream in(line);
    std::string f, frame, rest;
    in >> f >> frame;
    std::getline(in, rest);
    out.push_back(rest.substr(1));
  }
  return out;
}

std::vector<std::string> only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string> words) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    for (const std::string& w : words)
      if (l.rfind(w, 0) == 0) out.push_back(l);
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BanksDriverTest, EveryBankPlaysItsRhythmsAndAClassicRhythmItsThreeVariations) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    const std::string script =
        "frames 5\n"
        "ad interstitial ready\n"
        "tap bankC_kapali\ntap aa_3_bos\n"
        "tap bankE_kapali\ntap aa_10_bos\n"
        "tap bankA_kapali\ntap aa_1_bos\n"
        "tap o_bbb\ntap aa_2_bos\n"
        "tap o_varvar1_acik\ntap o_varvar3_acik\n"
        "set global drv 2\nframes 1\n"
        "tap bbankb\ntap aa_5_bos\n"
        "tap bbankc\ntap aa_8_bos\n"
        "tap o_aaa\ntap aa_4_bos\n"
        "print global abank\nprint global varvar\nprint count aa_4\n";
    std::vector<std::string> lines = run(screen, script);
    EXPECT_TRUE(has(lines, "samplerate yeni4c 1.2")) << screen;
    EXPECT_EQ(only(lines, {"play", "ad interstitial", "global", "count"}),
              (std::vector<std::string>{
                  "play dugme_ses prio=1 loop=0 handle=1",  // the bank-A switch as the screen starts
                  // bank C: the loaded ad is shown and the ad controller asks for the next at once
                  "ad interstitial show", "ad interstitial load", "play ritim3c prio=10 loop=1 handle=2",
                  "ad interstitial show", "ad interstitial load",  // bank E: the one loaded since
                  "play ritim10e prio=10 loop=1 handle=3",
                  "play dugme_ses prio=1 loop=0 handle=4",  // bank A: its click, no ad
                  "play snd_CarEngine prio=10 loop=1 handle=5",
                  "play yeni4b prio=10 loop=1 handle=6",  // tab B: bank 6, classic rhythm 1
                  "play yeni4a prio=10 loop=1 handle=7", "play yeni4c prio=10 loop=1 handle=8",
                  "play agir prio=10 loop=1 handle=9",      // bank 7
                  "play turku58 prio=10 loop=1 handle=10",  // bank 8
                  "play ritim4 prio=10 loop=1 handle=11",   // tab A: bank A again
                  "global abank 1", "global varvar 20", "count aa_4 1"}))
        << screen;
  }
}

}  // namespace
}  // namespace velmo::testing
