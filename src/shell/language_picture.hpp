#pragma once
// `o_ay_tr`: the crescent plaque that shows `ay_tr` while the language is Turkish and `ay_ing`
// otherwise, following the language from frame to frame.

#include "app/context.hpp"
#include "app/language.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class LanguagePlaque : public app::Object {
 public:
  void onStep() override { setPicture(app::byLanguage(g().dil, "ay_tr", "ay_ing")); }
};

void registerLanguagePlaque(core::KindRegistry& kinds);

}  // namespace velmo::shell
