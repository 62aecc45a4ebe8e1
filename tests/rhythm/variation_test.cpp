// The classic variation buttons: a press silences the thirty variations and every rhythm player's
// loop and starts the cell of the classic rhythm at rate 1.0; the playing variation follows the tempo
// step; the held look; the tour hints of button 3; idle forms answer nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_screen_set.hpp"
#include "rhythm/banks/variation_buttons.hpp"
#include "rhythm/players/start_protocol.hpp"
#include "support/bank_world.hpp"

namespace velmo::testing {
namespace {

using Events = std::vector<std::string>;
using rhythm::banks::kVariationLoops;

const char* const kActive[] = {"", "o_varvar1_acik", "o_varvar2_acik", "o_varvar3_acik"};

// Mode tab B held for a frame: bank 6, active buttons, `varvar` 0.
void toTabB(RhythmWorld& w) {
  w.hold("o_bbb", 1);
}

TEST(VariationTest, APressStartsTheCellOfTheClassicRhythmAtRateOne) {
  for (int row = 0; row < 10; ++row)
    for (int k = 1; k <= 3; ++k) {
      BankWorld w;
      toTabB(w);
      w.press("aa_" + std::to_string(row + 1) + "_bos");  // the bank-6 player: `varvar` = row
      ASSERT_EQ(w.globals().varvar, row);
      w.globals().drv = 4;
      w.frames(1);
      const std::size_t from = w.logSize();
      w.press(kActive[k]);
      const Events e = w.soundEvents(from);
      std::ptrdiff_t stops = 0;
      for (const auto& line : kVariationLoops)
        for (const char* loop : line) stops += std::count(e.begin(), e.end(), std::string("stop ") + loop);
      EXPECT_GE(stops, 30) << row << " " << k;
      EXPECT_EQ(std::count(e.begin(), e.end(), "stopall"), 0) << row << " " << k;
      ASSERT_EQ(w.playing().size(), 1u) << row << " " << k;
      EXPECT_EQ(w.playing()[0].sample, kVariationLoops[row][k - 1]);
      EXPECT_TRUE(w.playing()[0].loop);
      EXPECT_EQ(w.playing()[0].rate, 1.0) << row << " " << k;
      EXPECT_EQ(w.globals().drv, 0);
      EXPECT_EQ(w.count("aa_" + std::to_string(row + 1) + "f"), 1) << "the player stays";
      EXPECT_EQ(w.count("sayi_isik"), 1);
    }
}

TEST(VariationTest, WithNoClassicRhythmAPressOnlySilences) {
  for (double varvar : {199.0, 20.0, 10.0, 2.5, -1.0}) {
    BankWorld w;
    toTabB(w);
    w.press("aa_6_bos");
    w.globals().varvar = varvar;
    w.first("tek_2")->angle = 270;  // the knob in no zone: nothing writes the step back
    w.globals().drv = 3;
    w.press("o_varvar2_acik");
    EXPECT_TRUE(w.playing().empty()) << varvar;
    EXPECT_EQ(w.globals().drv, 3) << varvar;
  }
}

TEST(VariationTest, ThePlayingVariationFollowsTheTempoStepFromTheFrameItChanges) {
  BankWorld w;
  toTabB(w);  // row 0, nothing playing yet
  w.press("o_varvar3_acik");
  ASSERT_EQ(w.loops(), (Events{"yk3"}));
  const struct {
    double drv;
    double rate;
  } steps[] = {{2, 1.2}, {-3, 0.6}, {-2, 0.8}, {7, 0.8}, {0.5, 0.8}, {5, 1.5}, {0, 1.0}};
  for (const auto& s : steps) {
    w.globals().drv = s.drv;
    w.frames(1);
    ASSERT_EQ(w.playing().size(), 1u);
    EXPECT_DOUBLE_EQ(w.playing()[0].rate, s.rate) << s.drv;
  }
  // Pressed again: the loop starts over at 1.0 and the step goes back to 0.
  w.globals().drv = 3;
  w.frames(1);
  w.press("o_varvar3_acik");
  EXPECT_EQ(w.loops(), (Events{"yk3"}));
  EXPECT_EQ(w.globals().drv, 0);
  EXPECT_EQ(w.playing()[0].rate, 1.0);
}

TEST(VariationTest, APressEndsTheLoopOfAListRhythmButNotItsOtherSounds) {
  BankWorld w;
  toTabB(w);
  rhythm::startFavouriteRhythm(w.world(), 3, 0, 0);  // bank A, style 3, from the list
  w.world().sound().play("zillers", 1, false);       // an effect pad's sound
  ASSERT_EQ(w.loops(), (Events{"ritim3"}));
  w.globals().varvar = 8;
  w.press("o_varvar1_acik");
  EXPECT_EQ(w.loops(), (Events{"or1"})) << "one rhythm loop at a time";
  Events all;
  for (const auto& p : w.playing()) all.push_back(p.sample);
  EXPECT_EQ(all, (Events{"zillers", "or1"}));
  EXPECT_EQ(w.count("aa_3"), 1) << "the player itself stays";
  EXPECT_EQ(w.globals().kapkap, 1);
}

TEST(VariationTest, AStartAfterTabBPlaysRowZeroAndABank8PlayersVariationLoopStops) {
  BankWorld w;
  w.press("o_bbb");
  w.press("bbankc");
  w.press("aa_6_bos");  // aa_6h loops or3, classic variation 3 of rhythm 8
  ASSERT_EQ(w.loops(), (Events{"or3"}));
  EXPECT_EQ(w.count("o_varvar1_acik"), 0) << "idle in bank 8";
  w.hold("o_bbb", 1);
  w.press("o_varvar1_acik");
  EXPECT_EQ(w.loops(), (Events{"yk1"}));
}

TEST(VariationTest, ButtonThreeWakesAndRemovesTheTourHintsOnEveryPress) {
  for (double varvar : {0.0, 199.0}) {
    BankWorld w;
    toTabB(w);
    w.globals().varvar = varvar;
    w.make("o_tan5");
    w.world().deactivate(*w.make("o_tan6"));
    w.press("o_varvar1_acik");
    EXPECT_EQ(w.count("o_tan5"), 1);
    EXPECT_EQ(w.count("o_tan6"), 0);
    w.press("o_varvar3_acik");
    EXPECT_EQ(w.count("o_tan5"), 0) << varvar;
    EXPECT_EQ(w.count("o_tan6"), 1) << varvar << ": awake";
  }
}

TEST(VariationTest, TheIdleFormsAnswerNothing) {
  BankWorld w;
  w.press("aa_2_bos");
  w.globals().varvar = 1;
  const Events loops = w.loops();
  for (const char* kind : {"o_varvar1", "o_varvar2", "o_varvar3"}) {
    w.press(kind);
    w.hold(kind, 2);
  }
  EXPECT_EQ(w.loops(), loops);
  w.frames(1);
  EXPECT_EQ(w.first("o_varvar1")->frameSpeed, 0.5);
  EXPECT_EQ(w.first("o_varvar2")->frameSpeed, 0.8);
}

TEST(VariationTest, TheHeldButtonLightsAndStaysLitAfterTheHold) {
  BankWorld w;
  toTabB(w);
  w.run("touch 1 down o_varvar1_acik\nframes 1\n");
  auto look = [&](int k) { return w.pictureOf(*w.first(kActive[k])); };
  EXPECT_EQ(look(1), "varvaracik");
  EXPECT_EQ(look(2), "varvar1");
  EXPECT_EQ(look(3), "varvar1");
  w.run("touch 1 up\nframes 5\n");
  EXPECT_EQ(look(1), "varvaracik");
  EXPECT_EQ(look(2), "varvar1");
  // A classic player's start gives the resting look.
  w.press("aa_4_bos");
  EXPECT_EQ(look(1), "varvar1");
  EXPECT_EQ(look(2), "varvaracik");
}

TEST(VariationTest, FrozenUnderAPanelAPlayingVariationKeepsItsRate) {
  BankWorld w;
  toTabB(w);
  w.press("o_varvar2_acik");
  w.globals().drv = 2;
  w.frames(1);
  app::deactivateMainScreenSet(w.world());
  w.globals().drv = 4;
  w.frames(3);
  EXPECT_EQ(w.loops(), (Events{"yk2"}));
  EXPECT_DOUBLE_EQ(w.playing()[0].rate, 1.2);
  // A bank switch meanwhile passes the frozen buttons over.
  w.press("bbankb");
  app::reactivateMainScreenSet(w.world());
  EXPECT_EQ(w.count("o_varvar2_acik"), 1);
}

}  // namespace
}  // namespace velmo::testing
