#pragma once
// The keyboard screen's background and what keeps it on the colour theme.
//   arkaplans      the background: its creation brings the saved theme (`Settings.ini`) back into `renk`
//   renkler_ayar   every frame gives every background the picture of the theme in memory
//   o_arkaplan1    the second background, the control band, at depth 2 over the first

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class ThemeBackground : public app::Object {
 public:
  void onCreate() override;
};

class ThemeSetter : public app::Object {
 public:
  void onStep() override;
};

class SecondBackground : public app::Object {
 public:
  void onCreate() override { depth = 2; }
};

void registerThemeBackgrounds(core::KindRegistry& kinds);

}  // namespace velmo::shell
