// The start protocol of the rhythm list and the favourite pads.

#include "rhythm/players/start_protocol.hpp"

#include <gtest/gtest.h>

#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

TEST(StartProtocolTest, StopsAllSoundCreatesTheDetachedPlayerAndSetsTheFlag) {
  RhythmWorld w;
  w.run("key 96 down\nframes 1\nkey 96 up\nframes 1\n");  // a note sounds
  ASSERT_FALSE(w.playing().empty());
  w.globals().drv = 3;
  std::size_t from = w.logSize();
  rhythm::startFavouriteRhythm(w.world(), 11, 300, 200);
  auto e = w.soundEvents(from);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], "stopall");
  EXPECT_EQ(e[1], "samplerate snd_CarEngineb 1");
  EXPECT_EQ(e[2].rfind("play snd_CarEngineb prio=10 loop=1", 0), 0u);
  EXPECT_EQ(w.globals().kapkap, 1);
  EXPECT_EQ(w.globals().drv, 0);
  core::Instance* player = w.first("aa_1b");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->x, 300);
  EXPECT_EQ(player->y, 1200);
  EXPECT_EQ(w.first("sayi_isik")->y, 1200);
}

TEST(StartProtocolTest, TheSameStartTwiceRestartsTheLoopFromItsBeginningAtRateOne) {
  RhythmWorld w;
  rhythm::startFavouriteRhythm(w.world(), 1, 0, 0);
  w.globals().drv = 4;
  w.frames(1);
  ASSERT_DOUBLE_EQ(w.playing()[0].rate, 1.4);
  std::size_t from = w.logSize();
  rhythm::startFavouriteRhythm(w.world(), 1, 0, 0);
  auto e = w.soundEvents(from);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], "stopall");
  EXPECT_EQ(w.count("aa_1"), 1);
  ASSERT_EQ(w.playing().size(), 1u);
  EXPECT_DOUBLE_EQ(w.playing()[0].rate, 1);
}

TEST(StartProtocolTest, AStyleButtonPlayingTheSameKindGoesBackToIdleInPlace) {
  RhythmWorld w;
  core::Instance* button = w.first("aa_1_bos");
  const double x = button->x, y = button->y;
  w.press("aa_1_bos");
  rhythm::startFavouriteRhythm(w.world(), 1, 500, 100);
  core::Instance* idle = w.first("aa_1_bos");
  ASSERT_NE(idle, nullptr) << "the button is back, not destroyed";
  EXPECT_EQ(idle->x, x);
  EXPECT_EQ(idle->y, y);
  ASSERT_EQ(w.count("aa_1"), 1);
  EXPECT_EQ(w.first("aa_1")->y, 1100);
  EXPECT_EQ(w.loops(), (std::vector<std::string>{"snd_CarEngine"}));
  // And it plays again when pressed.
  w.press("aa_1_bos");
  EXPECT_EQ(w.count("aa_1"), 2);
}

// Silenced by the start, a style button of another kind goes back to its idle form (it would look as
// if it played and answer no press), in any bank; another detached player is left as it is.
TEST(StartProtocolTest, AStyleButtonOfAnotherKindFallsSilentAndGoesBackToIdle) {
  for (double bank : {1.0, 6.0, 8.0}) {
    RhythmWorld w;
    w.globals().abank = bank;
    w.press("aa_1_bos");
    ASSERT_EQ(w.count("aa_1_bos"), 0) << bank;
    rhythm::startFavouriteRhythm(w.world(), 190, 500, 100);
    rhythm::startFavouriteRhythm(w.world(), 2, 500, 100);
    EXPECT_EQ(w.count("aa_1_bos"), 1) << bank;
    EXPECT_EQ(w.count("aa_8h_13"), 1) << bank;
    EXPECT_EQ(w.count("aa_2"), 1) << bank;
    EXPECT_EQ(w.loops(), (std::vector<std::string>{"sound1"})) << bank;
    w.press("aa_1_bos");
    EXPECT_EQ(w.count("aa_1_bos"), 0) << bank << ": the button answers again";
  }
}

TEST(StartProtocolTest, AnIdWithoutARhythmStartsNothing) {
  RhythmWorld w;
  w.press("aa_1_bos");
  std::size_t from = w.logSize();
  for (double id : {0.0, 81.0, 100.0, 199.0}) rhythm::startFavouriteRhythm(w.world(), id, 0, 0);
  EXPECT_TRUE(w.soundEvents(from).empty());
  EXPECT_EQ(w.globals().kapkap, 0);
}

}  // namespace
}  // namespace velmo::testing
