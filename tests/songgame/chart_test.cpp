// The shipped charts keep the playing rules and their planned sizes, and a malformed chart is refused
// with the line that breaks it.

#include "songgame/chart.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "app/asset_paths.hpp"
#include "songgame/chart_file.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

// What a chart was planned to hold: its notes, and how many of them lie inside combo windows.
struct Plan {
  int notes, inWindows;
  double legend;  // the song's legend threshold
};
// By song number.
constexpr Plan kPlans[] = {{140, 35, 350}, {170, 50, 436}, {170, 20, 346}, {200, 50, 496},
                           {110, 28, 276}, {100, 25, 246}, {104, 26, 256}, {140, 35, 346},
                           {190, 48, 476}, {100, 25, 246}, {120, 30, 296}, {120, 30, 296}};

// The bounds are inclusive and scale with the plan: 140 planned notes accept 126 to 154, and 35
// notes in windows accept 32 to 38.
bool within10(int value, int planned) {
  return std::abs(value - planned) <= 0.1 * planned;
}

TEST(ShippedCharts, KeepTheRulesTheirSizesAndTheirScoreToLegendRatio) {
  for (const SongRow& song : songRows()) {
    SCOPED_TRACE(song.chart);
    auto chart = loadChart(app::assetDirectory() + "/songs/" + song.chart);
    // Stops the test here on a chart that does not load, since the lines below dereference it.
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->song, song.oda);
    EXPECT_TRUE(chart->origin == "traditional" || chart->origin == "original");
    // Song numbers start at 1. A new song needs its own row at the end of kPlans, or this index
    // runs past the array.
    const Plan& plan = kPlans[song.oda - 1];
    int notes = static_cast<int>(chart->notes.size()), windowed = chart->notesInWindows();
    EXPECT_TRUE(within10(notes, plan.notes)) << notes;
    EXPECT_TRUE(within10(windowed, plan.inWindows)) << windowed;
    // A perfect run at speed 0: 2 a note, 3 more in a window.
    double ratio = (2.0 * notes + 3.0 * windowed) / plan.legend;
    // Song 1's plan sits exactly on the lower bound, (2 * 140 + 3 * 35) / 350 = 1.10, so the small
    // tolerance keeps floating-point rounding from failing it.
    EXPECT_GE(ratio, 1.10 - 1e-9);
    EXPECT_LE(ratio, 1.17);
    // Songs 2 and 3 have tighter limits than the ten percent above: song 2 would pass with 45
    // notes in windows, and song 3 with 153 to 187 notes.
    if (song.oda == 2) {
      EXPECT_GE(windowed, 48);
    }
    if (song.oda == 3) {
      EXPECT_TRUE(notes >= 160 && notes <= 185) << notes;
    }
    // Onsets on the grid, the end on a bar line, every marker placed above the hit line.
    for (const ChartNote& n : chart->notes) ASSERT_EQ((n.frame - chart->lead) % chart->stepFrames, 0);
    // The room's voice sounds re' .. sol' an octave low: the charts keep to do .. do'.
    for (const ChartNote& n : chart->notes) ASSERT_LE(n.key, keyIndex("do'")) << "line " << n.line;
    EXPECT_EQ((chart->end - chart->lead) % chart->barFrames(), 0);
    for (const ChartPlacement& p : chartPlacements(*chart)) ASSERT_LT(p.y, kHitLineY) << p.kind;
  }
}

// Nine steps of 12 frames make a bar of 108 frames, so with the lead of 60 bar 2 starts at frame
// 168.
constexpr const char* kHeader =
    "song 1\ntitle T\norigin original\nmeter 9/8 2+2+2+3\ngrid 9\nstep 12\nlead 60\n";  // 7 lines
// The same with steps of 6 frames, so that neighbouring steps come too close.
constexpr const char* kTightHeader =
    "song 1\ntitle T\norigin original\nmeter 9/8 2+2+2+3\ngrid 9\nstep 6\nlead 60\n";

struct Bad {
  const char* name;
  std::string body;
  int line;
  const char* reason;
};

class MalformedChart : public ::testing::TestWithParam<Bad> {};

TEST_P(MalformedChart, IsRefusedWithItsLine) {
  const Bad& bad = GetParam();
  auto parsed = parseChart(std::string(kTightHeader) + bad.body);
  // Has to be an ASSERT: std::get on a variant that holds a chart would throw instead of reporting
  // a failed check.
  ASSERT_TRUE(std::holds_alternative<ChartError>(parsed));
  const ChartError& e = std::get<ChartError>(parsed);
  EXPECT_EQ(e.line, bad.line);
  EXPECT_NE(e.reason.find(bad.reason), std::string::npos) << e.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedChart,
    ::testing::Values(Bad{"NoSuchKey", "note 1 0 ti\nend 3\n", 8, "no white key"},
                      Bad{"OffTheGrid", "note 1 9 do\nend 3\n", 8, "step must lie"},
                      Bad{"TooSoon", "note 1 0 do\nnote 1 0 re\nend 3\n", 9, "one at a time"},
                      Bad{"Close", "note 1 0 do\nnote 1 1 mi\nend 3\n", 9, "less than 10 frames"},
                      Bad{"SameKey", "note 1 0 do\nnote 1 1 re\nnote 1 2 re\nend 3\n", 9, "less than 10"},
                      Bad{"SameKeyNear", "note 1 0 do\nnote 1 2 do\nend 3\n", 9, "on its key"},
                      Bad{"Nested", "window 1 0 2 0\nwindow 1 4 3 0\nnote 1 0 do\nend 4\n", 9,
                          "opens before"},
                      Bad{"Backwards", "window 2 0 1 0\n", 8, "close after"},
                      Bad{"EndTooSoon", "note 1 8 do\nend 2\n", 9, "sooner than 60"},
                      Bad{"EndBeforeWindow", "window 1 0 5 0\nnote 1 0 do\nend 3\n", 10, "last window"},
                      Bad{"NoEnd", "note 1 0 do\n", 0, "no end"},
                      Bad{"Unknown", "tempo 120\n", 8, "unknown line"},
                      Bad{"HugeBar", "note 1 0 do\nnote 2147483647 8 re\nend 3\n", 9, "beyond an hour"},
                      Bad{"BeyondAnHour", "note 1 0 do\nnote 6000 0 re\nend 6001\n", 9, "beyond an hour"},
                      Bad{"HugeWindow", "window 1 0 2147483647 0\n", 8, "beyond an hour"},
                      Bad{"HugeEnd", "note 1 0 do\nend 2147483647\n", 9, "beyond an hour"}),
    [](const auto& c) { return std::string(c.param.name); });

// Without a grid the first note cannot be placed, so the error names that note's line, 5, and not
// 0 as for a missing end. In the second chart the header is complete, but a lead of 20 puts the
// first note at frame 20, and again the note's line is named.
TEST(MalformedChart, MissingHeaderAndAFirstNoteTooEarly) {
  auto noGrid = parseChart("song 1\ntitle T\norigin original\nmeter 2/4 1+1\nnote 1 0 do\n");
  ASSERT_TRUE(std::holds_alternative<ChartError>(noGrid));
  EXPECT_EQ(std::get<ChartError>(noGrid).line, 5);
  auto early = parseChart(
      "song 1\ntitle T\norigin original\nmeter 2/4 1+1\ngrid 4\nstep 12\nlead 20\n"
      "note 1 0 do\nend 4\n");
  ASSERT_TRUE(std::holds_alternative<ChartError>(early));
  EXPECT_EQ(std::get<ChartError>(early).line, 8);
}

TEST(ChartPlacements, MeetTheHitLineAtTheirOnsetAboveTheirKeys) {
  auto parsed = parseChart(std::string(kHeader) + "window 2 0 3 0\nnote 2 0 la\nnote 2 2 do'\nend 4\n");
  const Chart& chart = std::get<Chart>(parsed);
  // Placements come grouped and not sorted by time: the notes, then the window's opening and
  // closing, then the end marker.
  auto p = chartPlacements(chart);
  ASSERT_EQ(p.size(), 5u);
  // la is key 5: centre 67 + 300; onset 60 + 9 * 12 = 168 frames, 4 px each.
  EXPECT_STREQ(p[0].kind, "o_tus_1");
  EXPECT_DOUBLE_EQ(p[0].x, 367 - 30);
  EXPECT_DOUBLE_EQ(p[0].y, kHitLineY - 4 * 168);
  EXPECT_DOUBLE_EQ(p[1].y, kHitLineY - 4 * 192);
  EXPECT_STREQ(p[2].kind, "combo_ac_1");
  EXPECT_DOUBLE_EQ(p[2].y, p[0].y + 160);
  EXPECT_STREQ(p[3].kind, "combo_kapat_1");
  EXPECT_DOUBLE_EQ(p[3].y, kHitLineY - 4 * 276 + 160);
  EXPECT_STREQ(p[4].kind, "nota_bitirme");
  // The end marker has no such offset: bar 4 starts 27 steps after the lead, at frame 60 + 324 =
  // 384.
  EXPECT_DOUBLE_EQ(p[4].y, kHitLineY - 4 * (60 + 27 * 12));
}

}  // namespace
}  // namespace velmo::songgame
