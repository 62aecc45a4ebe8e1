/*
 * Interprets a test script one line at a time: a line is cut at its comment, split into words and
 * matched by command name and word count. Input goes to a hook when one is set and straight to the
 * world otherwise, and frames advance only through runFrames, which also notices the end of the
 * app. Results and errors share one event log, so their order there is the order of execution. A
 * failed line makes the overall result false but does not stop the script.
 */
#include "platform/headless/script_driver.hpp"

#include <algorithm>
#include <vector>

#include "platform/base/parse.hpp"

namespace velmo::headless {
// The world and the log are kept by reference and must outlive the driver; the hooks are its own.
ScriptDriver::ScriptDriver(core::World& world, EventLog& log, ScriptHooks hooks)
    : world_(world), log_(log), hooks_(std::move(hooks)) {}

void ScriptDriver::error(const std::string& message) {
  log_.write("error " + message);
}

// runLine stands before `&& ok` so that a line still runs after an earlier one failed. The end
// conditions are tested before reading, so no further line is taken from the stream once the app
// has ended.
bool ScriptDriver::run(std::istream& script) {
  bool ok = true;
  std::string line;
  while (!world_.ended() && !stopped_ && std::getline(script, line)) ok = runLine(line) && ok;
  return ok;
}

void ScriptDriver::runFrames(long count) {
  // Both conditions are tested before each frame, so a large count ends early. Once a hook has
  // returned false, stopped_ stays set: later calls run nothing and run() leaves its loop.
  for (long n = 0; n < count && !world_.ended() && !stopped_; ++n) {
    if (!hooks_.runFrame)
      world_.frame();
    else if (!hooks_.runFrame())
      stopped_ = true;
  }
  // The flag keeps this to one line however often runFrames is called. A stop by the hook alone,
  // with the world not ended, logs no end.
  if (world_.ended() && !endLogged_) {
    endLogged_ = true;
    log_.write("end");
  }
}

void ScriptDriver::pointer(int id, PointerChange change, double x, double y) {
  // The hook replaces the world's own input entirely; feeding both could deliver a change twice.
  // For Up the coordinates are the default zeros, not the place of release.
  if (hooks_.pointer) return hooks_.pointer(id, change, x, y);
  auto& pointers = world_.pointers();
  if (change == PointerChange::Down)
    pointers.down(id, x, y);
  else if (change == PointerChange::Move)
    pointers.move(id, x, y);
  else
    pointers.up(id);
}

void ScriptDriver::key(int code, bool down) {
  if (hooks_.key) return hooks_.key(code, down);
  if (down)
    world_.keys().keyDown(code);
  else
    world_.keys().keyUp(code);
}

// Logs its own error, so callers return false without adding another. x and y are written only on
// success.
bool ScriptDriver::centreOf(std::string_view kind, double& x, double& y) {
  core::Instance* i = world_.first(kind);
  core::Box b = i ? i->box() : core::Box{};
  if (!b.valid) {
    error("no " + std::string(kind));
    return false;
  }
  x = b.centre.x;
  y = b.centre.y;
  return true;
}

// The kinds with an active instance, in name order: what a script can tap or count on this screen.
void ScriptDriver::logKinds() {
  std::vector<std::string_view> names;
  const core::KindRegistry& kinds = world_.kinds();
  for (std::size_t id = 0; id < kinds.size(); ++id) {
    std::string_view name = kinds.info(static_cast<core::KindId>(id)).name;
    if (world_.exists(name)) names.push_back(name);
  }
  // The registry is walked by id, so sorting keeps the line the same when kinds are registered in
  // another order. Two kinds give "kinds 2 a b", none gives "kinds 0".
  std::sort(names.begin(), names.end());
  std::string line = "kinds " + std::to_string(names.size());
  for (std::string_view name : names) line.append(" ").append(name);
  log_.write(line);
}

// Where every active instance of a kind stands, in creation order: its position, depth, whether it is
// drawn, and the box that answers touches (a picture-less one answers nowhere: its box is its point).
void ScriptDriver::logPlaces(std::string_view kind) {
  std::vector<core::Instance*> found = world_.all(kind);
  // Keeps the answer from being empty: a script's reader gets at least one line for each request.
  if (found.empty()) log_.write("place " + std::string(kind) + " none");
  for (const core::Instance* i : found) {
    core::Box box = i->box();
    core::Box::Bounds b = box.valid ? box.bounds() : core::Box::Bounds{i->x, i->y, i->x, i->y};
    std::string line = "place " + std::string(kind);
    // After the kind come eight fields: x, y, depth, 1 or 0 for visible, then left, top, right and
    // bottom.
    for (double value : {i->x, i->y, i->depth}) line.append(" ").append(EventLog::number(value));
    line.append(i->visible ? " 1" : " 0");
    for (double value : {b.left, b.top, b.right, b.bottom}) line.append(" ").append(EventLog::number(value));
    log_.write(line);
  }
}

// Returns false after logging an error. A command with the wrong number of words matches no branch
// and ends at the last bad().
bool ScriptDriver::runLine(std::string_view line) {
  // Cutting the view itself means error messages quote the line without its comment: "tap 5 # go"
  // is reported as "tap 5 ".
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  auto w = base::splitWords(line);
  if (w.empty()) return true;
  auto bad = [&] {
    error("cannot read: " + std::string(line));
    return false;
  };
  const auto& cmd = w[0];

  if (cmd == "frames" && w.size() == 2) {
    long n = 0;
    // Zero is accepted: it runs no frame, but runFrames can still log an end that has been
    // reached.
    if (!base::parseWhole(w[1], n) || n < 0) return bad();
    runFrames(n);
    return true;
  }
  if (cmd == "touch" && w.size() >= 3) {
    int id = 0;
    // Pointer ids are the single digits 0 to 9.
    if (!base::parseWhole(w[1], id) || id < 0 || id > 9) return bad();
    double x = 0, y = 0;
    // The word count tells the forms apart: three words for up, five for coordinates, four for a
    // kind. Only down takes a kind, so "touch 0 move KIND" is an error.
    if (w[2] == "up" && w.size() == 3) {
      pointer(id, PointerChange::Up);
      return true;
    }
    if ((w[2] == "down" || w[2] == "move") && w.size() == 5) {
      if (!base::parseWhole(w[3], x) || !base::parseWhole(w[4], y)) return bad();
    } else if (w[2] == "down" && w.size() == 4) {
      if (!centreOf(w[3], x, y)) return false;
    } else {
      return bad();
    }
    pointer(id, w[2] == "down" ? PointerChange::Down : PointerChange::Move, x, y);
    return true;
  }
  if (cmd == "tap" && (w.size() == 2 || w.size() == 3)) {
    double x = 0, y = 0;
    if (w.size() == 3) {
      if (!base::parseWhole(w[1], x) || !base::parseWhole(w[2], y)) return bad();
    } else if (!centreOf(w[1], x, y)) {
      return false;
    }
    // Each half gets its own frame, so the press is seen before the release and the tap is over
    // when the next line runs. Pointer 0 is also the one that "touch 0" drives, so a tap during
    // such a touch lifts it.
    pointer(0, PointerChange::Down, x, y);
    runFrames(1);
    pointer(0, PointerChange::Up);
    runFrames(1);
    return true;
  }
  if (cmd == "key" && w.size() == 3) {
    int code = 0;
    // KeyCodes drops codes out of range silently; checking here turns them into a script error.
    if (!base::parseWhole(w[1], code) || code < 0 || code >= input::kKeyCodeCount) return bad();
    if (w[2] != "down" && w[2] != "up") return bad();
    key(code, w[2] == "down");
    return true;
  }
  if (cmd == "net" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
    // Without the hook the line still succeeds and does nothing, as with tilt; an ad or global
    // line without its hook fails.
    if (hooks_.setOnline) hooks_.setOnline(w[1] == "on");
    return true;
  }
  if (cmd == "tilt" && w.size() == 2) {
    double y = 0;
    if (!base::parseWhole(w[1], y)) return bad();
    if (hooks_.setTilt) hooks_.setTilt(y);
    return true;
  }
  if (cmd == "ad" && w[1] == "consent" && (w.size() == 3 || w.size() == 4)) {
    int type = 0;
    if (w.size() == 4 && (!base::parseWhole(w[3], type) || type < 0 || type > 3)) return bad();
    if (!hooks_.scriptConsent || !hooks_.scriptConsent(w[2], type)) return bad();
    return true;
  }
  if (cmd == "ad" && w.size() == 3) {
    // A missing hook and a refused kind or state are reported alike, as a line that cannot be
    // read.
    if (!hooks_.scriptAd || !hooks_.scriptAd(w[1], w[2])) return bad();
    return true;
  }
  if (cmd == "print" && w.size() >= 2) {
    if (w[1] == "screen" && w.size() == 2) {
      log_.write("screen " + std::string(world_.screen()));
      return true;
    }
    if (w[1] == "kinds" && w.size() == 2) {
      logKinds();
      return true;
    }
    if (w[1] == "place" && w.size() == 3) {
      logPlaces(w[2]);
      return true;
    }
    if (w[1] == "count" && w.size() == 3) {
      log_.write("count " + std::string(w[2]) + " " + std::to_string(world_.count(w[2])));
      return true;
    }
    if (w[1] == "global" && w.size() == 3) {
      double value = 0;
      // A missing hook and an unknown name give the same error, and value is logged only after the
      // hook reported success.
      if (!hooks_.getGlobal || !hooks_.getGlobal(w[2], value)) {
        error("no global " + std::string(w[2]));
        return false;
      }
      log_.write("global " + std::string(w[2]) + " " + EventLog::number(value));
      return true;
    }
    return bad();
  }
  if (cmd == "set" && w.size() == 4 && w[1] == "global") {
    double value = 0;
    // An unreadable number is a syntax error and is found before the name is looked up. A
    // successful set writes no log line.
    if (!base::parseWhole(w[3], value)) return bad();
    if (!hooks_.setGlobal || !hooks_.setGlobal(w[2], value)) {
      error("no global " + std::string(w[2]));
      return false;
    }
    return true;
  }
  if (cmd == "screenshot" && w.size() == 2) {
    // The preset reason is what gets logged when there is no hook; a hook that fails can replace
    // it.
    std::string path(w[1]), why = "no screenshots here";
    if (!hooks_.screenshot || !hooks_.screenshot(path, why)) {
      error("cannot save the screenshot " + path + ": " + why);
      return false;
    }
    log_.write("screenshot " + path);
    return true;
  }
  return bad();
}

}  // namespace velmo::headless
