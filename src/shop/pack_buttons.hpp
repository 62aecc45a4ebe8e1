#pragma once
// The buy buttons of the rhythm packs, `o_ritim_kare_satinal_N`, and their owned states,
// `o_ritim_kare_satinal_N_alindi`: one family, so a button turns into its owned state in place and the
// owned state goes on with the pop-in where the button left it (the delay still running, or the growth
// half done). A button turns in its first frame when the pack is already owned, and on a tap that buys
// it: 100 points, only while the pack is not owned, so a second finger or a second tap pays nothing.
// Every owned state shows its picture once grown; those of packs 1 and 12 also say it was bought.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/pack_pop_in.hpp"
#include "shop/pack_table.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

class PackButton : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  bool owned() const { return row() >= kPackCount; }
  int number() const { return row() % kPackCount + 1; }

 protected:
  void onTap() override;

 private:
  void becomeOwned();
  PopIn pop_;
};

void registerPackButtons(core::KindRegistry& kinds);

}  // namespace velmo::shop
