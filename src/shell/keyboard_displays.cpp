#include "shell/keyboard_displays.hpp"

#include "app/context.hpp"
#include "app/keyboard_displays.hpp"

namespace velmo::shell {

void registerKeyboardDisplays(core::KindRegistry& kinds) {
  for (const char* kind : {app::kNeonDisplay, app::kVoiceBankDisplay, app::kBankInfoDisplay})
    kinds.add<app::Object>(kind).picture(app::kBlankDisplayPicture).depth(-5);
}

}  // namespace velmo::shell
