#pragma once
// The choose-a-name hint `o_isim_yok`: "choose a name" in the current language over the preview, until
// the first title press tells it to fade (0.05 a frame, so gone 20 frames later, for good).

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class NameHint : public app::Object {
 public:
  void onStep() override;
  void fade() { silik_ = 1; }
  double silik() const { return silik_; }

 private:
  double silik_ = 0;
};

// Tells the screen's hint to fade, if it has one.
void fadeHint(core::World& world);

void registerNameHint(core::KindRegistry& kinds);

}  // namespace velmo::shell
