#pragma once
// Decorations of the keyboard screen that follow the colour theme `renk` every frame.
//   o_cam_parlaklik      the glass shine: theme picture, then slides by the device's tilt; while it
//                        overlaps a tilt stopper `tilt_drudurucu` it rests on the 16 px grid
//   o_camlar             the glass overlay
//   o_lamba              the lamp, lit in the yellow theme only
//   object30             a knob tinted by the theme that turns 5 degrees clockwise a frame while held
//   o_arkaplan_yazilar   the backgrounds caption: by language, black in theme 10, opacity held at 1

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class GlassShine : public app::Object {
 public:
  void onStep() override;
  void onCollision(core::Instance& stopper) override;
};

class GlassOverlay : public app::Object {
 public:
  void onStep() override;
};

class ThemeLamp : public app::Object {
 public:
  void onStep() override;
};

class ThemeKnob : public app::Object {
 public:
  void onStep() override;
  void onHeld(const core::PointerEvent&) override { angle -= 5; }
};

class BackgroundsCaption : public app::Object {
 public:
  void onStep() override;
};

void registerThemeDecorations(core::KindRegistry& kinds);

}  // namespace velmo::shell
