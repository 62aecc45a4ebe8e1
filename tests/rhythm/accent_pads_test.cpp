// The accent engine on codes 161 and 17 (the on-screen pads and the same hardware keys), the effect
// pads, the shout caption and the accent flashes.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/main_screen_set.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

using Events = std::vector<std::string>;
using Names = std::set<std::string>;

// The drum hit of a tap is one of these names for code 161 and one of kDarbuka for code 17.
const Names kBass{"bass1", "bass2", "bass3"};
const Names kDarbuka{"dar1", "dar2", "dar3", "dar4"};

// The samples started (play lines) since `from`, in order.
Events started(const RhythmWorld& w, std::size_t from) {
  Events out;
  // rfind with position 0 tests for a prefix. The name runs from character 5 to the next space:
  // "play uzun prio=1 loop=1" gives "uzun".
  for (const std::string& e : w.soundEvents(from))
    if (e.rfind("play ", 0) == 0) out.push_back(e.substr(5, e.find(' ', 5) - 5));
  return out;
}

// Presses all the codes within one frame and lets them go in the next, so each call takes two
// frames and the following call counts as a new press.
void tapKeys(RhythmWorld& w, const std::vector<int>& codes) {
  std::string script;
  for (int c : codes) script += "key " + std::to_string(c) + " down\n";
  script += "frames 1\n";
  for (int c : codes) script += "key " + std::to_string(c) + " up\n";
  script += "frames 1\n";
  w.run(script);
}

TEST(AccentEngineTest, BothPadsInOneFrameUnderSetTwoStartFourSoundsInOrder) {
  RhythmWorld w;
  w.globals().atak = 2;
  std::map<std::string, int> shouts;
  // One in three of 300 is 100, and the tolerance of 0.08 allows about 24 either way, close to
  // three standard deviations of such a draw.
  constexpr int kTaps = 300;
  for (int k = 0; k < kTaps; ++k) {
    std::size_t from = w.logSize();
    tapKeys(w, {161, 17});
    Events e = started(w, from);
    // A drum hit for each pad comes first, then the two sounds that the set adds. ASSERT stops
    // here on a wrong count, before the fixed indexes below are read.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_TRUE(kBass.count(e[0])) << e[0];
    EXPECT_TRUE(kDarbuka.count(e[1])) << e[1];
    EXPECT_TRUE(e[2] == "Alla" || e[2] == "teytey") << e[2];
    EXPECT_EQ(e[3], "ohhh");
    ++shouts[e[2]];
  }
  // `teytey` is listed twice: one `Alla` in three.
  EXPECT_NEAR(shouts["Alla"] / double(kTaps), 1.0 / 3, 0.08);
}

TEST(AccentEngineTest, EachSetAddsItsCellOfTheTable) {
  const struct {
    double set;
    Names left, right;  // what a tap adds to the drum hit; empty: nothing
  } cases[] = {
      {0, {}, {}},
      {1, {"zilgit1", "hahah"}, {"heyheyhey"}},
      {4, {"crash1"}, kBass},
      {5, {"zillers", "crash1"}, kBass},
      {6, {"crash1", "dav_i_fa"}, kDarbuka},
      {7, {"crash1", "viy"}, {"bass1", "bass3", "clap", "dar4"}},
      {10, {"heyheyhey", "crash1"}, {"dar4", "bass2", "bass3"}},
      {33, {"crash1", "isliko1"}, {"bass1", "isliko2", "bass2", "bass3"}},
      {8, {}, {}},
  };
  for (const auto& c : cases) {
    RhythmWorld w;
    w.globals().atak = c.set;
    Names left, right;
    // The added sound is picked at random, so enough taps are needed for each listed name to turn
    // up. In an even draw among four, a given name stays out of 60 taps with a chance of 0.75^60,
    // about 3 in 100 million.
    for (int k = 0; k < 60; ++k) {
      std::size_t from = w.logSize();
      tapKeys(w, {161});
      Events e = started(w, from);
      // A set with an empty cell leaves the drum hit alone; otherwise exactly one sound joins it.
      ASSERT_EQ(e.size(), c.left.empty() ? 1u : 2u) << c.set;
      EXPECT_TRUE(kBass.count(e[0]));
      if (e.size() > 1) left.insert(e[1]);
      from = w.logSize();
      tapKeys(w, {17});
      e = started(w, from);
      ASSERT_EQ(e.size(), c.right.empty() ? 1u : 2u) << c.set;
      EXPECT_TRUE(kDarbuka.count(e[0]));
      if (e.size() > 1) right.insert(e[1]);
    }
    // Comparing whole sets catches both a name that doesn't belong and a listed one that never
    // came.
    EXPECT_EQ(left, c.left) << c.set;
    EXPECT_EQ(right, c.right) << c.set;
  }
}

TEST(AccentEngineTest, SetThreeRestartsTheLongLoopSoOnlyOnePlaysEvenAfterTheStopBlock) {
  RhythmWorld w;
  w.press("aa_6_bos");
  w.globals().abank = 4;
  w.press("aa_7_bos");  // bank D style 7: accent set 3
  ASSERT_EQ(w.globals().atak, 3);
  w.press("stopp");
  EXPECT_EQ(w.globals().atak, 3) << "the stop block leaves the accent set";
  for (int k = 0; k < 3; ++k) {
    std::size_t from = w.logSize();
    tapKeys(w, {17});
    // The raw events are read here instead of started(), because the stop line matters too: drum
    // hit, stop, play. The stop is written even on the first tap, before this loop has been
    // started by one.
    Events e = w.soundEvents(from);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1], "stop uzun");
    EXPECT_EQ(e[2].rfind("play uzun prio=1 loop=1", 0), 0u) << e[2];
  }
  // Three taps each started the loop, and the stop before each start leaves one voice.
  EXPECT_EQ(w.loops(), (Events{"uzun"}));
  // A left tap under set 3 adds the ululation and leaves the loop alone.
  std::size_t from = w.logSize();
  tapKeys(w, {161});
  EXPECT_EQ(started(w, from).back(), "zilgit1");
  EXPECT_EQ(w.loops(), (Events{"uzun"}));
}

TEST(AccentEngineTest, AHeldPadIsOneTapAndTheScreenPadsPlayToo) {
  RhythmWorld w;
  std::size_t from = w.logSize();
  w.run("key 161 down\nframes 10\nkey 161 up\nframes 1\n");
  EXPECT_EQ(started(w, from).size(), 1u) << "set 0: the drum hit alone, once";
  from = w.logSize();
  // The left pad is held for 8 frames and still sounds once, as the key did; the tap at x 120 then
  // gives the second sound.
  w.run("touch 1 down 60 270\nframes 8\ntouch 1 up\nframes 1\ntap 120 270\n");  // left, then right pad
  Events e = started(w, from);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_TRUE(kBass.count(e[0]));
  EXPECT_TRUE(kDarbuka.count(e[1]));
  // Frozen with the main-screen set while a panel is open.
  app::deactivateMainScreenSet(w.world());
  from = w.logSize();
  // The hardware codes fall silent together with the pads on the screen.
  tapKeys(w, {161, 17});
  EXPECT_TRUE(started(w, from).empty());
}

TEST(EffectPadTest, EachPadCutsAndReplaysItsSoundWithThePressedPictureForItsCount) {
  const struct {
    const char* pad;
    const char* sound;
    double speed;
    int frames;
  } cases[] = {{"cosku", "Alla", 0.2, 60},
               {"islik", "isliko1", 0.7, 70},
               {"zilgit", "zilgit1", 0.7, 80},
               {"ziller", "zillers", 0, 100}};
  for (const auto& c : cases) {
    RhythmWorld w;
    core::Instance* pad = w.first(c.pad);
    ASSERT_NE(pad, nullptr) << c.pad;
    EXPECT_EQ(w.pictureOf(*pad), c.pad) << "its own face before the first press";
    w.world().sound().play(c.sound, 1, false);  // as the accent engine or a favourite pad starts it
    std::size_t from = w.logSize();
    w.run(std::string("touch 1 down ") + c.pad + "\nframes 1\n");
    Events e = w.soundEvents(from);
    // The pad cuts a voice that it didn't start itself, so a stop precedes its play.
    ASSERT_EQ(e.size(), 2u) << c.pad;
    EXPECT_EQ(e[0], std::string("stop ") + c.sound);
    EXPECT_EQ(e[1].rfind(std::string("play ") + c.sound + " prio=1 loop=0", 0), 0u) << e[1];
    EXPECT_EQ(w.pictureOf(*pad), "tus_acas");
    EXPECT_DOUBLE_EQ(pad->frameSpeed, c.speed);
    EXPECT_DOUBLE_EQ(pad->frame, 2 + c.speed) << "from frame 2, one frame's animation since";
    w.run("touch 1 up\nframes 29\n");
    // A second press 30 frames in starts the sound and the count again.
    from = w.logSize();
    // Had the first press kept its count, `cosku` would lose the pressed picture about 30 frames
    // too early for the check below.
    w.run(std::string("tap ") + c.pad + "\n");
    EXPECT_EQ(w.soundEvents(from).size(), 2u);
    // For `cosku` that is 2 + 58 = 60 frames counted from the second press, with the pressed
    // picture still up; the 61st frame changes it.
    w.frames(c.frames - 2);  // the tap ran the press frame and one more
    EXPECT_EQ(w.pictureOf(*pad), "tus_acas") << c.pad;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*pad), "ozel") << c.pad;
    EXPECT_DOUBLE_EQ(pad->frameSpeed, 0.7);
    auto sounding = w.playing();
    std::erase_if(sounding, [](const auto& v) { return v.sample == "dugme_ses"; });  // the start's click
    EXPECT_EQ(sounding.size(), 1u) << "one sound: the second press cut the first";
  }
}

TEST(EffectPadTest, TheShoutCaptionFollowsTheLanguageAndThePadsStayLiveUnderAPanel) {
  RhythmWorld w;
  const std::pair<double, const char*> cases[] = {
      {0, "yazi_cosju"}, {1, "yazi_cosjuing"}, {2, "yazi_cosjuing"}};
  for (const auto& [dil, picture] : cases) {
    w.globals().dil = dil;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("cosku_yaz")), picture) << dil;
  }
  app::deactivateMainScreenSet(w.world());
  std::size_t from = w.logSize();
  // The same call that silences codes 161 and 17 leaves this pad working.
  w.press("ziller");
  EXPECT_EQ(started(w, from), (Events{"zillers"}));
}

TEST(AccentFlashTest, TheFlashFadesOutAndGoesTheMarkStaysAndShowsItsSetTenPicture) {
  RhythmWorld w;
  core::Instance* flash = w.world().create("atak_isik", 0, 0);
  core::Instance* mark = w.world().create("Atakim2", 0, 0);
  const std::pair<int, double> flashAlphas[] = {{1, 0}, {2, 0.2}, {11, 0.9}, {12, 1}, {20, 0.8}, {24, 0.4}};
  int at = 0;
  for (const auto& [frame, alpha] : flashAlphas) {
    // The table holds frame numbers since creation, so each row runs only the difference: from 2
    // to 11 that is 9 frames.
    w.frames(frame - at);
    at = frame;
    EXPECT_DOUBLE_EQ(flash->alpha, alpha) << frame;
  }
  // This is frame 26. The flash has removed itself by now, so its pointer must not be used from
  // here on; the mark's is still good.
  w.frames(2);
  EXPECT_EQ(w.count("atak_isik"), 0);
  EXPECT_DOUBLE_EQ(mark->alpha, 1);
  w.frames(100);
  EXPECT_EQ(w.count("Atakim2"), 1);
  // The mark was created under another set, so its picture follows the current value and isn't
  // fixed at creation.
  w.globals().atak = 10;
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*mark), "bolsuk");
}

TEST(AccentFlashTest, TheRepeatingKindsWhereAScreenPlacesThem) {
  // The callback adds the two repeating kinds to the screen's layout; the tests above run without
  // them.
  RhythmWorld w("room261", [](core::ScreenRegistry& s) {
    s.place("room261", "ritim_atak1", 40, 250);
    s.place("room261", "ritim_atak2", 100, 250);
  });
  w.globals().atak = 3;
  // Each tap of code 17 adds one mark and one `atakim`, and the earlier ones are still there after
  // the second tap.
  for (int k = 0; k < 2; ++k) tapKeys(w, {17});
  EXPECT_EQ(w.count("Atakim2"), 2) << "taps stack accent marks";
  EXPECT_EQ(w.count("atakim"), 2);
  w.globals().atak = 6;
  std::size_t from = w.logSize();
  tapKeys(w, {161});
  // The engine's drum hit and its pick, then the repeating kind's fixed frame drum, no drum hit.
  Events e = started(w, from);
  // On the usual screen a left tap under set 6 gives two sounds, so the third comes from the kinds
  // placed here.
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[2], "dav_i_fa");
  EXPECT_EQ(w.count("atakim"), 3);
}

}  // namespace
}  // namespace velmo::testing
