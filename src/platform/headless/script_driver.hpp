#pragma once
// The headless driver: runs the real app frame by frame from a script and logs what it observes.
//
// Script lines ('#' starts a comment):
//   frames N                       run N frames
//   touch ID down X Y | touch ID move X Y | touch ID up     pointer ID at layer coordinates
//   touch ID down KIND             at the centre of the first active instance of KIND
//   tap X Y | tap KIND             down, one frame, up, one frame
//   key CODE down | key CODE up    a hardware key by its virtual-key code
//   net on | net off               tilt Y               ad KIND ready|unready|fail
//   print global NAME | print count KIND | print screen | print kinds
//   set global NAME VALUE
//   screenshot PATH                the 800 x 480 layer of the last frame, as a PNG
// Input lines take effect at the start of the next frame.

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"

namespace velmo::headless {

enum class PointerChange { Down, Move, Up };

// What the driver reaches beyond the world: the app's globals and the scripted device. A backend
// with a window of its own runs the frames and takes the input itself, so that a script's input
// goes the way a user's would; without those hooks the driver feeds the world directly.
struct ScriptHooks {
  // Runs one frame; false when no more can run (the window was closed): the script stops there.
  std::function<bool()> runFrame;
  std::function<void(int pointer, PointerChange change, double x, double y)> pointer;
  std::function<void(int code, bool down)> key;
  // Saves the layer as a PNG; false with the reason in `error`.
  std::function<bool(const std::string& path, std::string& error)> screenshot;

  std::function<bool(std::string_view name, double& value)> getGlobal;
  std::function<bool(std::string_view name, double value)> setGlobal;
  std::function<void(bool online)> setOnline;
  std::function<void(double y)> setTilt;
  std::function<bool(std::string_view adKind, std::string_view state)> scriptAd;
  // The next consent update: "required", "not_required" or "fail", with a consent type 0..3.
  std::function<bool(std::string_view state, int type)> scriptConsent;
};

class ScriptDriver {
 public:
  ScriptDriver(core::World& world, EventLog& log, ScriptHooks hooks);

  // Runs the whole script, stopping early when the app ends. Returns false when a line could not
  // be understood (each such line is logged as an error and skipped).
  bool run(std::istream& script);
  bool runLine(std::string_view line);

 private:
  void runFrames(long count);
  void pointer(int id, PointerChange change, double x = 0, double y = 0);
  void key(int code, bool down);
  bool centreOf(std::string_view kind, double& x, double& y);
  void logKinds();
  void logPlaces(std::string_view kind);
  void error(const std::string& message);

  core::World& world_;
  EventLog& log_;
  ScriptHooks hooks_;
  bool endLogged_ = false;
  bool stopped_ = false;  // the backend can run no more frames
};

}  // namespace velmo::headless
