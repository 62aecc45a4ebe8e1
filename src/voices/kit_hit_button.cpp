/*
 * Builds one tile per kit-table row. Registration hands out consecutive indexes in table order,
 * and entry() uses row() to fetch the same row back, so the callbacks share one class and keep no
 * copy of the data. The overlay checks the row's favourite id against the slots on every draw.
 */
#include "voices/kit_hit_button.hpp"

#include <string>

#include "app/panel_depths.hpp"
#include "platform/audio/sound.hpp"
#include "voices/list_entry.hpp"
#include "voices/list_helpers.hpp"
#include "voices/list_plates.hpp"
#include "voices/selection_frame.hpp"
#include "voices/voice_table.hpp"

namespace velmo::voices {
namespace {

constexpr PopIn kWidensIn{PopIn::Grows::Width, 0.1, 1};

}  // namespace

void KitHitButton::onCreate() {
  if (entry().growsIn) {
    xscale = 0;
    // Width-only growth does not step yscale, so it has to start at full height.
    yscale = 1;
  } else {
    // Makes popInStep return at once and leave the scale alone.
    grown_ = true;
  }
}

void KitHitButton::onStep() {
  popInStep(*this, kWidensIn, grown_);
}

void KitHitButton::onRelease(const core::PointerEvent&) {
  frameSelectedEntry(world(), x, y);
  world().sound().play(entry().sound, kKitHitPriority, false, audio::GainGroup::Notes);
  offerAddToFavourites(world(), g());
  g().ritimsayi = favouriteIdOf(entry().number);
}

void KitHitButton::onDrawOverlay(gfx::Canvas& canvas) {
  const KitRow& row = entry();
  drawEntryLabels(canvas, x, y, row.title, row.style, numberText(row.number));
  drawFavouriteStar(canvas, world(), g(), x, y, favouriteIdOf(row.number));
}

const KitRow& KitHitButton::entry() const {
  return kitTable()[static_cast<std::size_t>(row())];
}

void registerKitHitButtons(core::KindRegistry& kinds) {
  int index = 0;
  for (const KitRow& row : kitTable()) {
    // The first row holds number 51, so index 0 gets the kind and picture b_ses_51.
    std::string kind = "b_ses_" + std::to_string(row.number);
    kinds.add<KitHitButton>(kind, index++).picture(kind).depth(app::kListFrontDepth);
  }
}

}  // namespace velmo::voices
