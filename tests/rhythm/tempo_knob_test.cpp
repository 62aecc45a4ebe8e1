// The tempo knob, its zones, plus and minus, the wheel with its lights, and the banner carousel: the
// step the zone under the knob writes after the players have read theirs, and the faces drawn.

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>

#include "app/main_screen_set.hpp"
#include "rhythm/players/start_protocol.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

// The knob's angle for the zone of each step: -3 to the left, 0 straight up, 30 degrees a step clockwise.
double zoneAngle(double step) {
  return 90 - 30 * step;
}
constexpr double kNoZone = 270;

void pointKnob(RhythmWorld& w, double angle) {
  w.first("tek_2")->angle = angle;
}

// The rates the rhythm loop took from frame `from` on, one per `rate` line.
std::vector<double> rates(const RhythmWorld& w, std::size_t from) {
  std::vector<double> out;
  for (const std::string& e : w.soundEvents(from))
    if (e.rfind("rate ", 0) == 0) out.push_back(std::stod(e.substr(e.rfind(' ') + 1)));
  return out;
}

std::string face(RhythmWorld& w) {
  return w.pictureOf(*w.first("o_yuz20"));
}

TEST(TempoKnobTest, TheKnobAtTheStartRestsOnStepZeroAndEveryZoneWritesItsStepAndFace) {
  RhythmWorld w;
  w.frames(1);
  EXPECT_EQ(w.globals().drv, 0);
  const struct {
    double step;
    const char* face;
  } zones[] = {{-3, "seksen"}, {-2, "doksan"}, {-1, "yuz10"}, {0, "yuz20"}, {1, "yuz30"},
               {2, "yuz30"},   {3, "yuz40"},   {4, "yuz40"},  {5, "yuz50"}};
  for (const auto& z : zones) {
    pointKnob(w, zoneAngle(z.step));
    w.frames(2);
    EXPECT_EQ(w.globals().drv, z.step);
    EXPECT_EQ(face(w), z.face) << "the zone's face, not the display's rule, at step " << z.step;
  }
  // Between two zones the knob meets neither: the step stays.
  pointKnob(w, zoneAngle(1.5));
  w.globals().drv = 7;
  w.frames(1);
  EXPECT_EQ(w.globals().drv, 7);
}

TEST(TempoKnobTest, AStartWhileTheKnobRestsInAZonePlaysOneFrameAtOneThenTheZonesRate) {
  RhythmWorld w;
  pointKnob(w, zoneAngle(3));
  w.frames(1);
  std::size_t from = w.logSize();
  w.run("touch 1 down aa_1_bos\nframes 1\ntouch 1 up\nframes 2\n");
  std::vector<double> r = rates(w, from);
  ASSERT_GE(r.size(), 2u);
  EXPECT_DOUBLE_EQ(r[0], 1.0);
  EXPECT_DOUBLE_EQ(r[1], 1.3);
  EXPECT_EQ(face(w), "yuz40");
  EXPECT_EQ(w.first("object23")->angle, 0) << "the style press put the touch area back";
}

TEST(TempoKnobTest, PlusAndMinusHeldMoveTheStepTwoAFrameAndTheZonePutsItBack) {
  const struct {
    const char* button;
    double zone, held, rate, after;
  } cases[] = {{"art_", 1, 3, 1.3, 1.1}, {"eksi", 1, -1, 0.9, 1.1}, {"art_", 4, 6, 1.4, 1.4}};
  for (const auto& c : cases) {
    RhythmWorld w;
    w.press("aa_2_bos");
    pointKnob(w, zoneAngle(c.zone));
    w.frames(2);
    std::size_t from = w.logSize();
    w.run(std::string("touch 1 down ") + c.button + "\nframes 2\n");
    for (double r : rates(w, from)) EXPECT_DOUBLE_EQ(r, c.rate) << c.button << " in zone " << c.zone;
    EXPECT_EQ(w.globals().drv, c.zone) << "the zone wrote its step after the players";
    EXPECT_EQ(w.count("o_arti_efekt"), 1);
    EXPECT_NEAR(w.first("tek_2")->angle, zoneAngle(c.zone) + (c.held > c.zone ? -10 : 10), 1e-9);
    from = w.logSize();
    w.run("touch 1 up\nframes 2\n");
    EXPECT_DOUBLE_EQ(rates(w, from).back(), c.after);
  }
}

TEST(TempoKnobTest, OutOfAnyZoneTheStepRunsOutOfRangeAndTheRateAndFaceStay) {
  RhythmWorld w;
  w.press("aa_2_bos");
  pointKnob(w, kNoZone);
  w.run("frames 1\ntouch 1 down art_\nframes 3\ntouch 1 up\nframes 1\n");
  EXPECT_EQ(w.globals().drv, 6);
  EXPECT_DOUBLE_EQ(w.playing()[0].rate, 1.4) << "steps 2, 4, then 6, which keeps the rate";
  EXPECT_EQ(face(w), "yuz40") << "the face of step 2; 4 and 6 have none";
  // The flash fades within 20 frames and goes 100 frames after it was made.
  w.frames(19);
  EXPECT_LE(w.first("o_arti_efekt")->alpha, 0);
  w.frames(79);
  EXPECT_EQ(w.count("o_arti_efekt"), 1);
  w.frames(1);
  EXPECT_EQ(w.count("o_arti_efekt"), 0);
  w.run("touch 1 down eksi\nframes 5\ntouch 1 up\nframes 1\n");
  EXPECT_EQ(w.globals().drv, -4);
}

TEST(TempoKnobTest, AFingerOnAZoneWritesInTheTouchPhaseAndTheDisplayRuleDrawsLast) {
  const struct {
    const char* zone;
    double step;
    const char* face;  // drawn while a finger holds the zone and the knob lies in no zone
  } cases[] = {{"aa2", 2, "yuz40"}, {"aa3", 3, "yuz50"}, {"ab3", 4, "yuz40"}, {"aa6", -3, "seksen"}};
  for (const auto& c : cases) {
    RhythmWorld w;
    w.press("aa_2_bos");
    pointKnob(w, kNoZone);
    // So the finger leaves the knob where it is: the zones lie under its touch area and the wheel.
    w.world().deactivateAll("object23");
    w.world().deactivateAll("o_teker_renk");
    w.run(std::string("touch 1 down ") + c.zone + "\nframes 2\n");
    EXPECT_EQ(w.globals().drv, c.step);
    EXPECT_EQ(face(w), c.face) << c.zone;
    EXPECT_EQ(w.first("tek_2")->angle, kNoZone);
  }
  // The knob in the zone of step 1 and a finger on the zone of -3: the players read -3 (0.6), the
  // step ends each frame at 1, the figure shows 130; after the release the rate is 1.1 again.
  RhythmWorld w;
  w.press("aa_2_bos");
  pointKnob(w, zoneAngle(1));
  w.world().deactivateAll("object23");
  w.world().deactivateAll("o_teker_renk");
  w.frames(1);
  std::size_t from = w.logSize();
  w.run("touch 1 down aa6\nframes 3\n");
  for (double r : rates(w, from)) EXPECT_DOUBLE_EQ(r, 0.6);
  EXPECT_EQ(w.globals().drv, 1);
  EXPECT_EQ(face(w), "yuz30");
  from = w.logSize();
  w.run("touch 1 up\nframes 1\n");
  EXPECT_DOUBLE_EQ(rates(w, from).back(), 1.1);
}

TEST(TempoKnobTest, UnderAPanelOnlyTheZonesOutsideTheSetAnswerAndTheStepKeepsItsValue) {
  RhythmWorld w;
  pointKnob(w, zoneAngle(2));
  w.frames(1);
  app::deactivateMainScreenSet(w.world());
  w.globals().drv = 2;
  w.frames(3);
  EXPECT_EQ(w.globals().drv, 2) << "the knob is frozen";
  w.run("touch 1 down 671 127\nframes 1\ntouch 1 up\nframes 1\n");  // on `aa6`
  EXPECT_EQ(w.globals().drv, -3);
  w.run("touch 1 down 707 116\nframes 1\ntouch 1 up\nframes 1\n");  // on `aa2`, in the set
  EXPECT_EQ(w.globals().drv, -3);
  app::reactivateMainScreenSet(w.world());
  w.frames(1);
  EXPECT_EQ(w.globals().drv, 2) << "back with the angle it had";
}

TEST(TempoKnobTest, AFingerTurnsTheKnobFromTheWheelOrTheTouchArea) {
  RhythmWorld w;
  core::Instance* wheel = w.first("o_teker_renk");
  core::Instance* knob = w.first("tek_2");
  // Straight below the wheel's middle, on its rim: the wheel and the knob in it both point down.
  EXPECT_EQ(wheel->x, knob->x);
  EXPECT_EQ(wheel->y, knob->y);
  w.run("touch 1 down " + std::to_string(wheel->x) + " " + std::to_string(wheel->y + 33) + "\nframes 1\n");
  EXPECT_NEAR(wheel->angle, 270, 1e-9);
  EXPECT_NEAR(knob->angle, 270, 1e-9);
  w.run("touch 1 up\nframes 1\n");
  // On the touch area, left of the knob's middle: the knob points at step -3, the area stays.
  w.run("touch 1 down " + std::to_string(knob->x - 22) + " " + std::to_string(knob->y) + "\nframes 1\n");
  EXPECT_NEAR(knob->angle, 180, 1e-9);
  EXPECT_EQ(w.first("object23")->angle, 0);
  EXPECT_EQ(w.globals().drv, -3);
}

TEST(TempoWheelTest, OneTurnOfAFingerRoundTheWheelTurnsTheKnobThroughEveryZone) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    RhythmWorld w(screen);
    core::Instance* wheel = w.first("o_teker_renk");
    std::set<double> steps;
    // On the rim, outside the knob's touch area where the two lie apart: a full turn, 5 degrees a frame.
    for (int degrees = 0; degrees <= 360; degrees += 5) {
      const double a = degrees * std::numbers::pi / 180;
      const double x = wheel->x + 34 * std::cos(a), y = wheel->y - 34 * std::sin(a);
      w.run(std::string(degrees == 0 ? "touch 1 down " : "touch 1 move ") + std::to_string(x) + " " +
            std::to_string(y) + "\nframes 1\n");
      steps.insert(w.globals().drv);
    }
    w.run("touch 1 up\nframes 1\n");
    EXPECT_EQ(steps, (std::set<double>{-3, -2, -1, 0, 1, 2, 3, 4, 5})) << screen;
  }
}

TEST(TempoWheelTest, ThePictureFollowsTheThemeAndKeepsItUnderTheBoughtThemes) {
  RhythmWorld w;
  const std::pair<double, const char*> cases[] = {
      {0, "teker_renk"},     {2, "yesil_teker"}, {3, "pasli"},         {4, "tahta_yuv"},
      {5, "teker_renk"},     {6, "metal_teker"}, {7, "kirmizi_teker"}, {9, "kirmizi_teker"},
      {12, "kirmizi_teker"}, {1, "teker_renk"}};
  for (const auto& [renk, picture] : cases) {
    w.globals().renk = renk;
    w.frames(1);
    EXPECT_EQ(w.pictureOf(*w.first("o_teker_renk")), picture) << renk;
  }
}

TEST(TempoWheelTest, TheBackLightIsFullTenFramesAfterAPressAndFadesWhenTheFingerLeaves) {
  RhythmWorld w;
  core::Instance* light = w.first("o_teker_arka_efek");
  w.run("touch 1 down o_teker_renk\nframes 10\n");
  EXPECT_NEAR(light->alpha, 1, 1e-9);
  EXPECT_EQ(w.globals().arka_teker, 1);
  w.run("touch 1 move 400 150\nframes 5\n");  // slid off, still down
  EXPECT_NEAR(light->alpha, 0.5, 1e-9);
  w.run("frames 7\n");
  EXPECT_EQ(w.globals().arka_teker, 2);
  EXPECT_EQ(light->alpha, 0);
}

TEST(TempoWheelTest, TheShineCyclesSlowlyAtRestAndFastWhileARhythmRuns) {
  RhythmWorld w;
  core::Instance* shine = w.first("o_teker_parla_efekt");
  const std::set<std::string> pictures{"teker_arka_sabit334s", "teker_arka_sabit334", "teker_yeni_on"};
  // At rest: out from frame 1, in from frame 151 (full 100 frames later), out again from 301.
  w.frames(151);
  EXPECT_EQ(w.globals().arka_teker_ef, 1);
  EXPECT_TRUE(pictures.count(w.pictureOf(*shine)));
  w.frames(100);
  EXPECT_NEAR(shine->alpha, 1, 1e-9);
  w.frames(50);
  EXPECT_EQ(w.globals().arka_teker_ef, 0);
  EXPECT_NEAR(shine->angle, 0.3 * 301, 1e-6);
  // A rhythm running: faster at once, 10-frame phases from the next phase on.
  rhythm::startFavouriteRhythm(w.world(), 1, 0, 0);
  w.frames(1);
  EXPECT_EQ(w.globals().hizlanti, 1) << "the stop button shows its running picture";
  w.frames(160);
  const double before = w.globals().arka_teker_ef;
  w.frames(10);
  EXPECT_NE(w.globals().arka_teker_ef, before);
}

const char* const kBannerKinds[] = {"o_teker_bilgi", "o_teker_bilgi2", "o_teker3", "o_teker4",
                                    "o_teker5",      "o_teker6",       "o_teker7", "o_teker8"};

TEST(WheelBannerTest, TheCarouselGoesOnWhicheverKindTheDrawFallsOn) {
  RhythmWorld w;
  core::Instance* banner = w.first("o_teker_bilgi");
  ASSERT_NE(banner, nullptr);
  const double startX = banner->x;
  EXPECT_EQ(w.first("o_tker_eli")->alpha, 0);
  w.frames(10);
  EXPECT_EQ(banner->x, startX - 6 * 105) << "slid in, resting from frame 7";
  EXPECT_EQ(w.first("o_tker_eli")->alpha, 1);
  // Every banner kind, the six the draw can fall on besides the two with handlers included, slides
  // out, comes back at its start as another kind and slides in again.
  for (const char* kind : {"o_teker3", "o_teker4", "o_teker5", "o_teker6", "o_teker7", "o_teker8"}) {
    RhythmWorld v;
    core::Instance* b = v.first("o_teker_bilgi");
    const double home = b->x;
    v.world().changeKind(*b, kind, true);
    // The draw may fall on the same kind again (it is drawn from all of them): what shows that the
    // banner was drawn anew is its jump back to its start once it has left the screen.
    bool cameBack = false;
    for (int f = 0; f < 120; ++f) {
      const double before = b->x;
      v.frames(1);
      cameBack = cameBack || b->x > before;
    }
    EXPECT_TRUE(cameBack) << kind << " left the screen and was drawn again";
    int banners = 0;
    for (const char* k : kBannerKinds) banners += v.count(k);
    EXPECT_EQ(banners, 1);
    EXPECT_LT(b->x, home) << "sliding in again";
  }
  // Over a long run the banner keeps cycling through the kinds.
  std::set<std::string> seen;
  for (int k = 0; k < 4000; ++k) {
    w.frames(1);
    seen.insert(std::string(banner->kindName()));
  }
  EXPECT_GE(seen.size(), 7u);
}

}  // namespace
}  // namespace velmo::testing
