#pragma once
// The squares of the rhythm pack shop, `o_ritim_kare_1` .. `o_ritim_kare_20`: each pops in after its
// delay, shows its code and name after its label delay, and a tap selects it and plays its pack's
// recording once from the start, with every other sound stopped and every other square back to normal.
// A square makes its buy button 43 px below itself as it is created.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "shop/pack_pop_in.hpp"
#include "shop/pack_table.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

class PackSquare : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  // What a tap does; the Grani opener does the same to square 2.
  void select();
  bool selected() const;

 protected:
  void onTap() override { select(); }

 private:
  const PackRow& pack() const { return packRow(row() + 1); }
  PopIn pop_;
  bool labelShown_ = false;
};

void registerPackSquares(core::KindRegistry& kinds);

}  // namespace velmo::shop
