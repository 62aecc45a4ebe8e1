#include "shell/theme_decorations.hpp"

#include <cmath>

#include "app/language.hpp"
#include "platform/services/device.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {

// The tilt reading acts as a speed: a steady tilt keeps the shine sliding.
constexpr double kTiltSpeed = 600;
constexpr double kGrid = 16;
constexpr double kDecorationDepth = 5;  // over the backgrounds, behind the keyboard

double snap(double v) {
  return std::round(v / kGrid) * kGrid;
}

}  // namespace

void GlassShine::onStep() {
  auto look = themeLook(g().renk);
  if (look && look->shine) setPicture(look->shine);
  if (services().tilt) x -= kTiltSpeed * services().tilt->tiltY();
}

void GlassShine::onCollision(core::Instance&) {
  x = snap(x);
  y = snap(y);
}

void GlassOverlay::onStep() {
  auto look = themeLook(g().renk);
  if (look && look->glass) setPicture(look->glass);
}

void ThemeLamp::onStep() {
  setPicture(lampPicture(g().renk));
}

void ThemeKnob::onStep() {
  blend = knobTint(g().renk);
}

void BackgroundsCaption::onStep() {
  setPicture(app::byLanguage(g().dil, "arkplanlar_tr", "arkplanlar_eng", "arkplanlar_AR"));
  blend = captionTint(g().renk);
  // The caption belongs to the swatch tray: it closes with the tray, whichever button closed it.
  alpha = world().first("o_geriy") ? 1 : 0;
}

void registerThemeDecorations(core::KindRegistry& kinds) {
  // The glass pictures laid out are blank: the bought themes keep them blank until a swatch theme
  // with glass has been chosen.
  kinds.add<GlassShine>("o_cam_parlaklik")
      .picture(kBlankPicture)
      .depth(kDecorationDepth)
      .collidesWith("tilt_drudurucu");
  kinds.add<GlassOverlay>("o_camlar").picture(kBlankPicture).depth(kDecorationDepth + 1);
  kinds.add<ThemeLamp>("o_lamba").picture(kBlankPicture).depth(kDecorationDepth);
  kinds.add<ThemeKnob>("object30").picture("tema_dugmesi").depth(-10);
  kinds.add<BackgroundsCaption>("o_arkaplan_yazilar").picture("arkplanlar_tr").depth(-10);
  kinds.add<app::Object>("tilt_drudurucu").picture("tilt_durdurucu").visible(false);
}

}  // namespace velmo::shell
