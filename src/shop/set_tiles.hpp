#pragma once
// The three rhythm sets of the for-you strip, each a base, a front that sells and one or two badges:
// Arabesk (six packs, 400 points), Oyun havasi and Halaylar (four packs, 300 points each). A tap on a
// front while its set is not bought and the balance reaches the price buys the set once: the set's flag
// and every pack of it, owned or not, in one write of the points file. A bought front shows its owned
// mark at full size from its first frame. The animation trigger restarts the badges.

#include <span>
#include <string_view>

#include "app/context.hpp"
#include "app/points.hpp"
#include "platform/core/kind.hpp"
#include "shop/pack_pop_in.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

struct RhythmSet {
  std::string_view name;
  app::PointsValue bought;
  double price;
  // What the purchase writes, in this order: the set's flag, the balance, the packs' flags.
  std::span<const app::PointsValue> writes;
};
std::span<const RhythmSet> rhythmSets();

class SetPiece : public StripButton {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  void restart() { pop_.restart(*this); }

 protected:
  void onTap() override;

 private:
  PopIn pop_;
};

// What the animation trigger does on meeting a set base, in its state A or B: restarts the badges
// the base stands for and returns true, or returns false when the base is not one of that state.
bool restartSetBadges(core::World& world, const core::Instance& base, bool stateA);

void registerSetTiles(core::KindRegistry& kinds);

}  // namespace velmo::shop
