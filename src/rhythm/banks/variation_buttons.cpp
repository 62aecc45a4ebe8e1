#include "rhythm/banks/variation_buttons.hpp"

#include <string>

#include "rhythm/banks/bank_names.hpp"
#include "rhythm/players/rhythm_form.hpp"
#include "rhythm/players/tempo_table.hpp"

namespace velmo::rhythm::banks {
namespace {

constexpr int kLoopPriority = 10;
constexpr double kDepth = -10;

struct ButtonForm {
  const char* kind;
  int number;
  bool active;
  double ownSpeed;  // the animation speed its per-frame step gives itself; < 0: it has no step
};

constexpr ButtonForm kForms[] = {
    {"o_varvar1", 1, false, 0.5},     {"o_varvar2", 2, false, 0.8},     {"o_varvar3", 3, false, -1},
    {"o_varvar1_acik", 1, true, 0.8}, {"o_varvar2_acik", 2, true, 0.8}, {"o_varvar3_acik", 3, true, 0.8},
};
constexpr int kButtons = 3;

const ButtonForm& formOf(int number, bool active) {
  return kForms[static_cast<std::size_t>((active ? kButtons : 0) + number - 1)];
}

void swapForms(core::World& world, bool toActive) {
  for (int k = 1; k <= kButtons; ++k)
    for (core::Instance* i : world.all(formOf(k, !toActive).kind))
      world.changeKind(*i, formOf(k, toActive).kind, false);
}

// The number on each button: the lit and unlit pictures are the same for all three.
constexpr int kNumberColour = 0xeeeae9;  // blue x 65536 + green x 256 + red: the band's text
constexpr int kIdleNumberColour = 0x99908a;

}  // namespace

const char* variationLoop(double varvar, int button) {
  if (button < 1 || button > kVariations) return nullptr;
  for (int row = 0; row < kClassicRhythms; ++row)
    if (varvar == row) return kVariationLoops[row][button - 1];
  return nullptr;
}

int VariationButton::number() const {
  return kForms[static_cast<std::size_t>(row())].number;
}

bool VariationButton::activeForm() const {
  return kForms[static_cast<std::size_t>(row())].active;
}

// Runs only for an active form a screen places: no event makes a variation button, and a change of
// form runs no creation step.
void VariationButton::onCreate() {
  if (activeForm()) g().drv = 0;
}

void VariationButton::onStep() {
  const ButtonForm& f = kForms[static_cast<std::size_t>(row())];
  if (!f.active) {
    if (f.ownSpeed >= 0) frameSpeed = f.ownSpeed;
    return;
  }
  double rate = 1;
  if (const char* loop = variationLoop(g().varvar, f.number); loop && tempoRate(g().drv, rate))
    sound().setSampleRate(loop, rate);
  frameSpeed = f.ownSpeed;
}

void VariationButton::onPress(const core::PointerEvent&) {
  if (!activeForm()) return;
  core::World& w = world();
  if (number() == 3) {
    w.activateAll(kTourNextHint);
    w.destroyAll(kTourVariationHint);
  }
  for (const auto& row : kVariationLoops)
    for (const char* loop : row) sound().stop(loop);
  // One rhythm loop at a time: a loop started from the list or a pad goes too (its accent and effect
  // sounds are left alone). The players stay as they are, with their display and lamp.
  for (const Form& f : rhythmForms())
    if (f.type == FormType::Player)
      for (core::Instance* i : w.all(f.kind))
        if (auto* player = dynamic_cast<RhythmForm*>(i)) sound().stop(player->carSound);
  const char* loop = variationLoop(g().varvar, number());
  if (!loop) return;
  g().drv = 0;
  sound().setSampleRate(loop, 1.0);
  sound().play(loop, kLoopPriority, true, audio::GainGroup::Rhythm);
}

void VariationButton::onHeld(const core::PointerEvent&) {
  if (!activeForm()) return;
  for (int k = 1; k <= kButtons; ++k)
    for (core::Instance* i : world().all(formOf(k, true).kind)) {
      const bool held = i == this;
      i->setPicture(held ? kLitVariation : kDarkVariation);
      i->frame = held ? 2 : 0;
      i->frameSpeed = held ? 0.1 : 1;
    }
}

void VariationButton::onDraw(gfx::Canvas& canvas) {
  drawSelf(canvas);
  canvas.setFont("pad_font");
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Middle);
  canvas.setColour(activeForm() ? kNumberColour : kIdleNumberColour);
  canvas.setAlpha(alpha);
  canvas.text(x + 20, y + 22, std::to_string(number()));
  canvas.resetStyle();
}

void activateVariationButtons(core::World& world) {
  swapForms(world, true);
}

void idleVariationButtons(core::World& world) {
  swapForms(world, false);
}

void registerVariationButtons(core::KindRegistry& kinds) {
  int row = 0;
  for (const ButtonForm& f : kForms)
    kinds.add<VariationButton>(f.kind, row++).picture(f.active ? kDarkVariation : "varvar_bos").depth(kDepth);
}

}  // namespace velmo::rhythm::banks
