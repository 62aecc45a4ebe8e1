// The start/stop button, the rhythm stop block and the lights that follow the running flag.

#include "rhythm/controls/stop_block.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "rhythm/players/start_protocol.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

// Gives an empty name when no such instance stands, so a comparison fails cleanly instead of
// following a null pointer.
std::string pictureOf(RhythmWorld& w, const char* kind) {
  core::Instance* i = w.first(kind);
  return i ? w.pictureOf(*i) : "";
}

TEST(StopBlockTest, PutsTheWholeSectionAtRest) {
  RhythmWorld w;
  // The detached start has to come first: starting a favourite sends playing style buttons back to
  // idle, so in the other order aa_3 would be gone before the stop.
  rhythm::startFavouriteRhythm(w.world(), 190, 400, 100);  // a detached chord rhythm
  w.press("aa_3_bos");                                     // a style button playing
  ASSERT_EQ(w.count("aa_3"), 1);
  // Any value other than 199 will do, so that the 199 below must come from the stop.
  w.globals().varvar = 4;
  std::size_t from = w.logSize();
  w.press("stopp");
  EXPECT_EQ(w.globals().kapkap, 0);
  EXPECT_EQ(w.globals().varvar, 199);
  EXPECT_EQ(w.count("aa_3"), 0);
  EXPECT_EQ(w.count("aa_3_bos"), 1);
  EXPECT_EQ(w.count("aa_8h_13"), 0) << "the detached player is removed, not left as a hidden button";
  // One idle button per style: a stop must neither lose a button nor leave a second copy.
  for (int style = 1; style <= 10; ++style) EXPECT_EQ(w.count("aa_" + std::to_string(style) + "_bos"), 1);
  EXPECT_TRUE(w.playing().empty());
  int stops = 0;
  // Each comparison adds 1 or 0. More than one stopall is allowed.
  for (const std::string& e : w.soundEvents(from)) stops += e == "stopall";
  EXPECT_GE(stops, 1);
  EXPECT_EQ(w.first("o_ritt")->frameSpeed, 0);
  EXPECT_EQ(w.first("o_cd")->frameSpeed, 0);
}

// The cases vary the way in, the running flag and the theme. An ad is due just where the button is
// pressed while the flag is set, whichever theme is on.
TEST(StopBlockTest, TheInterstitialComesOnlyFromTheButtonWhileARhythmRuns) {
  const struct {
    bool fromButton;
    bool running;
    double renk;
    bool ad;
  } cases[] = {{true, true, 0, true},
               {true, false, 0, false},
               {false, true, 0, false},
               {true, true, 12, true},
               {true, false, 12, false}};
  for (const auto& c : cases) {
    RhythmWorld w;
    w.globals().renk = c.renk;
    // The two starts differ in the flag: a favourite start sets kapkap to 1, a style button leaves
    // it at 0.
    if (c.running)
      rhythm::startFavouriteRhythm(w.world(), 5, 0, 0);
    else
      w.press("aa_5_bos");  // a style start leaves the flag at 0 (and, at theme 12, `sprite5` up)
    w.frames(1);
    // Counted before the stop, so an ad line logged during the setup cannot pass for one from the
    // stop.
    std::size_t before = w.logged("ad interstitial").size();
    if (c.fromButton)
      w.press("stopp");
    else
      w.world().create(rhythm::kStopBlockKind, 0, 0);
    EXPECT_EQ(w.logged("ad interstitial").size() > before, c.ad)
        << c.fromButton << " " << c.running << " " << c.renk;
    EXPECT_EQ(w.globals().kapkap, 0);
    // The block is an instance that does its work and removes itself, so none may be left over.
    EXPECT_EQ(w.count(rhythm::kStopBlockKind), 0);
  }
}

TEST(StopBlockTest, APanelButtonRunsTheBlockWithoutTheButtonsOwnSteps) {
  RhythmWorld w;
  rhythm::startFavouriteRhythm(w.world(), 5, 0, 0);
  w.frames(1);
  ASSERT_EQ(pictureOf(w, "stopp"), "sprite5");
  w.world().create(rhythm::kStopBlockKind, 0, 0);
  EXPECT_TRUE(w.playing().empty());
  EXPECT_EQ(w.globals().varvar, 199);
  EXPECT_EQ(pictureOf(w, "stopp"), "sprite5") << "the stop button's picture is left alone";
  // Twelve frames outlast the fade that follows the stop button, so a lamp still standing shows
  // that no fade was started.
  w.frames(12);
  EXPECT_EQ(w.count("sayi_isik"), 1) << "no lamp fade";
  w.frames(1);
  EXPECT_EQ(pictureOf(w, "stopp"), "sprite21") << "its own step follows the cleared flag";
}

TEST(StopBlockTest, ThePlayingLampFadesOutAfterTheStopButton) {
  RhythmWorld w;
  w.press("aa_2_bos");
  w.press("stopp");
  core::Instance* lamp = w.first("sayi_isik");
  ASSERT_NE(lamp, nullptr);
  std::vector<double> alphas;
  // The lamp is looked up anew on each pass because the fade destroys it, which would leave a kept
  // pointer dangling.
  for (int f = 0; f < 9 && w.first("sayi_isik"); ++f) {
    alphas.push_back(w.first("sayi_isik")->alpha);
    w.frames(1);
  }
  EXPECT_EQ(w.count("sayi_isik"), 0);
  // One frame already ran inside the tap; the fade goes 0.8, 0.6, 0.4 two frames apart, then away.
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.8), alphas.end());
  // The match is exact, so the fade must produce the same double as the literal. Taking 0.2 from
  // 0.8 in doubles gives slightly more than 0.6 and would fail here.
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.6), alphas.end());
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.4), alphas.end());
}

TEST(StopBlockTest, InstanceCountsStayFlatOverManyStartsAndStops) {
  RhythmWorld w;
  auto cycle = [&](int i) {
    rhythm::startFavouriteRhythm(w.world(), 1 + i % 80, 0, 0);
    w.press("aa_" + std::to_string(1 + i % 10) + "_bos");
    w.press("stopp");
    // Ten frames let the lamp's fade finish, so no cycle leaves a dying lamp in the count.
    w.frames(10);
  };
  // Twenty cycles press each style button twice before the count is taken; the 500 that follow
  // cover each favourite from 1 to 80 and must add nothing.
  for (int i = 0; i < 20; ++i) cycle(i);
  const std::size_t settled = w.world().instanceCount();
  for (int i = 20; i < 520; ++i) cycle(i);
  EXPECT_EQ(w.world().instanceCount(), settled);
  for (int style = 1; style <= 10; ++style) EXPECT_EQ(w.count("aa_" + std::to_string(style) + "_bos"), 1);
}

TEST(StopButtonTest, ItsPictureAndTheStartLightFollowTheThemeAndTheFlag) {
  const struct {
    double renk;
    const char* resting;
    // For example 16776960 is 255 x 65536 + 255 x 256 + 0: full blue and green, no red.
    int light;  // blue x 65536 + green x 256 + red
  } cases[] = {{0, "sprite21", 128 * 256},
               {1, "sprite21", 128 * 256},
               {3, "sprite21_mavi", 16776960},
               {4, "sprite21_turuncu", 64 * 65536 + 160 * 256 + 255},
               {6, "sprite21_acik_mavi", 16776960},
               {7, "sprite21_turuncu", 16776960},
               {8, "sprite21_pembe", 128 * 65536 + 128},
               {11, "sprite21", 16776960},
               {12, "sprite21", 128 * 256}};
  for (const auto& c : cases) {
    RhythmWorld w;
    w.globals().renk = c.renk;
    w.frames(1);
    EXPECT_EQ(pictureOf(w, "stopp"), c.resting) << c.renk;
    EXPECT_EQ(w.first("start_efeki")->blend, c.light) << c.renk;
    // Set by hand, with no rhythm started: the picture and the light follow the flag, not the
    // sound.
    w.globals().kapkap = 1;
    w.frames(1);
    EXPECT_EQ(pictureOf(w, "stopp"), "sprite5") << c.renk;
    // 255 is pure red, the same in each theme while the flag is set.
    EXPECT_EQ(w.first("start_efeki")->blend, 255) << c.renk;
  }
}

TEST(SectionLightsTest, TheDiscGrowsInThenTurnsOnlyWhileARhythmRuns) {
  RhythmWorld w;
  core::Instance* disc = w.first("o_cd");
  ASSERT_NE(disc, nullptr);
  // The disc stays invisible for 29 frames and first shows on the 30th.
  w.frames(29);
  EXPECT_EQ(disc->alpha, 0);
  w.frames(1);
  EXPECT_EQ(disc->alpha, 0.2);
  w.frames(36);  // 66 steps: still growing
  EXPECT_LT(disc->xscale, 1);
  // Step 67 ends the growth, with width, angle and alpha all at their final values.
  w.frames(1);
  EXPECT_EQ(disc->xscale, 1);
  EXPECT_EQ(disc->angle, 70);
  EXPECT_EQ(disc->alpha, 1);
  w.frames(5);
  EXPECT_EQ(disc->angle, 70);
  rhythm::startFavouriteRhythm(w.world(), 3, 0, 0);
  w.frames(3);
  // Three frames turn it from 70 back to 40, so the angle falls while a rhythm runs.
  EXPECT_EQ(disc->angle, 40);
}

}  // namespace
}  // namespace velmo::testing
