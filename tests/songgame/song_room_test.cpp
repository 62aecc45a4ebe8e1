// The song room in play: scoring by speed and window, misses, a pause inside a window, the windows
// staying level with their notes over pauses, the first-visit reward, and a perfect player on every
// shipped song.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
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

// The pitch, as a key number (C4 = 60), of every keyboard sample as the baker makes it.
std::map<std::string, int> samplePitches() {
  std::map<std::string, int> out;
  std::ifstream in(app::assetDirectory() + "/sounds/keyboard.tsv");
  constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A .. G
  for (std::string line; std::getline(in, line);) {
    std::istringstream row(line);
    std::string name, kind, group, source, pitch;
    if (line.empty() || line[0] == '#' || !(row >> name >> kind >> group >> source >> pitch)) continue;
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') continue;
    int semitone = kSemitone[pitch[0] - 'A'] + (pitch[1] == '#') - (pitch[1] == 'b');
    out[name] = 12 * (pitch.back() - '0' + 1) + semitone;
  }
  return out;
}

// The samples a run started, in order: "play NAME ..." after the frame number.
std::vector<std::string> playedSamples(const ShellWorld& w) {
  std::vector<std::string> out;
  for (const std::string& line : w.logged("play ")) {
    std::istringstream in(line.substr(line.find(" play ") + 6));
    std::string name;
    in >> name;
    out.push_back(name);
  }
  return out;
}

TEST(ShippedSongs, APerfectPlayerBeatsTheLegendAndHearsEveryChartAsItReads) {
  const std::map<std::string, int> pitch = samplePitches();
  // What the keys do .. sol' name, C4 .. G5.
  constexpr int kNamed[] = {60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79};
  for (const songgame::SongRow& song : songgame::songRows()) {
    SCOPED_TRACE(song.room);
    auto chart = songgame::loadChart(app::assetDirectory() + "/songs/" + song.chart);
    ASSERT_TRUE(chart);
    ShellWorld w(song.room);
    startSong(w);
    int taps = playPerfectly(w, 20000);
    EXPECT_EQ(w.world().screen(), song.resultRoom);
    EXPECT_GT(savedScore(w), kLegend[song.oda - 1]) << taps;
    // Every scoring tap landed on its key and sounded; the sounded tune moves as the chart's does, by
    // the same intervals, so no note drops an octave below where the chart shows it.
    std::vector<int> heard;
    for (const std::string& sample : playedSamples(w))
      if (auto p = pitch.find(sample); p != pitch.end()) heard.push_back(p->second);
    ASSERT_EQ(heard.size(), chart->notes.size()) << taps;
    for (std::size_t i = 1; i < heard.size(); ++i) {
      int written = kNamed[chart->notes[i].key] - kNamed[chart->notes[i - 1].key];
      ASSERT_EQ(heard[i] - heard[i - 1], written) << "note " << i << ", line " << chart->notes[i].line;
    }
  }
}

// A tap scores anywhere on the face of the key under a target, from its top edge to the bottom of the
// screen: a run of Adanali tapped at each height scores what the same run tapped on the targets does.
TEST(ShippedSongs, ATapAnywhereOnTheKeysFaceScores) {
  const songgame::SongRow& adanali = songgame::songRows()[4];
  ASSERT_EQ(adanali.oda, 5);
  for (double y : {-1.0, 326.0, 395.0, 450.0, 478.0}) {
    SCOPED_TRACE(y);
    ShellWorld w(adanali.room);
    startSong(w);
    playPerfectly(w, 5000, y);
    EXPECT_EQ(savedScore(w), 304);
  }
}

TEST(SongRoom, TheCaptionAndTheNameplateStandInFrontOfTheCoverUntilTheStart) {
  ShellWorld w(songgame::songRows()[0].room);
  w.frames(2);
  auto drawnAt = [&](const char* kind) {
    const core::Instance* i = w.first(kind);
    if (!i) return -1;
    int index = 0;
    for (const auto& command : w.world().drawList().world()) {
      const auto* sprite = std::get_if<gfx::SpriteCommand>(&command);
      if (sprite && sprite->picture == i->picture && sprite->x == i->x && sprite->y == i->y) return index;
      ++index;
    }
    return -1;
  };
  int cover = drawnAt("morluk");
  ASSERT_GE(cover, 0);
  EXPECT_GT(drawnAt("o_kullanici_ad_yazisi"), cover);
  EXPECT_GT(drawnAt("ad_arada"), cover);
  tapOn(w, "baslat_dersi");
  EXPECT_EQ(drawnAt("o_kullanici_ad_yazisi"), -1);
  EXPECT_EQ(drawnAt("ad_arada"), -1);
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
