#pragma once
// The black-key note player `cal_siyah`: in the frame a black key goes down it runs the current voice's
// black-key blocks on the white keys' engine: stop set, sample at priority 1, handle into `yanki`, and
// the block's raise set on that handle at once. It exists only in black-key mode (`o_ses_ayarlama`
// makes it) and has no creation step and no touches.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

inline constexpr const char* kBlackKeyPlayer = "cal_siyah";

class BlackKeyPlayer : public app::Object {
 public:
  void onStep() override;
};

}  // namespace velmo::keyboard
