#pragma once
// A small headless world for runtime tests: probe kinds whose handlers write a trace and run
// per-kind hooks that each test case sets.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/recording_sound.hpp"

namespace velmo::testing {

class Probe;

struct Hooks {
  std::function<void(Probe&)> create, step, press, release, held, hover, leave, outside, destroy;
  std::function<void(Probe&, int)> timer, keyPress, keyHeld, keyRelease;
  std::function<void(Probe&, core::Instance&)> collision;
  std::function<void(Probe&, const core::DragEvent&)> dragStart, dragUpdate, dragEnd;
};

struct Harness {
  Harness();
  void start(const std::string& screen) { world->start(screen); }
  void frames(int n) {
    for (int k = 0; k < n; ++k) world->frame();
  }
  void trace(const std::string& line) {
    lines.push_back("F" + std::to_string(world->frameNumber()) + " " + line);
  }

  std::map<std::string, Hooks> hooks;
  std::vector<std::string> lines;
  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  headless::EventLog log;
  headless::RecordingSound sound{log};
  std::unique_ptr<core::World> world;
};

// Traces every handler it has a hook for (and creation, step and destroy always, as "kind:event").
class Probe : public core::Instance {
 public:
  Harness& h() const { return *static_cast<Harness*>(world().userData()); }
  Hooks& hooks() const { return h().hooks[std::string(kindName())]; }
  void note(const std::string& what) { h().trace(std::string(kindName()) + ":" + what); }

  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onTimer(int i) override;
  void onKeyPress(int code) override;
  void onKeyHeld(int code) override;
  void onKeyRelease(int code) override;
  void onPress(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;
  void onHeld(const core::PointerEvent&) override;
  void onHover(const core::PointerEvent&) override;
  void onLeave() override;
  void onCollision(core::Instance& other) override;
  void onOutside() override;
  void onDragStart(const core::DragEvent& d) override;
  void onDragUpdate(const core::DragEvent& d) override;
  void onDragEnd(const core::DragEvent& d) override;
  void onDeactivate() override { note("hide"); }
  void onActivate() override { note("show"); }

  int counter = 0;  // a variable of the kind, to see what a change of kind keeps
};

// A second family, to turn a probe into an object of another class.
class OtherProbe : public Probe {
 public:
  void onStep() override { note("other-step"); }
};

}  // namespace velmo::testing
