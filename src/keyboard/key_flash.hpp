#pragma once
// The key flashes: short-lived highlights that a layout makes on a pressed key.
// `o_le_kara` (white keys) stays until the pointer leaves its area. `o_le_siyah` (black keys) holds full
// alpha until the first frame in which no key code at all is held, then fades by 0.1 a frame, whatever
// is pressed meanwhile, and goes 100 frames after that frame. A new black flash replaces an unfaded one
// on the same key, which looks the same, so a key struck again while another is held adds none.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

class WhiteKeyFlash : public app::Object {
 public:
  void onCreate() override;
  void onLeave() override { destroy(); }
};

class BlackKeyFlash : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  bool fading() const { return yokim_ != 0; }

 private:
  double yokim_ = 0;  // the fade flag: 1 once the fade has begun
};

void registerFlashes(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
