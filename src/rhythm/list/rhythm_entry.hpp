#pragma once
// `b_ritim_1` .. `b_ritim_98`: one entry of the rhythm list per catalogue row. A release frames the
// entry, starts its rhythm the way the list and the pads do (every instance of the player gone, all sound
// stopped, a fresh player 1000 px below the entry), offers it as a favourite outside assignment mode
// and leaves its favourite id for the slot squares. Its face: two lines, "NO:%02d" and a star per
// favourite slot that holds its id.
//
// Locks: an entry of a locked ad group draws no labels and ignores releases; it tests the flag at every
// draw and release, so an unlock brings it to life at once. A touch that went down while the group was
// locked (the press that unlocks it through the prompt over it) starts nothing when it comes up. A chord
// rhythm whose pack is not owned still shows its labels; a release shows the padlock for 50 frames.

#include "app/context.hpp"
#include "app/unlock_groups.hpp"
#include "platform/core/kind.hpp"
#include "rhythm/list/catalogue.hpp"

namespace velmo::rhythm::list {

inline constexpr const char* kSelectionFrame = "b_ses_secildi";
inline constexpr const char* kAddToFavourites = "o_favor";
inline constexpr double kAddToFavouritesX = 635, kAddToFavouritesY = 16;
inline constexpr const char* kFavouriteStar = "favori_icon";
inline constexpr const char* kChordOwned = "b_arka_kutu_sari";
inline constexpr const char* kChordClosed = "b_arka_kutu_sari_kapali";
inline constexpr const char* kChordPadlock = "b_arka_kutu_sari_kapali_kilit";
inline constexpr int kPadlockFrames = 50;

class RhythmEntry : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent& e) override;
  void onRelease(const core::PointerEvent& e) override;
  void onReleaseAnywhere(const core::PointerEvent& e) override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  const RhythmRow& entry() const;

 private:
  bool groupUnlocked() const;
  bool packOwned() const;
  bool grown_ = false;
  app::LockedTouches lockedTouches_;
};

// The entry's tile picture by bank, the chord rhythms' closed plate as they are made.
void registerRhythmEntries(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::list
