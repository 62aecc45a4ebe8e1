#pragma once
// Black-key mode. One flag, `siyahlar`, carries it from screen to screen, and one object,
// `o_ses_ayarlama`, turns it into the presence of the black-key player when a keyboard screen starts.
// The mode button of each keyboard screen (`siyah_tus_kapali` on `room261`, `siyah_tus_acik` on
// `room261_siyah`) writes the flag at its creation and leads to the chooser `bemol_diyez_ac_kapa`, whose
// two buttons lead to one keyboard screen or the other. So the mode button must be created before
// `o_ses_ayarlama` on the same screen.

#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

inline constexpr std::string_view kChooserScreen = "bemol_diyez_ac_kapa";
inline constexpr std::string_view kBlackKeyScreen = "room261_siyah";

// `siyah_tus_acik` / `siyah_tus_kapali`: sets the flag when created; shows its language's picture; a
// press stops every sound (notes, hits and a running rhythm alike) and opens the chooser.
class ModeButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

// `bemol_ac` / `bemol_kapa`: a press goes to its keyboard screen.
class ChooserButton : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override;
};

// `o_ses_ayarlama`: with the flag at 1 it creates the black-key player at its own place; at 0 it
// destroys every one; any other value leaves things as they are.
class PlayerSwitch : public app::Object {
 public:
  void onCreate() override;
};

// The mode's kinds and the black-key player.
void registerBlackKeyKinds(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
