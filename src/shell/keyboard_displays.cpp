#include "shell/keyboard_displays.hpp"

#include "app/context.hpp"
#include "app/keyboard_displays.hpp"

namespace velmo::shell {

namespace {
constexpr double kDisplayDepth = -5;
// The open voice bank's caption lies over the rhythm window of the display (-9), where it is read
// whole until a rhythm control blanks it; the display's glass (-10 and nearer) stays over it.
constexpr double kBankCaptionDepth = -9.5;
}  // namespace

void registerKeyboardDisplays(core::KindRegistry& kinds) {
  for (const char* kind : {app::kNeonDisplay, app::kBankInfoDisplay})
    kinds.add<app::Object>(kind).picture(app::kBlankDisplayPicture).depth(kDisplayDepth);
  kinds.add<app::Object>(app::kVoiceBankDisplay).picture(app::kBlankDisplayPicture).depth(kBankCaptionDepth);
}

}  // namespace velmo::shell
