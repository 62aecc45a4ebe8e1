#pragma once
// `o_menu_dugme`: escape (27) ends the app, R (82) restarts the screen. Only hardware keys count:
// the top bend key sends 27 from a touch, and that must never end the app.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class MenuKeyHandler : public app::Object {
 public:
  void onKeyPress(int code) override;
};

void registerMenuKeyHandler(core::KindRegistry& kinds);

}  // namespace velmo::shell
