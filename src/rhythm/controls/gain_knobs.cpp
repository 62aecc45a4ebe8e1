#include "rhythm/controls/gain_knobs.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "app/context.hpp"
#include "app/language.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kKnobDepth = -10;
constexpr double kGlowDepth = -7;
constexpr double kBackingDepth = -6;  // behind the glows, which light it up
constexpr double kLegendDepth = -8;   // on the display, beside the level drawn on the overlay
constexpr double kStartRampSeconds = 0.1;
constexpr double kTurnRampSeconds = 0.001;
constexpr int kLabelTimer = 0;
constexpr int kLabelDelay = 50;
constexpr double kGlowStep = 0.05;
constexpr int kFadingGlowLife = 100;

struct KnobRow {
  audio::GainGroup group;
  const char* backing;
  const char* paintedGlow;
  double labelDx, labelDy;  // from the knob's position, on the overlay
  bool zeroAngleAtStart;    // the bass knob; the volume knob keeps the angle it is placed with
  const char* legend[3];    // the word after the level, which says what it is: Turkish, English, Arabic
};
constexpr KnobRow kKnobs[] = {
    {audio::GainGroup::Bass,
     names::kBassBacking,
     names::kHeldGlow,
     -208,
     27,
     true,
     {"bas_seviye_tr", "bas_seviye_ing", "bas_seviye_ar"}},
    {audio::GainGroup::Rhythm,
     names::kVolumeBacking,
     names::kFadingGlow,
     -195,
     26,
     false,
     {"ritim_seviye_tr", "ritim_seviye_ing", "ritim_seviye_ar"}},
};

class GainKnob : public app::Object {
 public:
  void onCreate() override {
    if (knob().zeroAngleAtStart) angle = 0;
    // The groups are loaded with every other sound at start-up; the knob asks for nothing more.
    sound().setGain(knob().group, 1, kStartRampSeconds);
    level_ = 100;
    g().kapatbunu = 1;
    setTimer(kLabelTimer, kLabelDelay);
  }
  void onTimer(int index) override {
    if (index == kLabelTimer) g().kapatbunu = 0;
  }
  void onStep() override {
    paint();
    if (const GainBand* band = gainBandOf(angle)) {
      gain_ = band->gain;
      level_ = band->level;
    }
    sound().setGain(knob().group, gain_, kTurnRampSeconds);
  }
  void onHeld(const core::PointerEvent& e) override {
    double degrees = std::atan2(y - e.y, e.x - x) * 180 / std::numbers::pi;
    if (degrees < 0) degrees += 360;
    angle = degrees >= 360 ? 0 : degrees;
  }
  void onPress(const core::PointerEvent&) override {
    world().destroyAll(names::kHeldGlow);
    world().create(names::kHeldGlow, x, y);
  }
  void onRelease(const core::PointerEvent&) override {
    world().destroyAll(names::kHeldGlow);
    world().create(names::kFadingGlow, x, y);
  }
  void onDrawOverlay(gfx::Canvas& canvas) override {
    if (g().kapatbunu != 0) return;
    canvas.setFont("enince_font");
    canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
    canvas.setColour(gfx::kWhite);
    canvas.setAlpha(0.7);
    canvas.text(x + knob().labelDx, y + knob().labelDy, std::to_string(level_));
  }

 private:
  const KnobRow& knob() const { return kKnobs[row()]; }
  // From the level of the previous frame: dark and slowly blinking at 0, lit otherwise.
  void paint() {
    const bool dark = level_ == 0;
    for (core::Instance* backing : world().all(knob().backing)) {
      backing->setPicture(dark ? "mavi_tus_kapali" : "mavi_tus");
      backing->frameSpeed = dark ? 0.1 : 1;
    }
    for (core::Instance* glow : world().all(knob().paintedGlow)) {
      glow->setPicture(dark ? "mavi_tus_kapali" : "mavi_tus_ef");
      glow->frameSpeed = dark ? 0.1 : 1;
    }
  }
  int level_ = 100;
  double gain_ = 1;
};

// The word beside a knob's level, in the user's language, shown while the level is.
class GainLegend : public app::Object {
 public:
  void onCreate() override {
    const auto& words = kKnobs[row()].legend;
    setPicture(app::byLanguage(g().dil, words[0], words[1], words[2]));
    onStep();
  }
  void onStep() override { visible = g().kapatbunu == 0; }
};

class HeldGlow : public app::Object {
 public:
  void onStep() override { alpha = std::min(alpha + kGlowStep, 1.0); }
  void onReleaseAnywhere(const core::PointerEvent&) override {
    world().changeKind(*this, names::kFadingGlow, true);
  }
};

class FadingGlow : public app::Object {
 public:
  void onCreate() override { setTimer(0, kFadingGlowLife); }
  void onTimer(int index) override {
    if (index == 0) destroy();
  }
  void onStep() override { alpha -= kGlowStep; }
};

}  // namespace

const GainBand* gainBandOf(double angle) {
  const GainBand* found = nullptr;
  for (const GainBand& band : kGainBands)
    if (angle > band.above) found = &band;
  return found;
}

void registerGainKnobs(core::KindRegistry& kinds) {
  kinds.add<GainKnob>(names::kBassKnob, 0).picture("ritim_bass_tus").depth(kKnobDepth);
  kinds.add<GainKnob>(names::kVolumeKnob, 1).picture("ritim_volume_tus").depth(kKnobDepth);
  kinds.add<GainLegend>(names::kBassLegend, 0).picture("bas_seviye_tr").depth(kLegendDepth);
  kinds.add<GainLegend>(names::kVolumeLegend, 1).picture("ritim_seviye_tr").depth(kLegendDepth);
  kinds.add<app::Object>(names::kBassBacking).picture("mavi_tus").depth(kBackingDepth);
  kinds.add<app::Object>(names::kVolumeBacking).picture("mavi_tus").depth(kBackingDepth);
  kinds.add<HeldGlow>(names::kHeldGlow).picture("mavi_tus_ef").depth(kGlowDepth);
  kinds.add<FadingGlow>(names::kFadingGlow).picture("mavi_tus_ef").depth(kGlowDepth);
}

}  // namespace velmo::rhythm
