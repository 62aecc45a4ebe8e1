/*
 * Turns a gain group into its lower-case word, giving "notes" for a value outside the enum.
 */
#include "platform/audio/sound.hpp"

namespace velmo::audio {

const char* gainGroupName(GainGroup group) {
  switch (group) {
    case GainGroup::Notes:
      return "notes";
    case GainGroup::Rhythm:
      return "rhythm";
    case GainGroup::Bass:
      return "bass";
  }
  return "notes";
}

}  // namespace velmo::audio
