/*
 * Runs the nine squares of assignment mode. Each square reads its slot afresh for picture and
 * text, so a stored value shows without further calls. A press stores at once and arms a timer,
 * and the timer of the pressed square then closes the mode for all.
 */
#include "favourites/slot_squares.hpp"

#include "app/favourite_slots.hpp"
#include "app/panel_depths.hpp"
#include "favourites/add_button.hpp"
#include "favourites/assignment_names.hpp"
#include "favourites/favourite_ids.hpp"

namespace velmo::favourites {
namespace {

constexpr double kGrowStep = 0.1;
constexpr double kAnimation = 0.1;
constexpr int kModeEndsAfter = 15;
constexpr double kFadeStep = 0.05;
constexpr double kSquareFlashDepth = -1111115999;
constexpr double kCodeRise = 10, kNumberDrop = 7;
constexpr int kWhite = 16777215;

constexpr const char* kEmptySquare = "kare_sayi_arka";
constexpr const char* kRhythmSquare = "kare_sayi_arka_acik";
constexpr const char* kVoiceSquare = "kare_sayi_arka_acik_pembe";
constexpr const char* kKitHitSquare = "kare_sayi_arka_acik_sari";
constexpr const char* kSlotChosen[] = {"n_sec_ing", "n_sec_ing_in", "n_sec_ing_ar"};

}  // namespace

std::string squareKind(int k) {
  return "o_kare_" + std::to_string(k);
}

double squareX(int k) {
  return kFirstSquareX + kSquareStep * (k - 1);
}

void SlotSquare::onCreate() {
  frameSpeed = kAnimation;
  if (number() == 1)
    app::loadFavouriteSlots(context(), services().settings);
  else
    app::loadFavouriteSlot(context(), services().settings, number());
  xscale = 0;
  yscale = 1;
}

void SlotSquare::onStep() {
  if (!grown_) {
    xscale += kGrowStep;
    // The test is strict, so xscale overshoots 1 and is set back to exactly 1 in the same step.
    if (xscale > 1) {
      xscale = yscale = 1;
      grown_ = true;
    }
  }
  if (const char* p =
          classPictureOf(app::favouriteSlot(g(), number()), {kRhythmSquare, kVoiceSquare, kKitHitSquare}))
    setPicture(p);
}

void SlotSquare::onPress(const core::PointerEvent&) {
  core::World& w = world();
  // Stays until onStep finds a class picture; a slot still at 0 has none and keeps this one.
  setPicture(kRhythmSquare);
  w.create(kSquareFlash, x, y);
  for (core::Instance* add : w.all(kAddButton)) pictureByLanguage(*add, g().dil, kSlotChosen);
  setTimer(0, kModeEndsAfter);
  // Only an id whose entry stands in the open list: the slots never take an id no list offers.
  const double id = g().ritimsayi;
  const std::string entry = entryKindOf(id);
  // With no matching entry the slot's present value is written back: an id of 0 gives an empty
  // entry name, and exists() is not asked.
  const double value = !entry.empty() && w.exists(entry) ? id : app::favouriteSlot(g(), number());
  // Kept for onTimer, which decides on the done mark 15 frames later.
  saved_ = app::storeFavouriteSlot(context(), settings(), number(), value);
}

void SlotSquare::onTimer(int index) {
  if (index != 0) return;
  core::World& w = world();
  // Activated before the lookup, whose position places the done mark; kCloseX and kCloseY serve
  // when there is no close button.
  w.activateAll(kListCloseButton);
  const core::Instance* close = w.first(kListCloseButton);
  if (saved_) w.create(kDoneMark, close ? close->x : kCloseX, close ? close->y : kCloseY);
  destroySquares(w);
  w.destroyAll(kAddButton);
  g().sabitle = 0;
  w.destroyAll(kCancelButton);
}

void SlotSquare::onDrawOverlay(gfx::Canvas& canvas) {
  const double value = app::favouriteSlot(g(), number());
  canvas.setColour(kWhite);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setFont("kalin_font");
  // An empty slot shows its own number, since its code is an empty text. A value without a code
  // draws neither.
  if (value == 0)
    canvas.text(x, y - kCodeRise, std::to_string(number()));
  else if (const char* code = padCodeOf(value))
    canvas.text(x, y - kCodeRise, code);
  canvas.setFont("enince_font");
  if (const std::string label = numberLabelOf(value); !label.empty()) canvas.text(x, y + kNumberDrop, label);
}

void SquareFlash::onCreate() {
  alpha = 1;
}

void SquareFlash::onStep() {
  alpha -= kFadeStep;
  if (alpha < 0) {
    alpha = 0;
    // Clears every square flash, also a newer one that is still fading.
    world().destroyAll(kSquareFlash);
  }
}

void registerSlotSquares(core::KindRegistry& kinds) {
  // Row k - 1 makes number() return k.
  for (int k = 1; k <= kSquareCount; ++k)
    kinds.add<SlotSquare>(squareKind(k), k - 1).picture(kEmptySquare).depth(app::kSlotSquareDepth);
  kinds.add<SquareFlash>(kSquareFlash).picture("favori_kare_secili").depth(kSquareFlashDepth);
}

}  // namespace velmo::favourites
