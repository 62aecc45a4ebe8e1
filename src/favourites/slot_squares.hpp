#pragma once
// `o_kare_1` .. `o_kare_9`: the slot squares of assignment mode, square k for slot k, and the flash
// `o_favori_kare_secili` a press lays over its square. A square shows its slot's class, code and number;
// a press stores the favourite id of the entry released last into its slot, if that entry stands in the
// open list, and writes the slot's key either way. 15 frames after the press the mode ends for all nine:
// the close button is back, with the done mark blinking on it once the key was saved (a store the file
// did not take leaves the slot as it was and shows no done mark). Square 1's creation reloads all nine slots,
// each other square its own.

#include <string>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

std::string squareKind(int k);
double squareX(int k);

class SlotSquare : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent& e) override;
  void onTimer(int index) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  int number() const { return row() + 1; }

 private:
  bool grown_ = false;
  bool saved_ = false;
};

class SquareFlash : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerSlotSquares(core::KindRegistry& kinds);

}  // namespace velmo::favourites
