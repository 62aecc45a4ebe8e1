/*
 * Both hooks hold the globals by reference, so the Globals object must live as long as the hooks
 * are used.
 */
#include "app/script_globals.hpp"

namespace velmo::app {

void addGlobalHooks(headless::ScriptHooks& hooks, Globals& globals) {
  hooks.getGlobal = [&globals](std::string_view name, double& value) {
    return getGlobal(globals, name, value);
  };
  hooks.setGlobal = [&globals](std::string_view name, double value) {
    return setGlobal(globals, name, value);
  };
}

}  // namespace velmo::app
