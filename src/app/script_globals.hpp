#pragma once
// The driver's `print global` and `set global` lines, answered from the app's globals.

#include "app/globals.hpp"
#include "platform/headless/script_driver.hpp"

namespace velmo::app {

void addGlobalHooks(headless::ScriptHooks& hooks, Globals& globals);

}  // namespace velmo::app
