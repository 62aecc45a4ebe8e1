#pragma once
// The title unlocker `kilit_ac`: at creation it loads the twelve achievement values from their files
// and shows the title button of every rule that holds; 5 frames later it applies the eleven song and
// score rules again with the same values (the rank rules only at creation, so it must stand after the
// title buttons on its screen).

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class TitleUnlocker : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;

 private:
  void apply(int rules);
};

void registerTitleUnlocker(core::KindRegistry& kinds);

}  // namespace velmo::shell
