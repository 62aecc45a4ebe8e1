/*
 * Shows the display's picture slot, tempo figure, two fading layers and a caption that removes
 * itself. The slot and the figure hand their fade to shared functions, while the layers run their
 * own stage lists through a common base class. The tempo figure polls g().drv at every step, so
 * whoever changes the tempo need not notify it.
 */
#include "rhythm/display/rhythm_display.hpp"

#include <span>

#include "app/context.hpp"
#include "rhythm/controls/display_fade.hpp"
#include "rhythm/display/tempo_faces.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {

// Steps are matched exactly: 2 gives "yuz40", 2.5 gives null.
const char* tempoFace(double step) {
  for (const TempoFace& f : kTempoFaces)
    if (step == f.step) return f.picture;
  return nullptr;
}

namespace {

struct Stage {
  int frames;
  double alpha;
};
// The glare's and the overlay's own fade-ins, one timer per stage.
constexpr Stage kGlareStages[] = {{30, 0.2}, {32, 0.3}, {34, 0.4}, {36, 0.5},
                                  {38, 0.6}, {40, 0.7}, {42, 0.8}, {44, 1}};
constexpr Stage kOverlayStages[] = {{30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 1}};

class StyleSlot : public app::Object {
 public:
  void onCreate() override {
    startDisplayFade(*this);
    b_kapas5 = 0;
    xscale = 1;
    yscale = 0;
  }
  void onTimer(int index) override { displayFadeTimer(*this, index); }
  void onStep() override {
    // The scales are set once, so a later change made from outside is kept.
    if (b_kapas5 == 2) return;
    xscale = yscale = 1;
    b_kapas5 = 2;
  }

 private:
  int b_kapas5 = 0;
};

class TempoFigure : public app::Object {
 public:
  void onCreate() override { startDisplayFade(*this); }
  void onTimer(int index) override { displayFadeTimer(*this, index); }
  void onStep() override {
    // While drv has a face, a picture given from outside lasts only until the next step.
    if (const char* face = tempoFace(g().drv)) setPicture(face);
  }
};

class FadingLayer : public app::Object {
 public:
  // The span does not own its stages, so pass an array that outlives the object.
  FadingLayer(std::span<const Stage> stages, double depthAtCreation)
      : stages_(stages), depth_(depthAtCreation) {}
  void onCreate() override {
    depth = depth_;
    alpha = 0;
    // The timer number is the stage index: the glare's timer 3 fires at frame 36 and sets alpha
    // 0.5.
    for (std::size_t k = 0; k < stages_.size(); ++k) setTimer(static_cast<int>(k), stages_[k].frames);
  }
  void onTimer(int index) override {
    if (index >= 0 && static_cast<std::size_t>(index) < stages_.size())
      alpha = stages_[static_cast<std::size_t>(index)].alpha;
  }

 private:
  std::span<const Stage> stages_;
  double depth_;
};

class Glare : public FadingLayer {
 public:
  Glare() : FadingLayer(kGlareStages, -10) {}
};
class Overlay : public FadingLayer {
 public:
  Overlay() : FadingLayer(kOverlayStages, -20) {}
};

class UpdateCaption : public app::Object {
 public:
  void onCreate() override {
    // Subtracts from the kind's default depth: -30 becomes -530.
    depth -= 500;
    silok = 0;
    setTimer(0, 100);
    setTimer(1, 200);
  }
  void onTimer(int index) override {
    if (index == 0) silok = 1;
    if (index == 1) {
      silok = 0;
      destroy();
    }
  }
  void onStep() override {
    // Alpha passes below zero after about 20 steps and goes on falling until timer 1 destroys the
    // caption.
    if (silok == 1) alpha -= 0.05;
  }

 private:
  int silok = 0;
};

}  // namespace

void registerRhythmDisplay(core::KindRegistry& kinds) {
  kinds.add<StyleSlot>(names::kStyleDisplay).picture(kRestingStylePicture).depth(-9);
  kinds.add<TempoFigure>(names::kTempoFigure).picture("yuz20").depth(-9);
  kinds.add<Glare>("o_ekran_isik").picture("ekran_isik");
  kinds.add<Overlay>("o_ekran2").picture("ekran2");
  kinds.add<UpdateCaption>(kUpdateCaptionKind).picture("ekran_update_yazi").depth(kUpdateCaptionDepth);
}

}  // namespace velmo::rhythm
