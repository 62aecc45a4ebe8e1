#pragma once
// The note names over the keys: the overlay `o_notal` fades in over the first 40 frames of its screen,
// whatever the switch does, and the switch `o_c_off` / `o_c_on` shows or hides it. The switch's form
// is its only state; turning it runs no creation step, and nothing is saved.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

inline constexpr const char* kNoteNames = "o_notal";
inline constexpr const char* kNamesHiddenSwitch = "o_c_off";
inline constexpr const char* kNamesShownSwitch = "o_c_on";

class NoteNameOverlay : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

class NoteNameSwitch : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override;

 private:
  bool shown() const { return row() == 1; }
};

void registerNoteNames(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
