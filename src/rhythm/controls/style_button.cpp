#include "rhythm/controls/style_button.hpp"

#include "rhythm/controls/idling.hpp"
#include "rhythm/players/object_looks.hpp"
#include "rhythm/players/rhythm_form.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kDiscSpeed = 0.2;

// What a press and a held touch both do: the press's steps 1 to 5.
void silence(RhythmForm& button, const IdleRule& idles) {
  core::World& w = button.world();
  swapPicture(w, names::kGlowStrip, kBlankPicture);
  swapPicture(w, names::kVoiceBankDisplay, kBlankPicture);
  idlePlayers(w, idles, button.form().style);
  w.sound().stopAll();
  showPicture(w, names::kStopButton, kRunningStopPicture, 0, 1);
  for (core::Instance* area : w.all(names::kKnobTouchArea)) area->angle = 0;
}

}  // namespace

void pressStyleButton(RhythmForm& button) {
  core::World& w = button.world();
  silence(button, kStylePressIdles);
  tint(w, names::kStartLight, kRed);
  setFrameSpeed(w, names::kDisc, kDiscSpeed);
  showPicture(w, names::kTempoFigure, "yuz20", 0, 1);
  const int style = button.form().style;
  std::string_view player = styleFormOf(style, button.g().abank);
  // aa_9h has no creation step; every other form's runs here.
  if (!player.empty()) w.changeKind(button, player, true);
}

void holdStyleButton(RhythmForm& button) {
  silence(button, kStyleHeldIdles);
}

}  // namespace velmo::rhythm
