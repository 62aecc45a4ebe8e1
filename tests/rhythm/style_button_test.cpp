// The style buttons on the keyboard screen: a press idles the other styles, stops all sound and turns
// the button into the player of the current bank; a held touch silences every frame; the players
// follow the tempo step.

#include <gtest/gtest.h>

#include "rhythm/players/rhythm_form.hpp"
#include "rhythm/players/start_protocol.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

using Events = std::vector<std::string>;

TEST(StyleButtonTest, ThePressStopsAllSoundThenStartsTheLoopAtRateOne) {
  RhythmWorld w;
  ASSERT_EQ(w.globals().abank, 1);  // the selected bank-A switch at the screen's start
  w.globals().drv = 3;
  std::size_t from = w.logSize();
  w.press("aa_1_bos");
  Events e = w.soundEvents(from);
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[0], "stopall");
  EXPECT_EQ(e[1], "samplerate snd_CarEngine 1");
  EXPECT_EQ(e[2].rfind("play snd_CarEngine prio=10 loop=1", 0), 0u) << e[2];
  EXPECT_EQ(w.count("aa_1"), 1);
  EXPECT_EQ(w.count("aa_1_bos"), 0);
  EXPECT_EQ(w.globals().drv, 0);
  EXPECT_EQ(w.globals().atak, 4);
  EXPECT_EQ(w.loops(), (std::vector<std::string>{"snd_CarEngine"}));
}

TEST(StyleButtonTest, APressIdlesTheOtherStylesInEveryBankAndLeavesTheRunningFlag) {
  for (double kapkap : {0.0, 1.0}) {
    RhythmWorld w;
    w.globals().abank = 3;
    w.press("aa_2_bos");
    ASSERT_EQ(w.count("aa_2c"), 1);
    w.globals().abank = 8;
    w.press("aa_3_bos");  // bank H: the halay of style 3
    ASSERT_EQ(w.count("aa_3h"), 1);
    EXPECT_EQ(w.count("aa_2_bos"), 1) << "aa_2c idled";
    w.globals().kapkap = kapkap;
    w.globals().abank = 3;
    w.press("aa_1_bos");
    EXPECT_EQ(w.count("aa_1c"), 1);
    EXPECT_EQ(w.count("aa_3h"), 0);
    EXPECT_EQ(w.count("aa_3_bos"), 1);
    EXPECT_EQ(w.globals().kapkap, kapkap);
    EXPECT_EQ(w.loops(), (std::vector<std::string>{"snd_CarEnginec"}));
    // The playing lamp stands on the pressed button.
    core::Instance* lamp = w.first("sayi_isik");
    core::Instance* button = w.first("aa_1c");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->x, button->x);
    EXPECT_EQ(w.count("sayi_isik"), 1);
  }
}

TEST(StyleButtonTest, APlayingButtonIgnoresPressesAndHolds) {
  RhythmWorld w;
  w.press("aa_4_bos");
  std::size_t from = w.logSize();
  w.press("aa_4");
  w.hold("aa_4", 3);
  for (const std::string& e : w.soundEvents(from)) EXPECT_EQ(e.rfind("rate ", 0), 0u) << e;
  EXPECT_EQ(w.loops(), (std::vector<std::string>{"ritim4"}));
}

TEST(StyleButtonTest, AHeldButtonSilencesEveryFrameAndIdlesOnlyBanksOneToSeven) {
  RhythmWorld w;
  w.globals().abank = 8;
  w.press("aa_2_bos");
  ASSERT_EQ(w.count("aa_2h"), 1);
  // A detached bank-2 player, made as the start protocol makes it but without its sound stop (which
  // would idle the bank-8 button).
  auto* detached = dynamic_cast<rhythm::RhythmForm*>(w.world().create("aa_5b", 100, 1100));
  ASSERT_NE(detached, nullptr);
  detached->detached = true;
  ASSERT_EQ(w.count("aa_5b"), 1);
  w.globals().abank = 1;
  std::size_t from = w.logSize();
  // The touch goes down on the display and slides onto button 6 for four frames: its held step runs
  // in each of them, and no press.
  w.run("touch 1 down 560 150\nframes 1\ntouch 1 move 506 224\nframes 4\n");
  int stops = 0;
  for (const std::string& e : w.soundEvents(from)) stops += e == "stopall";
  EXPECT_GE(stops, 4);
  EXPECT_EQ(w.count("aa_5b"), 0) << "bank 2 idled; a detached player is removed";
  EXPECT_EQ(w.count("aa_2h"), 1) << "bank 8 keeps its form";
  EXPECT_TRUE(w.loops().empty());
  // Held only: the button never starts its own rhythm.
  w.run("touch 1 move 0 0\nframes 1\ntouch 1 up\nframes 1\n");
  EXPECT_EQ(w.count("aa_6"), 0);
}

TEST(StyleButtonTest, BankHStylesNineAndTenPlayNothing) {
  RhythmWorld w;
  w.press("aa_3_bos");
  core::Instance* lamp = w.first("sayi_isik");
  const double lampX = lamp->x;
  w.globals().abank = 8;
  w.first("tek_2")->angle = 270;  // the knob in no zone: nothing writes the step back
  w.globals().drv = 2;
  w.press("aa_9_bos");
  EXPECT_EQ(w.count("aa_9h"), 1);
  EXPECT_TRUE(w.playing().empty());
  EXPECT_EQ(w.first("sayi_isik")->x, lampX) << "the lamp stays where the last player made it";
  EXPECT_EQ(w.globals().drv, 2);
  w.press("aa_10_bos");
  EXPECT_EQ(w.count("aa_10h"), 1);
  EXPECT_EQ(w.count("aa_9_bos"), 1);
  EXPECT_EQ(w.count("sayi_isik"), 0);
  EXPECT_EQ(w.count("ritimisik"), 0);
  EXPECT_EQ(w.first("o_cd")->frameSpeed, 0);
  EXPECT_TRUE(w.playing().empty());
}

TEST(RhythmPlayerTest, FollowsTheTempoStepAndKeepsItsRateOutsideTheNineSteps) {
  RhythmWorld w;
  w.press("aa_1_bos");
  const struct {
    double drv;
    double rate;
  } steps[] = {{4, 1.4}, {6, 1.4}, {8, 1.4}, {-3, 0.6}, {-2, 0.8}, {0.5, 0.8}, {-4, 0.8}, {5, 1.5}};
  for (const auto& s : steps) {
    w.globals().drv = s.drv;
    w.frames(1);
    ASSERT_EQ(w.playing().size(), 1u);
    EXPECT_DOUBLE_EQ(w.playing()[0].rate, s.rate) << s.drv;
  }
}

TEST(RhythmPlayerTest, AChordRhythmPlaysAtItsFixedRateWhateverTheStep) {
  RhythmWorld w;
  w.globals().drv = 3;
  rhythm::startFavouriteRhythm(w.world(), 186, 100, 100);
  EXPECT_EQ(w.globals().drv, 0);
  for (double drv : {0.0, 5.0, -3.0}) {
    w.globals().drv = drv;
    w.frames(1);
    ASSERT_EQ(w.playing().size(), 1u);
    EXPECT_EQ(w.playing()[0].sample, "super_halay");
    EXPECT_DOUBLE_EQ(w.playing()[0].rate, 1.13);
  }
}

TEST(RhythmPlayerTest, BankHPlayersStartTheirOneShotsAroundTheLoop) {
  const struct {
    double id;
    Events sounds;  // in the order they start
  } cases[] = {{73, {"grani_giris", "grani_ritim"}},
               {74, {"isliko1", "zillers", "yeni2_4"}},
               {72, {"arabic44", "Alla"}},
               {71, {"davul_halayi", "zilgit1"}},
               {77, {"az3", "isliko1"}}};
  for (const auto& c : cases) {
    RhythmWorld w;
    rhythm::startFavouriteRhythm(w.world(), c.id, 0, 0);
    Events started;
    for (const auto& p : w.playing()) started.push_back(p.sample);
    EXPECT_EQ(started, c.sounds) << c.id;
  }
}

}  // namespace
}  // namespace velmo::testing
