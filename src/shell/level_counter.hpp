#pragma once
// The name screens' level counter `level_sistemi_isimlik`. At creation it reads the player level and the
// visit counter; every frame it holds the level within 0..99 (a level that is no number reads 0) and
// shows the level title buttons earned (15, 20, 50, 98); 20 frames after creation it counts one visit,
// every fifth raising the level by one, never past 99 (no points here), and writes both files. Every
// start of a name screen, restarts too, is a visit.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class NameScreenLevels : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

void registerNameScreenLevels(core::KindRegistry& kinds);

}  // namespace velmo::shell
