/*
 * Runs one tile class for the whole catalogue: registration gives each kind a row index, and
 * entry() turns it back into the catalogue row that the other methods read. Steps widen the tile,
 * and a release passes the touch and group test, then the pack test, before it starts the player.
 * Group and pack state are read from the shared globals at each use rather than copied into the
 * tile.
 */
#include "rhythm/list/rhythm_entry.hpp"

#include <cstdio>
#include <string>

#include "app/favourite_slots.hpp"
#include "app/panel_depths.hpp"
#include "app/rhythm_packs.hpp"
#include "rhythm/list/ad_groups.hpp"
#include "rhythm/players/start_protocol.hpp"

namespace velmo::rhythm::list {
namespace {

// The tile's colour follows the rhythm bank the entry's player belongs to.
std::string tilePicture(const RhythmRow& row) {
  if (row.pack != 0) return kChordClosed;
  // Ten entries to a bank up to 70, so 37 gives 36 / 10 + 1 = 4; then 71 to 78 give 8, and 79 and
  // 80 give 9.
  int bank = row.number <= 70 ? (row.number - 1) / 10 + 1 : (row.number <= 78 ? 8 : 9);
  return "b_ritim_kutu_" + std::to_string(bank);
}

}  // namespace

void RhythmEntry::onCreate() {
  const RhythmRow& row = entry();
  if (row.popIn > 0) {
    xscale = 0;
    yscale = 1;
  } else {
    grown_ = true;
  }
  if (row.number == 1) {
    // Every opening starts outside assignment mode, with the slots as saved.
    g().sabitle = 0;
    app::loadFavouriteSlots(context(), services().settings);
  }
}

void RhythmEntry::onStep() {
  const RhythmRow& row = entry();
  if (!grown_) {
    xscale += row.popIn;
    if (xscale > 1) grown_ = true;
    if (grown_) xscale = yscale = 1;
  }
  // Tested at every step, so a pack gained while the list is open changes the tile at the next
  // one.
  if (row.pack != 0 && packOwned()) setPicture(kChordOwned);
}

void RhythmEntry::onPress(const core::PointerEvent& e) {
  // Entries stand before any prompt, so they hear a press before the prompt it may unlock.
  lockedTouches_.press(e.pointer, groupUnlocked());
}

void RhythmEntry::onReleaseAnywhere(const core::PointerEvent& e) {
  lockedTouches_.over(e.pointer);
}

void RhythmEntry::onRelease(const core::PointerEvent& e) {
  // The call to release() stands first so that it runs at every release, even while the group is
  // locked.
  if (lockedTouches_.release(e.pointer) || !groupUnlocked()) return;
  const RhythmRow& row = entry();
  // Returns before the player starts, so the rhythm already playing goes on.
  if (row.pack != 0 && !packOwned()) {
    setPicture(kChordPadlock);
    setTimer(0, kPadlockFrames);
    return;
  }
  core::World& w = world();
  w.destroyAll(kSelectionFrame);
  w.create(kSelectionFrame, x, y);
  startRhythm(w, row.player, x, y);
  if (g().sabitle == 0) {
    w.destroyAll(kAddToFavourites);
    if (w.kinds().find(kAddToFavourites) != core::kNoKind)
      w.create(kAddToFavourites, kAddToFavouritesX, kAddToFavouritesY);
  }
  g().ritimsayi = favouriteIdOf(row.number);
}

void RhythmEntry::onTimer(int index) {
  // Ownership is tested again because it may have changed during the padlock frames.
  if (index == 0 && entry().pack != 0 && !packOwned()) setPicture(kChordClosed);
}

void RhythmEntry::onDrawOverlay(gfx::Canvas& canvas) {
  if (!groupUnlocked()) return;
  const RhythmRow& row = entry();
  canvas.setColour(gfx::kWhite);
  canvas.setAlign(gfx::HAlign::Left, gfx::VAlign::Top);
  canvas.setFont("kalin_font");
  canvas.text(x + 9, y - 10, row.title);
  canvas.setFont("enince_font");
  canvas.text(x + 9, y + 8, row.style);
  char tag[8];
  std::snprintf(tag, sizeof tag, "NO:%02d", row.number);
  canvas.text(x + 85, y - 25, tag);
  // One star per slot that holds the id, all at the same spot.
  int id = favouriteIdOf(row.number);
  for (double app::Globals::*slot : app::kFavouriteSlots)
    if (g().*slot == id) canvas.sprite(world().pictures().find(kFavouriteStar), 0, x + 105, y + 5);
}

const RhythmRow& RhythmEntry::entry() const {
  return rhythmCatalogue()[static_cast<std::size_t>(row())];
}

bool RhythmEntry::groupUnlocked() const {
  return rhythmGroupUnlocked(g(), entry().group);
}

bool RhythmEntry::packOwned() const {
  return app::packOwned(g(), entry().pack);
}

void registerRhythmEntries(core::KindRegistry& kinds) {
  // Must count from 0 in catalogue order, since entry() uses it as the subscript.
  int index = 0;
  for (const RhythmRow& row : rhythmCatalogue())
    kinds.add<RhythmEntry>("b_ritim_" + std::to_string(row.number), index++)
        .picture(tilePicture(row))
        .depth(app::kListFrontDepth);
}

}  // namespace velmo::rhythm::list
