#pragma once
// The theme panel's tiles and what stands on them:
//   o_tema_1 .. o_tema_13          a tile per theme (no 6), its title and tagline; a free tile selects
//                                  its theme, a paid one makes its buy and preview buttons
//   o_tema_N_satinal               buy button of paid theme N: 100 points, once
//   o_tema_N_satin_alindi          its owned state, which the buy button turns into in place; selects
//   o_tema_secildi_yazi / _flash   the selection label (at most one) and the flash of a selection
// Every action is a tap (the grid is dragged sideways); the tap that buys does not select.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/appear.hpp"
#include "shop/popping_button.hpp"
#include "shop/theme_table.hpp"

namespace velmo::shop {

// Sets `renk`, saves it and moves the one selection label and a new flash to the given places.
class ThemeSelector : public StripButton {
 protected:
  void select(double renk, double labelX, double labelY, double flashX, double flashY);
  Appear pop_;
};

class ThemeTile : public ThemeSelector {
 public:
  void onCreate() override;
  void onStep() override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 protected:
  void onTap() override;

 private:
  const ThemeRow& theme() const;
  int age_ = 0;
};

// One family for the buy button and the owned state, so that the one turns into the other in place
// with its pop-in going on.
class PaidThemeButton : public ThemeSelector {
 public:
  void onCreate() override;
  void onStep() override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

 protected:
  void onTap() override;

 private:
  const ThemeRow& theme() const;
  bool owned() const;
  void becomeOwned();
};

class SelectionFlash : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;

 private:
  int fadeSteps_ = 0;
};

class SelectionLabel : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  Appear pop_{13, 0.2};
};

void registerThemeTiles(core::KindRegistry& kinds);

}  // namespace velmo::shop
