/*
 * Registers the plaque with its Turkish picture, which its step then replaces according to the
 * language.
 */
#include "shell/language_picture.hpp"

namespace velmo::shell {

void registerLanguagePlaque(core::KindRegistry& kinds) {
  kinds.add<LanguagePlaque>("o_ay_tr").picture("ay_tr").depth(20);
}

}  // namespace velmo::shell
