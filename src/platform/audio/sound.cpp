#include "platform/audio/sound.hpp"

namespace velmo::audio {

const char* gainGroupName(GainGroup group) {
  return group == GainGroup::Notes ? "notes" : "rhythm";
}

}  // namespace velmo::audio
