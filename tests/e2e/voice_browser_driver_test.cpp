// The voice browser through the real binary: opened from either keyboard screen, a voice chosen in it
// is the one the keys play once it has closed; a kit hit far right is swiped into view and previewed;
// a locked group opens after its prompt once a rewarded video has loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines of the given events, without their frame numbers.
std::vector<std::string> run(const std::string& screen, const std::string& script,
                             std::initializer_list<std::string_view> events) {
  const std::vector<std::string> lines = runOnScreen(screen, script);
  std::vector<std::string> out;
  for (const std::string& line : withoutAdStart(lines)) {
    std::istringstream in(line);
    std::string f, frame, event;
    in >> f >> frame >> event;
    // The bank switch's click as the screen starts, and the level keeper's visit, are not the test's.
    if (frame == "0" && line.find(" play dugme_ses ") != std::string::npos) continue;
    if (line.find(" ini levels.ini ") != std::string::npos ||
        line.find(" ini atlats.ini ") != std::string::npos ||
        line.find(" ini vmoney.ini ") != std::string::npos)
      continue;
    for (std::string_view wanted : events)
      if (event == wanted) out.push_back(line.substr(line.find(event)));
  }
  return out;
}

constexpr const char* kWhiteDo = "touch 1 down 95 460\nframes 1\ntouch 1 up\nframes 1\n";

TEST(VoiceBrowserDriverTest, AVoiceChosenInTheBrowserIsTheOneTheKeysPlayAfterItCloses) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    // The same key, once with voice 3 set by hand and once with NO:42 chosen in the browser.
    std::vector<std::string> byHand =
        run(screen, std::string("frames 2\nset global nota 3\n") + kWhiteDo, {"play"});
    std::vector<std::string> chosen =
        run(screen,
            std::string("frames 2\ntap o_ses_acma_dugme\nframes 12\n") + kWhiteDo +
                "tap b_ses_42\nframes 12\ntap o_b_kapat\nframes 1\n" + kWhiteDo +
                "print global nota\nprint global ritimsayi\n",
            {"play", "global"});
    ASSERT_EQ(byHand.size(), 1u) << screen;
    // Under the open browser the key played nothing; after it, voice 3's note.
    EXPECT_EQ(chosen, (std::vector<std::string>{byHand[0], "global nota 3", "global ritimsayi 122"}))
        << screen;
  }
}

TEST(VoiceBrowserDriverTest, AKitHitSwipedIntoViewPlaysUnderTheNotesAndLeavesTheVoice) {
  std::vector<std::string> lines =
      run("room261",
          "frames 2\ntap o_ses_acma_dugme\nframes 12\n"
          "touch 0 down 700 200\nframes 1\ntouch 0 move 500 200\nframes 1\ntouch 0 move 300 200\nframes 1\n"
          "touch 0 move 150 200\nframes 1\ntouch 0 up\nframes 40\n"
          "tap b_ses_78\ntap b_ses_78\nprint global nota\nprint global ritimsayi\nprint count o_favor\n",
          {"play", "global", "count"});
  EXPECT_EQ(lines,
            (std::vector<std::string>{"play ohhh prio=0 loop=0 handle=2", "play ohhh prio=0 loop=0 handle=3",
                                      "global nota 5", "global ritimsayi 158", "count o_favor 1"}));
}

TEST(VoiceBrowserDriverTest, ALockedGroupOpensAfterItsPromptOnceAVideoHasLoaded) {
  std::vector<std::string> lines =
      run("room261",
          "ad rewarded unready\nframes 2\ntap o_ses_acma_dugme\nframes 12\n"
          "tap b_ses_23_reklam\nframes 6\ntap b_reklam1_secildi\n"
          "ad rewarded ready\nframes 6\ntap b_reklam1_secildi\n"
          "print count b_ses_23_reklam\nprint count b_reklam1_secildi\nprint global reklam_1\n"
          "tap o_b_kapat\ntap o_ses_acma_dugme\nprint count b_ses_23_reklam\nprint count b_ses_3_reklam\n",
          {"ad", "msgbox", "ini", "count", "global"});
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "ini Settings.ini Score Score2 0",  // the tour's first bubble saves the theme at the start
                "ad rewarded load",
                "msgbox \"REKLAM HAZIR DEGIL. DAHA SONRA DENEYINIZ. / ADVERTISEMENT NOT READY. TRY LATER. \"",
                "ad rewarded show", "ini rek_1.ini Score Score2 1",
                "msgbox \"User Earned Reward / Odul Kazanildi\"", "count b_ses_23_reklam 0",
                "count b_reklam1_secildi 0", "global reklam_1 1", "count b_ses_23_reklam 0",
                "count b_ses_3_reklam 1"}));
}

}  // namespace
}  // namespace velmo::testing
