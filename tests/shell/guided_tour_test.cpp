// The keyboard screen's guided tour: the walk through its eight steps, repeat and don't-show-again,
// the edge rows, the theme its first bubble saves and the panels that keep touches from it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

const char* const kTourKinds[] = {"o_tan_t_m", "o_tan2", "o_tan3",     "o_tan4",
                                  "o_tan5",    "o_tan6", "o_tekrarla", "o_daha_gosterme"};

// The tour kinds that stand (active) now, with how many.
std::map<std::string, int> tour(ShellWorld& w) {
  std::map<std::string, int> out;
  for (const char* kind : kTourKinds)
    if (int n = w.world().count(kind)) out[kind] = n;
  return out;
}

void expectAt(ShellWorld& w, const char* kind, double x, double y) {
  core::Instance* i = w.first(kind);
  ASSERT_NE(i, nullptr) << kind;
  EXPECT_EQ(i->x, x) << kind;
  EXPECT_EQ(i->y, y) << kind;
}

std::string tapped(const char* kind) {
  return std::string("tap ") + kind + "\nframes 3\n";
}

// Steps 1..6: bubble 1 through variation 3, bubble 6 shown.
void toBubble6(ShellWorld& w) {
  w.frames(60);
  for (const char* kind : {"o_tan_t_m", "o_bbb", "bbanka", "o_tan4", "o_varvar3_acik"}) w.run(tapped(kind));
}

// Steps 7 and 8: the note-name key twice, then the two frames before the don't-show-again button.
void toTheEnd(ShellWorld& w) {
  toBubble6(w);
  w.run(tapped("tus_aca") + tapped("tus_kapa"));
}

// A log line without its frame.
std::string event(const std::string& line) {
  return line.substr(line.find(' ', 2) + 1);
}

double savedFlag(ShellWorld& w) {
  return w.settings().readReal("Settingsx.ini", "Score", "Score2");
}

TEST(GuidedTour, BubbleOneFadesInFromFrameFifty) {
  ShellWorld w("room261");
  core::Instance* bubble1 = w.first("o_tan_t_m");
  ASSERT_NE(bubble1, nullptr);
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan_t_m", 1}, {"o_tan3", 1}, {"o_tan4", 1}}));
  const double expected[] = {0, 0.2, 0.4, 0.6, 0.8, 1, 1};  // frames 49 .. 55
  w.frames(48);
  for (double alpha : expected) {
    w.frames(1);
    EXPECT_NEAR(bubble1->alpha, alpha, 1e-9) << w.world().frameNumber();
  }
  EXPECT_EQ(w.pictureOf(*bubble1), "tan1");
}

TEST(GuidedTour, TheWalkLeadsThroughEveryStepToTheTwoEndButtons) {
  ShellWorld w("room261");
  w.frames(60);
  w.run(tapped("o_tan_t_m"));
  expectAt(w, "o_tan2", 308, 166);  // 15 px left of and 75 px below bubble 1, on tab B
  EXPECT_EQ(w.world().count("o_tan_t_m"), 0);
  w.run(tapped("o_bbb"));
  EXPECT_EQ(w.world().count("o_tan2"), 0);
  w.run(tapped("bbanka"));
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan4", 1}}));
  w.run(tapped("o_tan4"));
  expectAt(w, "o_tan5", 0, 110);
  EXPECT_EQ(w.world().count("o_tan6"), 0);  // made hidden
  w.run(tapped("o_varvar3_acik"));
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan6", 1}}));
  expectAt(w, "o_tan6", 410 - 270, 96 - 100);

  w.run(tapped("o_c_on"));  // the names hidden by their switch
  ASSERT_EQ(w.first("o_notal")->alpha, 0);
  w.run(tapped("tus_aca"));
  EXPECT_EQ(w.first("o_notal")->alpha, 1);
  EXPECT_EQ(w.world().count("tus_kapa_isik"), 0);
  ASSERT_NE(w.first("diyez_isik"), nullptr);
  ASSERT_NE(w.first("tus_kapa"), nullptr);
  EXPECT_EQ(w.first("tus_kapa")->alpha, 0);
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan6", 1}}));  // the first release makes no button

  w.run("tap tus_kapa\n");
  expectAt(w, "o_tekrarla", 600, 420);
  EXPECT_EQ(w.world().count("o_daha_gosterme"), 0);
  w.frames(2);
  expectAt(w, "o_daha_gosterme", 600, 360);
  EXPECT_EQ(w.world().count("o_tan6"), 0);
}

TEST(GuidedTour, RepeatBringsBubbleOneBackAtFullOpacityAndNothingElse) {
  ShellWorld w("room261");
  toTheEnd(w);
  w.run(tapped("o_tekrarla"));
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan_t_m", 1}}));
  EXPECT_EQ(w.first("o_tan_t_m")->alpha, 1);
  w.run(tapped("o_tan_t_m"));
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan2", 1}}));
  w.run(tapped("o_bbb"));
  EXPECT_TRUE(tour(w).empty());
  EXPECT_EQ(savedFlag(w), 0);
}

TEST(GuidedTour, DontShowAgainSavesTheFlagOnceAndTheNextStartShowsNoBubble) {
  ShellWorld w("room261");
  toTheEnd(w);
  w.run("touch 0 down o_daha_gosterme\nframes 1\n");
  EXPECT_EQ(w.globals().yok, 1);  // from the frame of the press
  w.run("frames 10\ntouch 0 up\nframes 1\n");
  const auto saves = w.logged("ini Settingsx.ini");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(event(saves[0]), "ini Settingsx.ini Score Score2 1");
  EXPECT_TRUE(tour(w).empty());

  w.world().restartScreen();
  w.frames(60);
  EXPECT_TRUE(tour(w).empty());
  EXPECT_EQ(w.globals().yok, 1);
  w.run(tapped("o_c_on") + tapped("tus_aca"));
  EXPECT_EQ(w.first("o_notal")->alpha, 1);
  EXPECT_NE(w.first("diyez_isik"), nullptr);
}

TEST(GuidedTour, SlidingOffDontShowAgainSavesButKeepsBothButtons) {
  ShellWorld w("room261");
  toTheEnd(w);
  w.run("touch 0 down o_daha_gosterme\nframes 2\ntouch 0 move 400 130\nframes 2\ntouch 0 up\nframes 2\n");
  EXPECT_EQ(savedFlag(w), 1);
  EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tekrarla", 1}, {"o_daha_gosterme", 1}}));
}

TEST(GuidedTour, EdgeRowsChangeNoMoreThanTheySay) {
  {  // Bubble 1 takes a release while still transparent.
    ShellWorld w("room261");
    w.frames(10);
    w.run(tapped("o_tan_t_m"));
    EXPECT_EQ(tour(w), (std::map<std::string, int>{{"o_tan2", 1}, {"o_tan3", 1}, {"o_tan4", 1}}));
  }
  {  // Variation 3 before bubble 4 leaves the tour as it was.
    ShellWorld w("room261");
    w.frames(60);
    w.run(tapped("o_bbb"));
    const auto before = tour(w);
    w.run(tapped("o_varvar3_acik"));
    EXPECT_EQ(tour(w), before);
  }
  {  // The note-name key before bubble 6: names and glow now, the repeat button only once 6 shows.
    ShellWorld w("room261");
    w.frames(60);
    w.run(tapped("o_c_on") + tapped("tus_aca") + tapped("tus_kapa"));
    EXPECT_EQ(w.first("o_notal")->alpha, 1);
    EXPECT_NE(w.first("o_c_off"), nullptr);  // the names' switch keeps its off form
    EXPECT_EQ(w.world().count("o_tekrarla"), 0);
    for (const char* kind : {"o_tan_t_m", "o_bbb", "bbanka", "o_tan4", "o_varvar3_acik", "tus_kapa"})
      w.run(tapped(kind));
    EXPECT_EQ(w.world().count("o_tekrarla"), 1);
  }
}

TEST(GuidedTour, BubbleOneSavesTheThemeTheBackgroundLoaded) {
  ShellWorld w("room261", {}, {{"Settings.ini", "Score", "Score2", 11}});
  EXPECT_EQ(w.globals().renk, 11);
  const auto saves = w.logged("ini Settings.ini");
  ASSERT_FALSE(saves.empty());
  for (const std::string& line : saves) EXPECT_EQ(event(line), "ini Settings.ini Score Score2 11");
}

TEST(GuidedTour, AnOpenPanelKeepsTouchesFromTheBubbles) {
  ShellWorld w("room261");
  w.frames(60);
  w.run(tapped("o_ses_acma_dugme") + "frames 20\n");
  w.run("tap 325 121\nframes 2\n");  // where bubble 1 stands
  EXPECT_EQ(w.world().count("o_tan2"), 0);
}

}  // namespace
}  // namespace velmo::testing
