#pragma once
// What the favourite pads leave on themselves: the flash of a press or an intro timer, a burst in one
// of four colours that fades in 20 frames and is gone at 100; the blue marker on the pad that last
// started a rhythm and the pink one on the pad that last chose a voice. A marker removes every marker of
// its colour in a frame its flag (`dpadsil_mavi`, `dpadsil_pembe`) is 1, which its creation clears; the
// rhythm stop block removes the blue one and freezes the pink one.

#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

inline constexpr const char* kPadFlash = "o_dpad_efekt";
inline constexpr const char* kBlueMarker = "o_dpad_efekt2";
inline constexpr const char* kPinkMarker = "o_dpad_efekt_pembe";

class PadFlash : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class PadMarker : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  double& flag() const;
};

// Every marker of `kind` gone, and one at (x, y).
void moveMarker(core::World& world, std::string_view kind, double x, double y);

void registerPadMarks(core::KindRegistry& kinds);

}  // namespace velmo::favourites
