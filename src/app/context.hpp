#pragma once
// What every VELMO object reaches besides the runtime: the app's global values.

#include "app/globals.hpp"
#include "platform/core/instance.hpp"
#include "platform/core/world.hpp"
#include "platform/services/settings.hpp"

namespace velmo::app {

struct Context {
  Globals globals;
};

// The base of VELMO's object kinds: an instance with short ways to the globals and the settings files.
class Object : public core::Instance {
 protected:
  Globals& g() const { return static_cast<Context*>(world().userData())->globals; }
  services::Settings& settings() const { return *services().settings; }
};

}  // namespace velmo::app
