#pragma once
// The ad-lock covers and the ad-unlock prompts of the eleven unlock groups.
//
// A cover lies over a locked group's entries; it widens in, and its release replaces its group's prompt
// by a new one at the cover. The prompt widens in too and shows its picture by language. Its press,
// online: a loaded rewarded video is shown and the group is unlocked at once (flag 1, its file 1), else
// a load is asked for and the not-ready message shows; then, when the group is unlocked, every cover and
// prompt of the group go, and its entries come alive on their next frame. Offline: the message that an
// internet connection is needed, nothing else. A shown video keeps the unlock even when the file cannot
// be written; that is said on standard error, and the next opening of the list writes it again.

#include "app/context.hpp"
#include "app/unlock_groups.hpp"
#include "platform/core/kind.hpp"

namespace velmo::voices {

class AdLockCover : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;

 private:
  const app::UnlockGroup& group() const;
  bool grown_ = false;
};

class AdUnlockPrompt : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;

 private:
  const app::UnlockGroup& group() const;
  bool grown_ = false;
};

// Registers the prompts of all eleven groups and the covers of the voice browser's four (the rhythm
// list brings its own covers, of the same behaviour: `registerAdLockCover`).
void registerAdUnlock(core::KindRegistry& kinds);
void registerAdLockCover(core::KindRegistry& kinds, const app::UnlockGroup& group);

}  // namespace velmo::voices
