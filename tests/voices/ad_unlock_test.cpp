// The ad-unlock prompts: a cover brings up its group's prompt; the prompt's press unlocks the group when a
// rewarded video is shown, and says why not when none is ready or the device is offline.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/unlock_groups.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

constexpr const char* kNotReady =
    "msgbox \"REKLAM HAZIR DEGIL. DAHA SONRA DENEYINIZ. / ADVERTISEMENT NOT READY. TRY LATER. \"";
constexpr const char* kOffline = "msgbox \"İNTERNET GEREKLİDİR / INTERNET REQUIRED \"";

int countLines(const PanelWorld& p, const std::string& part) {
  return static_cast<int>(std::count_if(p.log().begin(), p.log().end(), [&](const std::string& l) {
    return l.find(part) != std::string::npos;
  }));
}

// Group 1 (NO:17, NO:23, NO:29) with its prompt up, the browser open.
struct PromptUp {
  PanelWorld p;
  explicit PromptUp(const char* adState) {
    p.run(std::string("ad rewarded ") + adState + "\nframes 1\ntap o_ses_acma_dugme\nframes 12\n");
    p.run("tap b_ses_23_reklam\nframes 6\n");
  }
  void pressPrompt() { p.run("tap b_reklam1_secildi\n"); }
  double file() { return p.settings().readReal("rek_1.ini", "Score", "Score2"); }
};

TEST(AdUnlockPrompt, ALoadedVideoIsShownAndTheGroupOpensWhileTheListStaysOpen) {
  PromptUp s("ready");
  ASSERT_EQ(s.p.world().count("b_reklam1_secildi"), 1);
  EXPECT_EQ(s.p.world().first("b_reklam1_secildi")->x, 526);
  s.pressPrompt();
  EXPECT_EQ(countLines(s.p, "ad rewarded show"), 1);
  EXPECT_EQ(s.p.globals().reklam_1, 1);
  EXPECT_EQ(s.file(), 1);
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 0);
  EXPECT_EQ(s.p.world().count("b_reklam1_secildi"), 0);
  // The other groups stay covered; the unlocked entries answer at once.
  for (const char* cover : {"b_ses_49_reklam", "b_ses_20_reklam", "b_ses_3_reklam"})
    EXPECT_EQ(s.p.world().count(cover), 1) << cover;
  s.p.run("tap b_ses_23\n");
  EXPECT_EQ(s.p.globals().nota, 23);
  EXPECT_EQ(s.p.globals().ritimsayi, 103);
  // The next opening lays no cover for it.
  s.p.closeList();
  s.p.run("tap o_ses_acma_dugme\n");
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 0);
  EXPECT_EQ(s.p.world().count("b_ses_3_reklam"), 1);
}

TEST(AdUnlockPrompt, TheTouchThatUnlocksChoosesNothingUnderThePrompt) {
  PromptUp s("ready");
  const double voice = s.p.globals().nota;
  s.pressPrompt();  // the prompt stands on NO:23
  ASSERT_EQ(s.p.globals().reklam_1, 1);
  EXPECT_EQ(s.p.globals().nota, voice);
  EXPECT_EQ(s.p.globals().ritimsayi, 0);
  EXPECT_EQ(s.p.world().count("b_ses_secildi"), 0);
  EXPECT_EQ(s.p.world().count("o_favor"), 0);
  s.p.run("tap b_ses_23\n");  // the next touch does
  EXPECT_EQ(s.p.globals().nota, 23);
}

// A damaged or odd unlock file locks its group as a missing one does: cover, prompt and all, in both lists.
TEST(AdUnlockPrompt, AnyValueButOneInAnUnlockFileLocksTheGroupWithItsCover) {
  struct List {
    const char* opener;
    int group;
    const char* cover;
    const char* prompt;
  };
  for (const List list : {List{"o_ses_acma_dugme", 2, "b_ses_49_reklam", "b_reklam2_secildi"},
                          List{"o_ritim_acma_dugme", 7, "b_ritim_70_reklam", "b_reklam7_secildi"}})
    for (const char* value : {"nan", "2", "-1", "0.5", "1e400", "yes"}) {
      PanelWorld p;
      const std::string file = "rek_" + std::to_string(list.group) + ".ini";
      std::ofstream(std::filesystem::path(p.settings().directory()) / file)
          << "[Score]\nScore2=" << value << "\n";
      p.run(std::string("frames 1\ntap ") + list.opener + "\nframes 30\n");
      EXPECT_EQ(p.world().count(list.cover), 1) << file << " " << value;
      EXPECT_EQ(p.globals().*(app::unlockGroup(list.group)->flag), 0) << file << " " << value;
      p.run(std::string("tap ") + list.cover + "\nframes 6\n");
      EXPECT_EQ(p.world().count(list.prompt), 1) << file << " " << value;
    }
}

TEST(AdUnlockPrompt, NoVideoReadyRequestsOneAndSaysSoAndALaterPressUnlocks) {
  PromptUp s("unready");
  s.pressPrompt();
  EXPECT_EQ(countLines(s.p, "ad rewarded load"), 1);
  EXPECT_EQ(countLines(s.p, kNotReady), 1);
  EXPECT_EQ(countLines(s.p, "ad rewarded show"), 0);
  EXPECT_EQ(s.p.globals().reklam_1, 0);
  EXPECT_FALSE(std::filesystem::exists(s.p.settings().directory() + "/rek_1.ini"));
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 1);
  // The finger lifted over the cover beneath brought a fresh prompt, which widens in again.
  ASSERT_EQ(s.p.world().count("b_reklam1_secildi"), 1);
  EXPECT_LT(s.p.world().first("b_reklam1_secildi")->xscale, 1);
  s.p.run("ad rewarded ready\nframes 6\n");
  s.pressPrompt();
  EXPECT_EQ(s.p.globals().reklam_1, 1);
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 0);
}

TEST(AdUnlockPrompt, OfflineShowsTheInternetMessageAndNothingElse) {
  PromptUp s("ready");
  s.p.run("net off\n");
  s.pressPrompt();
  EXPECT_EQ(countLines(s.p, kOffline), 1);
  EXPECT_EQ(countLines(s.p, "ad rewarded"), 0);
  EXPECT_EQ(s.p.globals().reklam_1, 0);
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 1);
}

TEST(AdUnlockPrompt, AShownVideoKeepsItsUnlockWhenTheFileCannotBeWritten) {
  PromptUp s("ready");
  // A directory in the file's place: the write fails, the read gives 0.
  std::filesystem::create_directory(s.p.settings().directory() + "/rek_1.ini");
  s.pressPrompt();
  EXPECT_EQ(countLines(s.p, "ad rewarded show"), 1);
  EXPECT_EQ(s.p.globals().reklam_1, 1);
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 0);
  // Reopened in the same run, the group stays open; once the file can be written, it is.
  s.p.closeList();
  std::filesystem::remove(s.p.settings().directory() + "/rek_1.ini");
  s.p.run("tap o_ses_acma_dugme\n");
  EXPECT_EQ(s.p.world().count("b_ses_23_reklam"), 0);
  EXPECT_EQ(s.file(), 1);
}

TEST(AdUnlockPrompt, TheCoversReleaseDoesNotPressThePromptItMakes) {
  PanelWorld p;
  p.run("ad rewarded ready\nframes 1\ntap o_ses_acma_dugme\nframes 12\n");
  // A second finger lands on the cover's spot in the frame the first one lifts from it.
  p.run("touch 4 down 580 271\nframes 1\ntouch 4 up\ntouch 5 down 590 280\nframes 1\n");
  EXPECT_EQ(p.world().count("b_reklam1_secildi"), 1);
  EXPECT_EQ(countLines(p, "ad rewarded"), 0);
  EXPECT_EQ(p.globals().reklam_1, 0);
}

TEST(AdUnlockPrompt, EveryGroupsPromptFollowsTheLanguageAndNoneUnlocksWithoutAVideo) {
  for (const app::UnlockGroup& group : app::unlockGroups()) {
    PanelWorld p;
    p.run("ad rewarded unready\nframes 1\n");
    p.world().create(group.prompt, 300, 240);
    for (int dil = 0; dil < 3; ++dil) {
      p.globals().dil = dil;
      p.frames(1);
      EXPECT_EQ(p.pictureOf(*p.world().first(group.prompt)), group.pictures[dil]) << group.prompt;
    }
    p.run(std::string("tap ") + group.prompt + "\nnet off\ntap " + group.prompt + "\n");
    EXPECT_EQ(p.globals().*(group.flag), 0) << group.prompt;
    EXPECT_EQ(countLines(p, kNotReady), 1) << group.prompt;
    EXPECT_EQ(countLines(p, kOffline), 1) << group.prompt;
    EXPECT_EQ(p.world().count(group.prompt), 1) << group.prompt;
  }
}

}  // namespace
}  // namespace velmo::testing
