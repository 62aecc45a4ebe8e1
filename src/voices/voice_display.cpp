#include "voices/voice_display.hpp"

#include "app/context.hpp"

namespace velmo::voices {

void registerVoiceDisplay(core::KindRegistry& kinds) {
  // Every keyboard-screen start sets the voice to 5, NO:05 "E.BAGLAMA".
  kinds.add<app::Object>(kVoiceDisplay).picture("elektoo").depth(-6);
}

}  // namespace velmo::voices
