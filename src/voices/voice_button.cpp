/*
 * Binds one button kind to each row of the voice table: registration hands out the row index, and
 * `entry()` turns it back into the data for growing, drawing and selecting. A press only records
 * whether its touch began on a locked group; the matching release consults that record before it
 * changes the voice.
 */
#include "voices/voice_button.hpp"

#include <string>

#include "app/favourite_slots.hpp"
#include "app/panel_depths.hpp"
#include "app/unlock_groups.hpp"
#include "voices/list_entry.hpp"
#include "voices/list_helpers.hpp"
#include "voices/list_plates.hpp"
#include "voices/selection_frame.hpp"
#include "voices/voice_display.hpp"

namespace velmo::voices {
namespace {

constexpr PopIn kWidensIn{PopIn::Grows::Width, 0.1, 1};

}  // namespace

void VoiceButton::onCreate() {
  // Entries 1 to 36 start at width 0 and full height, so they widen in step by step; 37 to 50
  // count as grown at once.
  if (entry().number <= kLastGrowingVoice) {
    xscale = 0;
    yscale = 1;
  } else {
    grown_ = true;
  }
  if (entry().number == 1) {
    // Every opening starts outside assignment mode, with the stars of the slots as saved.
    g().sabitle = 0;
    app::loadFavouriteSlots(context(), services().settings);
  }
}

void VoiceButton::onStep() {
  popInStep(*this, kWidensIn, grown_);
}

void VoiceButton::onPress(const core::PointerEvent& e) {
  // Entries stand before any prompt, so they hear a press before the prompt it may unlock.
  lockedTouches_.press(e.pointer, unlocked());
}

void VoiceButton::onReleaseAnywhere(const core::PointerEvent& e) {
  lockedTouches_.over(e.pointer);
}

void VoiceButton::onRelease(const core::PointerEvent& e) {
  // The touch record comes first in the test, so it hears the release even while the group is
  // locked.
  if (lockedTouches_.release(e.pointer) || !unlocked()) return;
  const VoiceRow& row = entry();
  // The voice comes from the row, the favourite id from the list number: entry 3 writes 42 to
  // `nota` and 80 + 3 = 83 to `ritimsayi`.
  g().nota = row.voice;
  frameSelectedEntry(world(), x, y);
  for (core::Instance* display : world().all(kVoiceDisplay)) display->setPicture(row.picture);
  offerAddToFavourites(world(), g());
  g().ritimsayi = favouriteIdOf(row.number);
}

void VoiceButton::onDrawOverlay(gfx::Canvas& canvas) {
  if (!unlocked()) return;
  const VoiceRow& row = entry();
  drawEntryLabels(canvas, x, y, row.title, row.style, numberText(row.number));
  drawFavouriteStar(canvas, world(), g(), x, y, favouriteIdOf(row.number));
}

const VoiceRow& VoiceButton::entry() const {
  return voiceTable()[static_cast<std::size_t>(row())];
}

bool VoiceButton::unlocked() const {
  return app::groupUnlocked(g(), entry().group);
}

void registerVoiceButtons(core::KindRegistry& kinds) {
  // The index must count in table order, because `entry()` uses it as a position: `b_ses_1` gets
  // 0.
  int index = 0;
  for (const VoiceRow& row : voiceTable()) {
    std::string kind = "b_ses_" + std::to_string(row.number);
    kinds.add<VoiceButton>(kind, index++).picture(kind).depth(app::kListFrontDepth);
  }
}

}  // namespace velmo::voices
