#pragma once
// The two language buttons, the only objects that load the saved language `dil` (`dilsayi.ini`).
//   dil_sec_orgta   three-way: steps a position (`dilartidil.ini`) 0, 1, 2 and sets English, Arabic,
//                   Turkish from it on release; shows the current language
//   dil_sec         two-way: Turkish <-> English on release (Arabic goes to Turkish); shows the
//                   language it will switch to
// A saved language outside 0..2 loads as Turkish.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

inline constexpr const char* kLanguageFile = "dilsayi.ini";
inline constexpr const char* kLanguagePositionFile = "dilartidil.ini";

// The language that each position of the three-way button sets.
double languageAtPosition(int position);

class ThreeWayLanguageButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;

 private:
  int position_ = 0;  // `dilarti`
};

class TwoWayLanguageButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

void registerLanguageButtons(core::KindRegistry& kinds);

}  // namespace velmo::shell
