// The song-game tutorial and the hub's own decorations, frame by frame: the pages, the practice
// (prompt, blink, practice note, end marker), the completion screen, the widening bar and the
// breathing picture.

#include "songgame/tutorial.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "songgame/hub_decorations.hpp"
#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

// Frames since the world entered its first screen.
struct Clock {
  ShellWorld& w;
  // Taken when the Clock is built, so build it before running any frames: made ten frames late, it
  // would call the world's tenth frame 0. It reads w, which is declared above it and so is set
  // first.
  std::int64_t start = w.world().frameNumber();
  std::int64_t now() const { return w.world().frameNumber() - start; }
  // Counts from the clock's start, not from the present frame: at 159, to(160) runs one frame. The
  // target must not lie behind now(), or the difference turns negative.
  void to(std::int64_t frame) { w.frames(static_cast<int>(frame - now())); }
};

bool entered(const ShellWorld& w, const std::string& screen) {
  // The log keeps past entries, so this stays true after the world has moved on to a later screen.
  return !w.logged("screen " + screen).empty();
}

// Down in one frame, up in the next: the release comes in the frame `release` of the clock.
void releaseOn(ShellWorld& w, Clock& c, const std::string& kind, std::int64_t release) {
  // The two frames run below end exactly on release, so a release at 170 presses from 168. The
  // earliest a fresh clock can give is 2, which runs no frames here.
  c.to(release - 2);
  w.run("touch 0 down " + kind + "\nframes 1\ntouch 0 up\nframes 1\n");
}

TEST(TutorialPages, EachReleaseTurnsThePageAlsoMidFadeAndTheFifthLeavesForThePractice) {
  ShellWorld w("egitim_odasi");
  w.frames(3);
  for (int k = 1; k <= 5; ++k) {
    const std::string page = "o_e_" + std::to_string(k);
    ASSERT_NE(w.first(page), nullptr) << page;
    EXPECT_LT(w.first(page)->alpha, 0.5) << page << " is still fading in";
    w.run("tap " + page + "\n");
  }
  EXPECT_TRUE(entered(w, "egitim_odasi_2"));
}

TEST(TutorialPages, TheFingerMovesRightAndGoesAndTheCaptionRisesThenStands) {
  ShellWorld w("egitim_odasi");
  const double fingerX = w.first("barmakla")->x, captionY = w.first("gecebilirsin_yazisi")->y;
  w.frames(149);
  EXPECT_EQ(w.first("barmakla")->x, fingerX + 149);
  EXPECT_EQ(w.first("gecebilirsin_yazisi")->y, captionY - 55) << "1 + 2 + .. + 10";
  w.frames(1);
  EXPECT_EQ(w.first("barmakla"), nullptr);
  EXPECT_EQ(w.first("gecebilirsin_yazisi")->y, captionY - 55);
}

TEST(TutorialPractice, ThePromptIsDueAtFrame160AndBlinksFromThere) {
  ShellWorld w("egitim_odasi_2");
  Clock c{w};
  const core::Instance* demo = w.first("nota_dur");
  const double demoStart = demo->y;
  c.to(159);
  EXPECT_EQ(w.globals().acco, 0);
  EXPECT_EQ(w.first("parmak_o"), nullptr) << "the finger sleeps";
  EXPECT_EQ(w.first("yandi")->alpha, 0);
  c.to(160);
  EXPECT_EQ(w.globals().acco, 1);
  EXPECT_NE(w.first("parmak_o"), nullptr);
  // A rise over 10 frames, then cycles of 8 from 0.1 to 0.45.
  std::vector<double> want;
  // want[n] belongs to frame 160 + n: 0.05 at 160, 0.45 at 168, then a drop back to 0.1 at 169,
  // 177 and 185. The 33 entries end at frame 192.
  for (int k = 1; k <= 9; ++k) want.push_back(0.05 * k);
  for (int cycle = 0; cycle < 3; ++cycle)
    for (int k = 0; k < 8; ++k) want.push_back(0.1 + 0.05 * k);
  for (std::size_t n = 0; n < want.size(); ++n) {
    EXPECT_NEAR(w.first("yandi")->alpha, want[n], 1e-9) << "frame " << c.now();
    c.to(c.now() + 1);
  }
  EXPECT_EQ(w.first("nota_dur")->y, demoStart + songgame::kDemoDrop) << "halted by the prompt";
  c.to(600);
  EXPECT_EQ(w.first("nota_dur")->y, demoStart + songgame::kDemoDrop) << "nothing moves without the tap";
  EXPECT_NE(w.first("yandi"), nullptr);
}

TEST(TutorialPractice, AnEarlyTapStartsThePracticeAtOnceAndNoFingerComesLater) {
  // From the first frame, while unseen, and between 110 and 160, where the prompt's own timer once
  // woke the finger after the tap.
  for (int at : {2, 60, 120, 159}) {
    ShellWorld w("egitim_odasi_2");
    Clock c{w};
    releaseOn(w, c, "yandi", at);
    EXPECT_NE(w.first("nota_ble"), nullptr) << at;
    EXPECT_NE(w.first("sonum"), nullptr) << at;
    EXPECT_EQ(w.first("o_e_bas"), nullptr) << at;
    EXPECT_EQ(w.globals().kappa, 1) << at;
    // The pressed prompt and the demo note outlast the release by 49 frames and are gone on the
    // 50th: for a tap at 159, present at 208 and absent at 209.
    c.to(at + 49);
    EXPECT_NE(w.first("yandi"), nullptr) << at;
    EXPECT_NE(w.first("nota_dur"), nullptr) << at;
    c.to(at + 50);
    EXPECT_EQ(w.first("yandi"), nullptr) << at;
    EXPECT_EQ(w.first("nota_dur"), nullptr) << at;
    // Past both the prompt's due frame, 160, and the latest removal, 209, so a leftover timer
    // would have shown itself by now.
    c.to(260);
    EXPECT_EQ(w.first("parmak_o"), nullptr) << at;
    EXPECT_EQ(w.globals().acco, 0) << "no blinking once the practice runs, tap at " << at;
  }
}

TEST(TutorialPractice, TheNoteMeetsTheLineAboutSixtyFramesAfterTheTapAndTheMarkerSixtyLater) {
  // Both passes must meet the same bounds, so tapping the second prompt may not shift the
  // completion screen beyond the three frames allowed.
  for (bool tapSecond : {false, true}) {
    ShellWorld w("egitim_odasi_2");
    Clock c{w};
    releaseOn(w, c, "yandi", 170);
    std::int64_t second = -1, completion = -1;
    // The limit of 600 ends the loop if the completion screen never comes; a -1 left in second or
    // completion then fails the range checks below.
    while (c.now() < 600 && completion < 0) {
      c.to(c.now() + 1);
      if (second < 0 && w.first("yandi_2")) {
        second = c.now();
        EXPECT_EQ(w.first("nota_ble2")->y + 130, w.first("yandi_2")->y);
        if (tapSecond) {
          // Read before the tap, which removes the prompt these positions come from.
          const double px = w.first("yandi_2")->x, py = w.first("yandi_2")->y;
          w.run("tap yandi_2\n");
          ASSERT_EQ(w.world().count("o_tmmm"), 1);
          EXPECT_EQ(w.first("o_tmmm")->x, px + 30);
          EXPECT_LT(w.first("o_tmmm")->y, py - 200 + 1) << "rising from 200 px above the prompt";
          EXPECT_EQ(w.first("yandi_2"), nullptr);
        }
      }
      if (entered(w, "tamamlandi_totorial")) completion = c.now();
    }
    EXPECT_NEAR(static_cast<double>(second - 170), 60, 2);
    EXPECT_NEAR(static_cast<double>(completion - second), 60, 3);
  }
}

TEST(TutorialCompletion, LeavesAtFrame150OrAtTheFirstRelease) {
  {
    ShellWorld w("tamamlandi_totorial");
    w.frames(149);
    EXPECT_FALSE(entered(w, "ana_ekran"));
    EXPECT_EQ(w.first("o_tamamlandi_basari")->xscale, 1) << "grown after 50 frames";
    w.frames(1);
    EXPECT_TRUE(entered(w, "ana_ekran"));
  }
  {
    ShellWorld w("tamamlandi_totorial");
    // Pressed at a bare position in frame 11 and released in frame 12, long before the timed exit
    // at 150.
    w.run("frames 10\ntouch 0 down 30 30\nframes 1\ntouch 0 up\nframes 1\n");
    EXPECT_TRUE(entered(w, "ana_ekran"));
  }
}

TEST(HubDecorations, TheBarWidensToOneAtFrame67AndTheBreathingPictureCyclesEvery1020Frames) {
  ShellWorld w("ana_ekran");
  w.frames(66);
  EXPECT_NEAR(w.first("o_workflow")->xscale, 0.99, 1e-9);
  w.frames(1);
  // At 0.015 a frame from zero, 66 frames give 0.99 and one more would give 1.005, so an exact 1
  // needs a cap.
  EXPECT_EQ(w.first("o_workflow")->xscale, 1);
  w.frames(30);
  EXPECT_EQ(w.first("o_workflow")->xscale, 1);
  // Frame 97 now: the slow form since frame 20.
  ASSERT_NE(w.first("org_o_buyut2"), nullptr);
  const double slow = w.first("org_o_buyut2")->xscale;
  // Frames 20 to 97 inclusive are 78 steps of 0.0001, giving 1.0078.
  EXPECT_NEAR(slow, 1 + 0.0001 * 78, 1e-9);
  // Runs to frame 1019, the last of the slow form.
  w.frames(1020 - 97 - 1);
  EXPECT_NE(w.first("org_o_buyut2"), nullptr);
  w.frames(1);
  ASSERT_NE(w.first("org_o_buyut"), nullptr) << "back to the swell at frame 1020";
  EXPECT_NEAR(w.first("org_o_buyut")->xscale, 0.62, 1e-9);
  // Frame 1117 is 97 frames into the second cycle, so its scale must equal the one read at 97.
  w.frames(97);
  ASSERT_NE(w.first("org_o_buyut2"), nullptr);
  EXPECT_NEAR(w.first("org_o_buyut2")->xscale, slow, 1e-9) << "one cycle is 1020 frames";
}

TEST(HubDecorations, TheHowToPlayButtonFadesInAfter20FramesAndLeadsToThePages) {
  ShellWorld w("ana_ekran");
  w.frames(19);
  EXPECT_EQ(w.first("o_nasil_k")->alpha, 0);
  w.frames(1);
  EXPECT_NEAR(w.first("o_nasil_k")->alpha, 0.05, 1e-9);
  // The button already answers at an alpha of 0.05, early in its fade.
  w.run("tap o_nasil_k\n");
  EXPECT_TRUE(entered(w, "egitim_odasi"));
}

}  // namespace
}  // namespace velmo::testing
