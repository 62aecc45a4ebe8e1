#pragma once
// The five bank switch positions. Each is one instance that shows, in place, one form of a family:
// under mode tab A the selected or unselected switch of bank A .. E, under tab B that of the classic
// banks 6, 7, 8 (positions 1 to 3) or an empty position (4 and 5). A press on an unselected form
// silences and resets the rhythm section, moves the bank lamp to itself, selects its bank and turns
// into its selected form; the selected forms only set the glow and the bank picture.

#include <span>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::rhythm::banks {

enum class Tab { A, B };

struct SwitchForm {
  const char* kind;
  Tab tab;
  int position;  // 1..5
  int bank;      // the `global.abank` it selects; 0 for an empty position
  bool selected;
};

std::span<const SwitchForm> switchForms();
// The form of a position under a tab, selected or not; null where there is none (the empty
// positions have no selected form).
const SwitchForm* switchForm(Tab tab, int position, bool selected);

class BankSwitch : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
  const SwitchForm& form() const;

 private:
  void pressUnselectedTabA();
  void pressUnselectedTabB();
  void pressSelected();
};

// Turns every switch position into the forms of `tab`, no creation step run: coming from the other
// tab the first position becomes the tab's selected bank, the others unselected; forms already of
// `tab` stay as they are.
void swapSwitchesTo(core::World& world, Tab tab);

void registerBankSwitches(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::banks
