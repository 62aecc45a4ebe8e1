// The song room in play: scoring by speed and window, misses, a pause inside a window, the windows
// staying level with their notes over pauses, the first-visit reward, and a perfect player on every
// shipped song.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "screens/song_rooms.hpp"
#include "songgame/chart_file.hpp"
#include "songgame/song_object.hpp"
#include "songgame/song_table.hpp"
#include "support/song_world.hpp"

namespace velmo::testing {
namespace {

// Two notes a bar apart in 2/4 (60 frames a bar): the first outside, the second inside a window.
constexpr const char* kTwoNotes =
    "song 1\ntitle Fixture\norigin original\nmeter 2/4 1+1\ngrid 4\nstep 15\nlead 60\n"
    "note 2 0 do\nwindow 3 0 4 0\nnote 3 0 mi\nend 6\n";

struct Tap {
  const char* name;
  double speed;
  bool onTime;  // tap while the on-time target lives, else only the note target after it went
  double outside, inside;
};

class TapScores : public ::testing::TestWithParam<Tap> {};

TEST_P(TapScores, ByNoteSpeedAndWindow) {
  const Tap& c = GetParam();
  ShellWorld w(kFixtureRoom, fixtureRoom(kTwoNotes));
  startSong(w);
  w.run("set global ak " + std::to_string(c.speed) + "\n");
  double before = 0;
  for (double expected : {c.outside, c.inside}) {
    ASSERT_GE(w.runUntil([&] { return w.first("o_mavilendim") != nullptr; }, 400), 0);
    if (!c.onTime) {
      ASSERT_GE(w.runUntil([&] { return w.first("o_tam_zamaninda") == nullptr; }, 30), 0);
    }
    tapOn(w, "o_mavilendim");
    EXPECT_EQ(w.globals().skor - before, expected);
    before = w.globals().skor;
  }
  EXPECT_EQ(w.globals().skorcombo, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapScores,
                         ::testing::Values(Tap{"Speed0", 0, true, 2, 5}, Tap{"Speed1", 1, true, 3, 6},
                                           Tap{"Speed2", 2, true, 4, 7},
                                           Tap{"NoteTargetOnly", 0, false, 1, 4}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(SongRoom, AMissAtZeroStaysZeroAndAnUntappedRunSavesZero) {
  ShellWorld w(kFixtureRoom, fixtureRoom(kTwoNotes));
  startSong(w);
  std::int64_t target = w.runUntil([&] { return w.first("o_mavilendim") != nullptr; }, 400);
  std::int64_t miss = w.runUntil([&] { return w.first("o_kirmizilandin") != nullptr; }, 100);
  EXPECT_EQ(miss - target, 50);  // the note target's lifetime at speed 0
  EXPECT_EQ(w.globals().skor, 0);
  w.runUntil([&] { return w.world().screen() != kFixtureRoom; }, 600);
  EXPECT_EQ(w.world().screen(), "puanlama_dom");
  EXPECT_EQ(savedScore(w), 0);
}

TEST(SongRoom, APauseInsideAWindowKeepsItsBonusAndATapWhilePausedGetsOnlyTheWindowPoints) {
  // Three notes in a window; pause as the second reaches the line, tap it paused, resume, tap the third.
  ShellWorld w(kFixtureRoom,
               fixtureRoom("song 1\ntitle F\norigin original\nmeter 2/4 1+1\ngrid 4\nstep 15\n"
                           "lead 60\nwindow 2 0 6 0\nnote 2 0 do\nnote 3 0 re\nnote 5 0 mi\nend 8\n"));
  startSong(w);
  ASSERT_GE(w.runUntil([&] { return w.globals().combox == 1; }, 400), 0);
  w.runUntil([&] { return w.first("o_mavilendim") != nullptr; }, 100);
  tapOn(w, "o_mavilendim");
  w.runUntil([&] { return w.world().count("o_mavilendim") == 1; }, 100);
  double before = w.globals().skor;
  tapOn(w, "dd_menu");
  EXPECT_EQ(w.globals().ak, 4);
  tapOn(w, "o_mavilendim");
  EXPECT_EQ(w.globals().skor - before, 3);
  w.frames(20);
  tapOn(w, "dd_menu2");
  // The go step 140 frames after the close re-releases the window's pending closing marker only.
  w.frames(150);
  EXPECT_EQ(w.globals().combox, 1);
  before = w.globals().skor;
  ASSERT_GE(w.runUntil([&] { return w.first("o_mavilendim") != nullptr; }, 400), 0);
  tapOn(w, "o_mavilendim");
  EXPECT_EQ(w.globals().skor - before, 5);
  EXPECT_EQ(w.globals().skorcombo, 3);
}

TEST(SongRoom, WindowMarkersStayLevelWithTheirNotesOverPauses) {
  // A window opening with the fourth note: after two pauses its marker still meets the line with it.
  ShellWorld w(kFixtureRoom, fixtureRoom("song 1\ntitle F\norigin original\nmeter 2/4 1+1\ngrid 4\nstep 15\n"
                                         "lead 60\nnote 2 0 do\nnote 3 0 re\nnote 4 0 mi\nwindow 8 0 9 0\n"
                                         "note 8 0 fa\nend 10\n"));
  startSong(w);
  for (int pause = 0; pause < 2; ++pause) {
    w.frames(30);
    tapOn(w, pause ? "dd_memu3" : "dd_menu");
    w.frames(20);
    tapOn(w, "dd_menu2");
    w.frames(150);
  }
  std::int64_t opened = w.runUntil([&] { return w.globals().combox == 1; }, 1000);
  ASSERT_GE(opened, 0);
  // The fourth note's targets appear in the same frame.
  EXPECT_NE(w.first("o_tam_zamaninda"), nullptr);
  EXPECT_EQ(w.world().count("o_mavilendim"), 1);
}

TEST(SongRoom, EveryRunStartsWithoutAWindowAndRestartsPayNoSecondReward) {
  ShellWorld w(songgame::songRows()[0].room, {}, {{"vmoney.ini", "score", "score2", 100}});
  EXPECT_EQ(w.globals().vpara, 150);
  EXPECT_EQ(w.globals().aaders_x4, 1);
  w.run("set global combox 1\nset global skorcombo 7\nframes 25\n");
  tapOn(w, "o_tekrar_sarki");
  EXPECT_EQ(w.globals().combox, 0);
  EXPECT_EQ(w.globals().skorcombo, 0);
  EXPECT_EQ(w.globals().vpara, 150);
  EXPECT_EQ(w.world().services().settings->readReal("vmoney.ini", "score", "score2"), 150);
  EXPECT_EQ(w.world().services().settings->readReal("qders_x.ini", "Score", "Score5"), 1);
}

TEST(SongRoom, TheRewardIsCappedAt9999) {
  ShellWorld w(songgame::songRows()[4].room, {}, {{"vmoney.ini", "score", "score2", 9980}});
  EXPECT_EQ(w.globals().vpara, 9999);
}

TEST(SongRoom, LeavingWhilePausedStopsWhatThePauseHolds) {
  ShellWorld w(kFixtureRoom, fixtureRoom(kTwoNotes));
  startSong(w);
  w.frames(25);
  tapOn(w, "dd_menu");
  tapOn(w, "o_listeye_don");
  w.frames(1);
  EXPECT_EQ(w.world().screen(), "derslik_liste");
  auto paused = w.logged("pauseall"), stopped = w.logged("stopall");
  ASSERT_EQ(paused.size(), 1u);
  ASSERT_FALSE(stopped.empty());
}

TEST(SongRoom, ARoomWhoseChartFailedOpensWithoutNotesOrEnd) {
  std::string dir = (std::filesystem::temp_directory_path() / "velmo-bad-chart.song").string();
  std::ofstream(dir)
      << "song 1\ntitle Bad\norigin original\nmeter 2/4 1+1\ngrid 4\nstep 15\nlead 60\nnote 1 0 do#\n";
  EXPECT_FALSE(songgame::loadChart(dir));
  std::filesystem::remove(dir);
  ShellWorld w(kFixtureRoom, [](core::ScreenRegistry& s) {
    screens::layOutSongRoom(s, kFixtureRoom, songgame::songRows()[0], nullptr);
  });
  startSong(w);
  w.frames(300);
  EXPECT_EQ(w.world().count("o_tus_3") + w.world().count("nota_bitime_basla"), 0);
  EXPECT_EQ(w.world().screen(), kFixtureRoom);
}

TEST(SongFiles, OnlyPlainValuesAreRead) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmo-song-files";
  std::filesystem::create_directories(dir);
  services::Settings s(dir.string());
  for (double v : {0.0, 1.0, 2.0, 4.0, -1.0, 1.5}) {
    s.writeReal("Settings2.ini", "Score", "Score3", v);
    EXPECT_EQ(songgame::readNoteSpeed(s), (v == 0 || v == 1 || v == 2) ? v : 0) << v;
  }
  for (const char* text : {"12", "-3", "inf", "nan"}) {
    std::ofstream(dir / "hards.ini") << "[Score]\nScore2=" << text << "\n";
    EXPECT_EQ(songgame::readHardPoints(s), std::string(text) == "12" ? 12 : 0) << text;
  }
  std::filesystem::remove_all(dir);
}

// The legend thresholds of the twelve songs, by song number.
constexpr double kLegend[] = {350, 436, 346, 496, 276, 246, 256, 346, 476, 246, 296, 296};

TEST(ShippedSongs, APerfectPlayerBeatsTheLegendThresholdOnEverySong) {
  for (const songgame::SongRow& song : songgame::songRows()) {
    SCOPED_TRACE(song.room);
    ShellWorld w(song.room);
    startSong(w);
    int taps = playPerfectly(w, 20000);
    EXPECT_EQ(w.world().screen(), song.resultRoom);
    EXPECT_GT(savedScore(w), kLegend[song.oda - 1]) << taps;
    // Every scoring tap landed on its key and sounded.
    EXPECT_GE(static_cast<int>(w.logged("play ").size()), taps);
  }
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

TEST(ShippedSongs, OnlyTheNotesInTheLayerAreDrawn) {
  ShellWorld w("ders10_alyazmalim");
  startSong(w);
  w.frames(400);
  int notes = w.world().count("o_tus_1") + w.world().count("o_tus_3");
  int drawn = 0;
  for (const auto& command : w.world().drawList().world()) {
    const auto* s = std::get_if<gfx::SpriteCommand>(&command);
    if (!s) continue;
    std::string name = w.world().pictures().get(s->picture)->name;
    if (name.rfind("tus_", 0) != 0) continue;
    ++drawn;
    EXPECT_GT(s->y, 0);        // its lower edge below the top of the layer
    EXPECT_LT(s->y - 24, 480);  // its upper edge above the bottom
  }
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn * 5, notes);
}

}  // namespace
}  // namespace velmo::testing
