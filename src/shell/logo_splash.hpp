#pragma once
// The three logo splashes that lead to the keyboard screen; each works alone.
//
// 1. `o_velmo_logo_renkler` grows from nothing (0.05 a frame, held at 1), makes `o_velmo_logo` on
//    itself at frame 20 and fades from frame 30. `o_velmo_logo` unfolds its height, fades from its
//    frame 120 and opens the keyboard at its frame 220; a release anywhere opens it at once and silences
//    the maker's jingle and the cymbals. 240 frames in all, and a release in the first 20 does nothing.
// 2. `o_velmo_logo_2` starts at 0.6 with the jingle, grows 0.001 a frame, fades from frame 80 and opens
//    the keyboard at frame 180 or at any release (the jingle plays on).
// 3. `oa11` starts at 0.6 with the jingle and grows 0.02 a frame (held at 1); a release while it lives
//    opens the keyboard. At frame 20 it leaves `oa22` in its place, 100 nearer the front, which brightens
//    0.03 a frame (unbounded, so it stays opaque long after) until its frame 80, then fades 0.05 a frame,
//    grows 0.001 a frame, ignores touches and opens the keyboard at its frame 150: 170 frames in all.
// Each logo reads the saved nickname id into `isim` when it is made. The logos made by another one's
// timer take their first step in the frame after: their frames count from their creation.

#include <cstdint>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class ColouredLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  bool fading_ = false;
};

class UnfoldingLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onReleaseAnywhere(const core::PointerEvent&) override;

 private:
  bool fading_ = false;
  std::int64_t born_ = 0;
};

class GrowingLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onReleaseAnywhere(const core::PointerEvent&) override;

 private:
  bool fading_ = false;
};

class FirstStageLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onReleaseAnywhere(const core::PointerEvent&) override;
};

class SecondStageLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  bool fading_ = false;
  std::int64_t born_ = 0;
};

void registerLogoSplashes(core::KindRegistry& kinds);

}  // namespace velmo::shell
