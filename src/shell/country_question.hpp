#pragma once
// The six country titles and their unlock question.
//
// `ulkeler_save` loads the unlocked flag `ulkelerim` from `ulkeler.ini` at its creation and, when it is
// 1, turns every locked country button on the screen into its unlocked form (a title button). A locked
// button, on press, hides the OK buttons, shows the backdrop and the yes and no buttons (which fade in),
// clicks, shows its flag in the flag preview and moves the hint and the preview out of the screen.
// Yes restores the screen, unlocks the countries when the device is online and saves the flag; then,
// online, it shows a loaded rewarded video (or asks for one) and restarts the screen, and offline it goes
// to the no-connection screen. No sets `isim` to 1 and restarts the screen, whose preview sets it back.

#include <array>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

struct Country {
  std::string_view locked;    // the locked button's kind
  std::string_view unlocked;  // its unlocked form, a title button
  std::string_view flag;      // the flag the preview and the nameplates show
};
// By `ulke` - 1 (title id - 25): Turkey, Algeria, Indonesia, India, Morocco, Azerbaijan.
inline constexpr std::array<Country, 6> kCountries = {{
    {"o_tr", "o_tr_2", "tr_tr"},
    {"o_cezayir", "o_cezayir_2", "cezayir"},
    {"o_enonezya", "o_endonezya_2", "endonesya"},
    {"o_hindistan", "o_hindistan_2", "hindistam"},
    {"o_fas", "o_fas_2", "fas"},
    {"o_azerbaycan", "o_azerbaycan_2", "azer"},
}};

class LockedCountry : public app::Object {
 public:
  void onCreate() override;
  void onHover(const core::PointerEvent&) override;
  void onLeave() override;
  void onPress(const core::PointerEvent&) override;
};

class CountryUnlocks : public app::Object {
 public:
  void onCreate() override;
};

// The backdrop (0.05 a frame) and the two answers (0.03 a frame) hide at opacity 0 and fade in once shown.
class FadingQuestionPart : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

class FlagPreview : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerCountryQuestion(core::KindRegistry& kinds);

}  // namespace velmo::shell
