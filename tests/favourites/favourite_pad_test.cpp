// The favourite pads on the keyboard screen: the action of every kind of favourite id, the labels and
// pictures by class, the intro cascade, the tap sound and the two markers.

#include "favourites/favourite_pad.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "app/favourite_slots.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

std::string pad(int k) {
  return "dpad" + std::to_string(k);
}

// A keyboard screen whose pads have turned their labels on, slot k holding `value`.
struct PadWorld : RhythmWorld {
  // The pads show their class one after another: pad 1 at frame 66 and pad 7 at frame 90, four
  // frames a pad, which puts pad 9 at 98. The slot is set after that, and one more frame draws it.
  // With `k` 0 no slot is touched.
  explicit PadWorld(int k = 0, double value = 0) {
    frames(100);
    if (k) app::favouriteSlot(globals(), k) = value;
    frames(1);
  }
  // Finds the label by font and exact place, 10 above the pad's y, and gives null when the pad
  // drew none. The pointer leads into the current draw list, so it must not be kept across a
  // frame.
  const gfx::TextCommand* labelAt(const core::Instance& p) {
    for (const auto& c : world().drawList().overlay())
      if (const auto* t = std::get_if<gfx::TextCommand>(&c); t && t->font == "pad_font" && t->x == p.x)
        if (t->y == p.y - 10) return t;
    return nullptr;
  }
};

struct RhythmCase {
  double id;
  const char* player;
};

TEST(FavouritePad, ARhythmIdRestartsItsPlayerBelowThePadAndSetsTheRunningFlag) {
  // The number in the player's name does not follow from the id: 37 starts "aa_7d" and 181 starts
  // "aa_8h_4". The cases take both ends of each rhythm range, 1 to 80 and 181 to 198.
  for (RhythmCase c : {RhythmCase{1, "aa_1"},
                       {37, "aa_7d"},
                       {71, "aa_2h"},
                       {72, "aa_1h"},
                       {80, "aa_8h_3"},
                       {181, "aa_8h_4"},
                       {198, "aa_8h_21"}}) {
    PadWorld w(6, c.id);
    w.run("key 96 down\nframes 1\nkey 96 up\nframes 1\n");  // a note rings
    w.press(pad(6));
    // `pad4` is the pad of slot 6, the one just pressed; the player is expected at the same x and
    // 1000 further down.
    core::Instance* pad4 = w.first(pad(6));
    ASSERT_EQ(w.count(c.player), 1) << c.id;
    core::Instance* player = w.first(c.player);
    EXPECT_EQ(player->x, pad4->x) << c.id;
    EXPECT_EQ(player->y, pad4->y + 1000) << c.id;
    EXPECT_EQ(w.globals().kapkap, 1) << c.id;
    // Only the loop (and any one-shot of its own) sounds: the note and the tap sound are cut.
    for (const auto& p : w.playing()) EXPECT_NE(p.sample, "heyheyhey") << c.id;
    // Ids 71 and 72 play a one-shot along with their loop, so one more sound than there are loops
    // is right for them. For the others the two counts are equal.
    EXPECT_EQ(w.playing().size(), w.loops().size() + (c.id == 71 || c.id == 72 ? 1 : 0)) << c.id;
    ASSERT_FALSE(w.loops().empty()) << c.id;
  }
}

TEST(FavouritePad, EveryRhythmIdHasItsStarterAndNoOtherIdHasOne) {
  RhythmWorld w;
  // The range runs past both ends of the rhythm ids and across the gap from 81 to 180, where
  // voices and kit hits have their ids. A starter registered there would make such an id act as a
  // rhythm.
  for (int id = 0; id <= 340; ++id) {
    const bool rhythm = (id >= 1 && id <= 80) || (id >= 181 && id <= 198);
    EXPECT_EQ(w.world().kinds().find("ritim_baslat_" + std::to_string(id)) != core::kNoKind, rhythm) << id;
  }
}

TEST(FavouritePad, PressingTheSameRhythmPadAgainRestartsOneLoop) {
  PadWorld w(2, 11);
  w.press(pad(2));
  // A value other than 0, so that the second press is seen to reset it. Without this line the
  // check below would pass even if the restart left `drv` alone.
  w.globals().drv = 3;
  w.press(pad(2));
  EXPECT_EQ(w.count("aa_1b"), 1);
  EXPECT_EQ(w.loops().size(), 1u);
  EXPECT_EQ(w.globals().drv, 0);
}

struct VoiceCase {
  double id;
  double voice;
  const char* picture;
};

TEST(FavouritePad, AVoiceIdChoosesItsVoiceWithThePadsOwnPictureAndStopsNothing) {
  // The voice is not simply the id minus 80: that holds for 81, 87 and 130, but 83 gives voice 42,
  // 93 gives 22 and 122 gives 3. Ids 83 and 122 share a picture and still choose different voices.
  for (VoiceCase c : {VoiceCase{81, 1, "kavallo"},
                      {83, 42, "zurro"},
                      {93, 22, "kanun_tirreme"},
                      {102, 13, "kenamlo"},
                      {122, 3, "zurro"},
                      {87, 7, "konuno"},
                      {130, 50, "macunsloo"}}) {
    PadWorld w(6, c.id);
    w.press("aa_3_bos");  // a rhythm plays
    // Taken before the pad is pressed and compared whole afterwards, so a loop that was stopped or
    // joined by another would show.
    const auto loops = w.loops();
    w.press(pad(6));
    EXPECT_EQ(w.globals().nota, c.voice) << c.id;
    EXPECT_EQ(w.pictureOf(*w.first("o_ekran_ses")), c.picture) << c.id;
    EXPECT_EQ(w.loops(), loops) << c.id;
  }
}

struct HitCase {
  int pad;
  double id;
  const char* hit;
};

TEST(FavouritePad, AKitHitIdPlaysItsHitOnceOverTheRhythmWithTheTapSoundCut) {
  for (HitCase c : {HitCase{1, 131, "dar1"},
                    {3, 152, "clap"},
                    {7, 163, "heyheyhey"},
                    {9, 148, "crash1"},
                    {8, 159, "teytey"}}) {
    PadWorld w(c.pad, c.id);
    w.press("aa_3_bos");
    w.press(pad(c.pad));
    w.press(pad(c.pad));  // again while the hit sounds: cut and started anew
    int hits = 0, taps = 0;
    for (const auto& p : w.playing()) {
      // Each comparison adds 0 or 1. Any one-shot other than the hit counts as a tap sound, and a
      // tap sound with the hit's own sample would push `hits` to 2, so neither can pass unnoticed.
      hits += p.sample == c.hit;
      taps += p.sample != c.hit && !p.loop;
    }
    EXPECT_EQ(hits, 1) << c.id;
    EXPECT_EQ(taps, 0) << c.id;
    EXPECT_EQ(w.loops().size(), 1u) << c.id;
    EXPECT_EQ(w.globals().kapkap, 0) << c.id;  // a style button does not set it, and a hit leaves it
  }
}

TEST(FavouritePad, AValueWithoutAnActionGivesOnlyTheFlashAndTheTapSound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Covers an empty slot, gaps between and beyond the known ids, a negative, a fraction,
  // not-a-number and a value far too large for an integer. None may reach an action or disturb
  // voice 9.
  for (double v : {0.0, 170.0, 250.0, 400.0, -3.0, 12.5, nan, 1e300}) {
    PadWorld w(5, v);
    w.globals().nota = 9;
    // Flashes from the intro are still present, so only the difference of one belongs to this
    // press.
    const std::size_t flashes = static_cast<std::size_t>(w.count("o_dpad_efekt"));
    w.press(pad(5));
    EXPECT_EQ(static_cast<std::size_t>(w.count("o_dpad_efekt")), flashes + 1) << v;
    EXPECT_EQ(w.globals().nota, 9) << v;
    EXPECT_EQ(w.globals().kapkap, 0) << v;
    EXPECT_TRUE(w.loops().empty()) << v;
    EXPECT_EQ(w.labelAt(*w.first(pad(5))) ? w.labelAt(*w.first(pad(5)))->text : "", "") << v;
    bool tapSounds = false;
    // NaN is unequal to both numbers, so it expects the tap sound like the other values that do
    // not show blue.
    for (const auto& p : w.playing()) tapSounds = tapSounds || p.sample == "zillers";
    // 250 and 12.5 show the blue picture, so their tap sound is cut at once like a rhythm pad's.
    EXPECT_EQ(tapSounds, v != 250 && v != 12.5) << v;
  }
}

struct LabelCase {
  double id;
  const char* code;
  int colour;
  const char* picture;
};

TEST(FavouritePad, ShowsTheCodeInTheColourOfItsClassOnThePictureOfItsClass) {
  // The colours keep red in the lowest byte: 65535 is 0x00FFFF, red and green, thus yellow, and
  // 16776960 is 0xFFFF00, green and blue, thus cyan. Magenta reads the same either way.
  constexpr int cyan = 16776960, magenta = 16711935, yellow = 65535;
  // Codes can repeat across classes: "GRN" is voice 100 in magenta and rhythm 182 in cyan, so only
  // colour and picture tell them apart. The picture ranges are wider than the codes: 170 and 250
  // have a class picture without a label, while 400 has neither.
  for (LabelCase c : {LabelCase{116, "KUV", magenta, "pembe_ses8"},
                      {181, "ARA", cyan, "mavi_ritim"},
                      {131, "D1", yellow, "sari_drum"},
                      {46, "OR", cyan, "mavi_ritim"},
                      {100, "GRN", magenta, "pembe_ses8"},
                      {182, "GRN", cyan, "mavi_ritim"},
                      {155, "IS1", yellow, "sari_drum"},
                      {197, "CF2", cyan, "mavi_ritim"},
                      {122, "ZU2", magenta, "pembe_ses8"},
                      {170, nullptr, 0, "sari_drum"},
                      {250, nullptr, 0, "mavi_ritim"},
                      {400, nullptr, 0, "d_pad_tus"}}) {
    PadWorld w(8, c.id);
    core::Instance* p = w.first(pad(8));
    EXPECT_EQ(w.pictureOf(*p), c.picture) << c.id;
    const gfx::TextCommand* label = w.labelAt(*p);
    if (!c.code) {
      EXPECT_TRUE(!label || label->text.empty()) << c.id;
      continue;
    }
    ASSERT_TRUE(label) << c.id;
    EXPECT_EQ(label->text, c.code) << c.id;
    EXPECT_EQ(label->colour, c.colour) << c.id;
    EXPECT_EQ(label->halign, gfx::HAlign::Center) << c.id;
    // Under the open menu's drop-down the codes would float over its items.
    w.globals().kapatbunu = 1;
    w.frames(1);
    EXPECT_EQ(w.labelAt(*p), nullptr) << c.id;
  }
}

TEST(FavouritePad, FlashesInACascadeAndShowsItsClassFromTheSecondFlashOn) {
  RhythmWorld w;
  app::favouriteSlot(w.globals(), 7) = 85;
  app::favouriteSlot(w.globals(), 1) = 85;
  w.frames(29);
  EXPECT_EQ(w.count("o_dpad_efekt"), 0);
  w.frames(1);
  EXPECT_EQ(w.count("o_dpad_efekt"), 1);  // pad 1's first, at frame 30
  // This is frame 65, one before pad 1's second flash, and the pad still shows the neutral picture
  // although its slot was filled before the first frame.
  w.frames(35);
  EXPECT_EQ(w.pictureOf(*w.first(pad(1))), "d_pad_tus");
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first(pad(1))), "pembe_ses");
  EXPECT_EQ(w.count("o_dpad_efekt"), 10);  // nine first flashes and pad 1's second
  // Frame 89. Pad 7 is six pads after pad 1 at four frames each, so its turn comes at 66 + 24 =
  // 90.
  w.frames(23);
  EXPECT_EQ(w.pictureOf(*w.first(pad(7))), "d_pad_tus");
  w.frames(1);
  EXPECT_EQ(w.pictureOf(*w.first(pad(7))), "pembe_ses7");
}

TEST(FavouritePad, APressBeforeTheLabelsActsButPlacesNoMarkerAndTheTapRingsOverAVoice) {
  RhythmWorld w;
  // Frame 5 is well before the first flash at 30, so the pad is still neutral: it already chooses
  // voice 5 for id 85, but its tap sound is not cut.
  w.frames(5);
  app::favouriteSlot(w.globals(), 2) = 85;
  w.press(pad(2));
  EXPECT_EQ(w.globals().nota, 5);
  EXPECT_EQ(w.count("o_dpad_efekt_pembe"), 0);
  bool tap = false;
  for (const auto& p : w.playing()) tap = tap || p.sample == "isliko1";
  EXPECT_TRUE(tap);
}

TEST(FavouritePad, EachColoursMarkerStandsOnThePadPressedLastAndTheStopBlockActsOnThem) {
  PadWorld w;
  app::favouriteSlot(w.globals(), 1) = 81;
  app::favouriteSlot(w.globals(), 2) = 90;
  app::favouriteSlot(w.globals(), 3) = 11;
  w.frames(1);
  // The rhythm press comes between the two voice presses, so the pink marker has to move from pad
  // 1 to pad 2 without taking the one on pad 3 with it.
  w.press(pad(1));
  w.press(pad(3));
  w.press(pad(2));
  ASSERT_EQ(w.count("o_dpad_efekt_pembe"), 1);
  ASSERT_EQ(w.count("o_dpad_efekt2"), 1);
  EXPECT_EQ(w.first("o_dpad_efekt_pembe")->x, w.first(pad(2))->x);
  EXPECT_EQ(w.first("o_dpad_efekt2")->x, w.first(pad(3))->x);
  bool voiceTap = false;
  for (const auto& p : w.playing()) voiceTap = voiceTap || p.sample == "isliko1";
  EXPECT_FALSE(voiceTap) << "a voice pad with its labels on cuts its tap sound";
  w.press("stopp");
  EXPECT_EQ(w.count("o_dpad_efekt2"), 0);
  ASSERT_EQ(w.count("o_dpad_efekt_pembe"), 1);
  // Stopping removes the rhythm's marker but only freezes the voice's, at frame 1 with speed 0,
  // since the voice stays chosen.
  EXPECT_EQ(w.first("o_dpad_efekt_pembe")->frame, 1);
  EXPECT_EQ(w.first("o_dpad_efekt_pembe")->frameSpeed, 0);
  // The flag a list's title plate raises removes the marker of its colour.
  w.globals().dpadsil_pembe = 1;
  w.frames(1);
  EXPECT_EQ(w.count("o_dpad_efekt_pembe"), 0);
  w.press(pad(1));
  EXPECT_EQ(w.count("o_dpad_efekt_pembe"), 1);
  // The press has to lower the flag as well; left at 1, it would remove the new marker on the next
  // frame as it did the last one.
  EXPECT_EQ(w.globals().dpadsil_pembe, 0);
}

}  // namespace
}  // namespace velmo::testing
