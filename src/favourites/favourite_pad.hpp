#pragma once
// `dpad1` .. `dpad9`: the favourite pads of the keyboard screens, one kind per row of one table. Pad k
// replays the favourite id of slot k: a rhythm restarts by the start protocol 1000 px below the pad, a
// voice becomes the keyboard's voice with its picture on the voice display, a kit hit sounds once.
//
// At the screen's start the pads flash in a cascade, twice each, 4 frames from pad to pad; with the
// second flash a pad turns its labels on and from then shows the picture of its slot's class and the
// slot's code. A press flashes the pad and starts its tap sound; on a pad showing its pink or the blue
// picture the tap sound is cut at once and that colour's marker moves onto the pad. Pad 1 loads all nine
// slots when it is made.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

struct PadRow {
  const char* kind;
  int slot;                     // 1 .. 9
  int firstFlash, secondFlash;  // frames after creation
  const char* pinkPicture;
  const char* tapSound;
};

class FavouritePad : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onPress(const core::PointerEvent& e) override;
  void onDrawOverlay(gfx::Canvas& canvas) override;

  const PadRow& pad() const;
  bool labelsOn() const { return yazilari_ac == 1; }

 private:
  double slotValue() const;
  void runAction(double value);
  double yazilari_ac = 0;
};

inline constexpr const char* kRestingPadPicture = "d_pad_tus";
inline constexpr const char* kRhythmPadPicture = "mavi_ritim";
inline constexpr const char* kKitHitPadPicture = "sari_drum";

void registerFavouritePads(core::KindRegistry& kinds);

}  // namespace velmo::favourites
