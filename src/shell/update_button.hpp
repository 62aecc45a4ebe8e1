#pragma once
// The keyboard screen's way to the update news: the button `powder`, its spinning badge
// `powder_logo` / `powder_logo2` and the shine `o_parlat_ikonu_o`, which stays until the news has been
// opened once (`bitti` in Settings10.ini).
//
// A press leaves through the closing fade: banner off, `bitti` saved, all sound stopped, the fade made
// at the button, and five frames later the news screen. A press during those five frames makes another
// fade and waits five frames again.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr const char* kUpdateButton = "powder";
inline constexpr const char* kUpdateScreen = "yeni_guncel_odasi";
inline constexpr const char* kUpdateOpenedFile = "Settings10.ini";

class UpdateButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
  void onTimer(int) override;
};

// One object in two kinds: turning for 50 frames, then resting at the angle reached for 300.
class UpdateBadge : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override;
};

class UpdateShine : public app::Object {
 public:
  void onCreate() override { frameSpeed = 0.2; }
  void onStep() override;
};

void registerUpdateButton(core::KindRegistry& kinds);

}  // namespace velmo::shell
