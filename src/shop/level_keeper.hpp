#pragma once
// The keyboard screen's level keeper `level_sistemi`. At creation it reads the player level and the
// visit counter and loads the points file; 20 frames later it counts one visit (every fifth raises
// the level by one and pays 50 points) and writes the level, the counter and the balance. Every frame
// it holds the level within 0..99 and the balance within 0..9999. It draws both on a plate of
// its own, each after a word that says what it is, and only while the title badge is active: a panel
// that freezes the badge hides them too.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shop {

class LevelKeeper : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 private:
  gfx::PictureId plate_ = gfx::kNoPicture;
};

void registerLevelKeeper(core::KindRegistry& kinds);

}  // namespace velmo::shop
