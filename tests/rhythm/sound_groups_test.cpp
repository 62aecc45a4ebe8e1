// Who starts a sound decides its gain group, whichever sample it is: the keys play in `notes` (the
// drum kit's hits too, though the rhythm section plays the same samples), and everything the rhythm
// section plays, its four effect pads included, follows the rhythm-volume knob.

#include <gtest/gtest.h>

#include <string>

#include "app/asset_paths.hpp"
#include "platform/audio/sound_catalogue.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

// The group a sound plays in: the one its play named, else its catalogued one (as the mixer does).
audio::GainGroup groupOf(const headless::RecordingSound::Voice& v) {
  static const audio::SoundCatalogue catalogue = [] {
    audio::SoundCatalogue c;
    std::string error;
    EXPECT_TRUE(c.loadDirectory(app::assetDirectory() + "/sounds", &error)) << error;
    return c;
  }();
  const audio::CatalogueEntry* entry = catalogue.find(v.sample);
  EXPECT_NE(entry, nullptr) << v.sample;
  return v.group.value_or(entry ? entry->group : audio::GainGroup::Notes);
}

const headless::RecordingSound::Voice& newest(RhythmWorld& w) {
  EXPECT_FALSE(w.sound().playing().empty());
  return w.sound().playing().back();
}

TEST(SoundGroups, EveryKeyOfTheDrumKitPlaysInTheNotes) {
  RhythmWorld w;
  w.frames(1);
  w.globals().nota = 50;
  for (int code : {96, 37, 38, 40, 39, 97, 98, 99, 100, 101, 102, 103}) {
    w.run("key " + std::to_string(code) + " down\nframes 1\nkey " + std::to_string(code) + " up\nframes 1\n");
    EXPECT_EQ(groupOf(newest(w)), audio::GainGroup::Notes) << code << " " << newest(w).sample;
  }
}

TEST(SoundGroups, TheRhythmSectionsLoopsAccentsAndAllFourEffectPadsFollowTheVolumeKnob) {
  RhythmWorld w;
  w.frames(1);
  for (const char* pad : {"cosku", "islik", "zilgit", "ziller"}) {
    w.press(pad);
    EXPECT_EQ(groupOf(newest(w)), audio::GainGroup::Rhythm) << pad << " " << newest(w).sample;
  }
  w.press("aa_3_bos");
  EXPECT_EQ(groupOf(newest(w)), audio::GainGroup::Rhythm) << newest(w).sample;
  for (int code : {161, 17}) {
    w.run("key " + std::to_string(code) + " down\nframes 1\nkey " + std::to_string(code) + " up\nframes 1\n");
    EXPECT_EQ(groupOf(newest(w)), audio::GainGroup::Rhythm) << code << " " << newest(w).sample;
  }
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

bool rhythmSounding(RhythmWorld& w) {
  for (const auto& v : w.sound().playing())
    if (groupOf(v) == audio::GainGroup::Rhythm) return true;
  return false;
}

TEST(SoundGroups, EveryStartOfAKeyboardScreenBeginsWithNoRhythmPlaying) {
  for (const char* to : {"restart", "room261", "room261_siyah"}) {
    RhythmWorld w;
    w.frames(1);
    w.press("aa_3_bos");
    w.run("key 161 down\nframes 1\nkey 161 up\nframes 1\n");
    ASSERT_TRUE(rhythmSounding(w));
    w.run("key 96 down\nframes 1\nkey 96 up\n");
    const audio::SoundHandle note = newest(w).handle;
    if (std::string(to) == "restart")
      w.run("key 82 down\nframes 1\nkey 82 up\nframes 2\n");
    else
      w.world().gotoScreen(to);
    w.frames(2);
    EXPECT_FALSE(rhythmSounding(w)) << to;
    EXPECT_TRUE(w.world().sound().isPlaying(note)) << to << ": a note rings on";
    EXPECT_EQ(w.globals().kapkap, 0) << to;
  }
}

}  // namespace
}  // namespace velmo::testing
