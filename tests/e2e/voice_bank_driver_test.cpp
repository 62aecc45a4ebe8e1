// The voice bank through the real binary on both keyboard screens: a bank switch and then a slot choose
// the voice the next key plays, the same as setting that voice by hand; a held closed switch makes one
// ad call per touch.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

std::vector<std::string> run(const std::string& screen, const std::string& script,
                             std::initializer_list<std::string_view> events) {
  return eventsOf(withoutAdStart(runOnScreen(screen, script)), events);
}

// The white key do, touched low enough to miss the black keys of either screen.
constexpr const char* kWhiteDo = "touch 1 down 95 460\nframes 1\ntouch 1 up\nframes 1\n";

struct Choice {
  const char* bank;  // the closed switch ("" to stay in the open bank)
  const char* slot;  // then this slot of the bank ("" for the bank's default)
  int voice;
};

TEST(VoiceBankDriverTest, EveryBankAndSlotChosenIsTheVoiceTheKeysPlay) {
  const Choice choices[] = {{"sesbank_b_kapali", "", 19},     {"", "s14", 21},
                            {"sesbank_c_kapali", "", 14},     {"", "s_26", 26},
                            {"sesbank_d_kapali", "s_33", 33}, {"sesbank_e_kapali", "s_50", 50},
                            {"sesbank_a_kapali", "s1", 1}};
  for (const char* screen : {"room261", "room261_siyah"}) {
    std::string byHand = "frames 2\n", chosen = "frames 2\ntap o_geriy\nframes 2\n";
    for (const Choice& c : choices) {
      byHand += "set global nota " + std::to_string(c.voice) + "\n" + kWhiteDo + "frames 30\n";
      chosen += (*c.bank ? std::string("tap ") + c.bank + "\n" : "") +
                (*c.slot ? std::string("tap ") + c.slot + "\n" : "") + kWhiteDo + "frames 30\n";
    }
    std::vector<std::string> expected;
    for (const std::string& line : run(screen, byHand, {"play"}))
      if (line.find("dugme_ses") == std::string::npos) expected.push_back(line);
    std::vector<std::string> got;
    for (const std::string& line : run(screen, chosen, {"play"}))
      if (line.find("dugme_ses") == std::string::npos) got.push_back(line);
    ASSERT_FALSE(expected.empty());
    // Handles differ by the slots' clicks; the samples and their order are the same.
    auto samples = [](const std::vector<std::string>& lines) {
      std::vector<std::string> out;
      for (const std::string& l : lines) out.push_back(l.substr(0, l.find(" handle=")));
      return out;
    };
    EXPECT_EQ(samples(got), samples(expected)) << screen;
  }
}

TEST(VoiceBankDriverTest, AFingerSlidOntoAClosedSwitchCallsTheAdOnce) {
  std::vector<std::string> lines =
      run("room261",
          "frames 2\ntouch 0 down 230 310\nframes 1\ntouch 0 move 118 68\n"
          "frames 60\ntouch 0 up\nframes 1\nprint global nota\nprint global sesbank\n",
          {"ad", "global"});
  EXPECT_EQ(lines, (std::vector<std::string>{"ad interstitial load", "global nota 14", "global sesbank 0"}));
}

}  // namespace
}  // namespace velmo::testing
