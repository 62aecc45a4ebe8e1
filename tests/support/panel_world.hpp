#pragma once
// A headless keyboard screen for the panel tests: the app's own kinds and screens, settings files in a
// fresh directory, the script driver (with `net` and `ad` lines), and stand-ins for the kinds later
// parts of the app build (every missing member of the main-screen set, a style button, a tempo zone
// that answers under panels, the blink marker). A stand-in counts its steps, timers, presses and
// releases.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_world.hpp"

namespace velmo::testing {

class StandIn : public app::Object {
 public:
  void onStep() override { ++steps; }
  void onTimer(int) override { ++timersFired; }
  void onPress(const core::PointerEvent&) override { ++presses; }
  void onHeld(const core::PointerEvent&) override { ++helds; }
  void onRelease(const core::PointerEvent&) override { ++releases; }
  int steps = 0, timersFired = 0, presses = 0, helds = 0, releases = 0;
};

// Where the stand-ins outside the main-screen set stand on both keyboard screens.
inline constexpr const char* kStyleButtonStandIn = "style_button_stand_in";
inline constexpr double kStyleButtonX = 300, kStyleButtonY = 300;
inline constexpr double kTempoZoneX = 450, kTempoZoneY = 300;  // `aa6`
inline constexpr double kEntryX = 40, kEntryY = 150;           // where a test lays `b_ses_1`

class PanelWorld : public ScriptedWorld {
 public:
  explicit PanelWorld(const std::string& screen = "room261");

  StandIn* standIn(const std::string& kind) const;
  // What a list opener does, all in one event: freeze the set, lay the chrome (voice browser's).
  void openList();
  // The close button, once it has grown in.
  void closeList();
  // Lets the stop block pass over the variation buttons' stand-ins, which have no pictures of their own
  // for it to set; every other runtime error fails the test.
  void allowStandInPictures();
  // The for-you button's tap with the welcome gift already taken, and 20 frames.
  void openForYouPanel();
};

}  // namespace velmo::testing
