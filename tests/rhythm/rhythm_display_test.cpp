// The rhythm display's showing objects: their fade-ins, the style slot opening to full size, the
// tempo figure's own rule, and the update caption's life.

#include "rhythm/display/rhythm_display.hpp"

#include <gtest/gtest.h>

#include "app/main_screen_set.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

TEST(RhythmDisplayTest, EachObjectFadesInOnItsOwnTimeline) {
  RhythmWorld w;
  const struct {
    const char* kind;
    double depth;
    // Each pair is a frame, counted from the screen's creation, and the alpha expected after it.
    // Frames not listed go unchecked. The lists differ because the objects climb unevenly: at
    // frame 38 o_ekran_ritims is at 0.9 while o_ekran2 is already full.
    std::vector<std::pair<int, double>> alphas;
  } cases[] = {
      {"o_ekran_ritims", -9, {{29, 0}, {30, 0.2}, {36, 0.8}, {38, 0.9}, {40, 1}, {44, 1}}},
      {"o_yuz20", -9, {{29, 0}, {30, 0.2}, {32, 0.4}, {40, 1}}},
      {"o_ekran_isik", -10, {{30, 0.2}, {32, 0.3}, {40, 0.7}, {42, 0.8}, {44, 1}}},
      {"o_ekran2", -20, {{30, 0.2}, {36, 0.8}, {38, 1}, {44, 1}}},
  };
  std::vector<core::Instance*> objects;
  for (const auto& c : cases) {
    objects.push_back(w.first(c.kind));
    ASSERT_NE(objects.back(), nullptr) << c.kind;
    EXPECT_EQ(objects.back()->depth, c.depth) << c.kind;
  }
  // Panels leave them running: deactivating the main-screen set changes nothing here.
  app::deactivateMainScreenSet(w.world());
  // One run serves all four objects, so they are stepped together and each is compared only at its
  // own listed frames.
  for (int at = 1; at <= 44; ++at) {
    w.frames(1);
    for (std::size_t k = 0; k < std::size(cases); ++k)
      for (const auto& [when, alpha] : cases[k].alphas)
        if (when == at) {
          EXPECT_DOUBLE_EQ(objects[k]->alpha, alpha) << cases[k].kind << " at " << when;
        }
  }
}

TEST(RhythmDisplayTest, TheStyleSlotOpensInItsFirstStepAndShowsWhatItIsGiven) {
  RhythmWorld w;
  core::Instance* slot = w.first("o_ekran_ritims");
  // Until its first step the slot has full width but no height.
  EXPECT_EQ(slot->xscale, 1);
  EXPECT_EQ(slot->yscale, 0);
  w.frames(1);
  EXPECT_EQ(slot->yscale, 1);
  EXPECT_EQ(w.pictureOf(*slot), "ekran_ritims");
  w.press("aa_6_bos");
  EXPECT_EQ(w.pictureOf(*slot), "dorttt");
  w.press("stopp");
  EXPECT_EQ(w.pictureOf(*slot), "ekran_ritims");
}

TEST(RhythmDisplayTest, TheTempoFigureKeepsItsFaceOutsideMinusThreeToThree) {
  RhythmWorld w;
  // The loop below writes drv itself, so the knob is parked where it selects no step.
  w.first("tek_2")->angle = 270;  // the knob in no zone
  core::Instance* figure = w.first("o_yuz20");
  // The order matters. 3 sets yuz50, and 4, 5 and 0.5 must then leave it standing, though 4 and 5
  // are valid tempo steps and 0.5 lies inside the range. The closing 0 shows that the figure still
  // follows after being held.
  const std::pair<double, const char*> steps[] = {{-3, "seksen"}, {-1, "yuz10"}, {2, "yuz40"},
                                                  {3, "yuz50"},   {4, "yuz50"},  {5, "yuz50"},
                                                  {0.5, "yuz50"}, {0, "yuz20"}};
  for (const auto& [drv, face] : steps) {
    w.globals().drv = drv;
    // The figure takes up the new drv in its own step, so a frame must pass before its picture is
    // read.
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*figure), face) << drv;
  }
}

TEST(RhythmDisplayTest, EachUpdateCaptionLivesTwoHundredFramesOnItsOwn) {
  RhythmWorld w;
  core::Instance* first = w.world().create(rhythm::kUpdateCaptionKind, 280, 90);
  EXPECT_EQ(first->depth, rhythm::kUpdateCaptionDepth - 500);
  w.frames(50);
  // The second caption starts 50 frames behind the first, so a timer shared by both would show in
  // the checks below.
  core::Instance* second = w.world().create(rhythm::kUpdateCaptionKind, 280, 90);
  w.frames(49);
  EXPECT_EQ(first->alpha, 1) << "opaque for 100 frames";
  // The first is now 109 frames old and half faded, the second 59 and still opaque.
  w.frames(10);
  EXPECT_NEAR(first->alpha, 0.5, 1e-9);
  EXPECT_EQ(second->alpha, 1);
  // This brings the first to 200 frames and the second to 150. The second has faded out by then
  // but still counts as an instance until its own 200th frame.
  w.frames(91);
  EXPECT_EQ(w.count(rhythm::kUpdateCaptionKind), 1) << "the first is gone at 200, the second stays";
  EXPECT_LE(second->alpha, 0);
  w.frames(50);
  EXPECT_EQ(w.count(rhythm::kUpdateCaptionKind), 0);
}

}  // namespace
}  // namespace velmo::testing
