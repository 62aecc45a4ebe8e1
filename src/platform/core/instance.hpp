#pragma once
// An object instance: the state every object has, and the handlers a kind overrides.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/box.hpp"
#include "platform/core/kind.hpp"
#include "platform/core/path.hpp"
#include "platform/gfx/draw_list.hpp"
#include "platform/services/async_event.hpp"

namespace velmo::input {
struct Pointer;
class KeyCodes;
}  // namespace velmo::input
namespace velmo::audio {
class Sound;
}
namespace velmo::services {
struct Services;
}

namespace velmo::core {

class World;
class Random;
using InstanceId = std::uint64_t;
inline constexpr int kTimerCount = 10;
inline constexpr int kTimerOff = -1;

struct PointerEvent {
  int pointer = 0;
  double x = 0, y = 0;
};

struct DragEvent {
  int pointer = 0;
  double x = 0, y = 0;            // where the finger is now
  double startX = 0, startY = 0;  // where it went down
  double dx = 0, dy = 0;          // movement since the previous frame
};

// Everything an instance carries apart from its behaviour. Turning an instance into another kind
// keeps all of it, so it lives in one plain struct that can be handed over whole.
struct InstanceState {
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double depth = 0;  // larger is drawn first (further back)
  gfx::PictureId picture = gfx::kNoPicture;
  gfx::PictureId mask = gfx::kNoPicture;  // the picture whose box answers touches; none = the picture's
  double frame = 0;                       // fractional: frameSpeed is added every frame
  double frameSpeed = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees, counterclockwise
  double alpha = 1;  // kept as set; drawn clamped
  int blend = gfx::kWhite;
  double speed = 0;      // pixels per frame along `direction`
  double direction = 0;  // degrees, 0 right, 90 up
  bool visible = true;
  std::array<int, kTimerCount> timers{kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff,
                                      kTimerOff, kTimerOff, kTimerOff, kTimerOff, kTimerOff};
  PathState path;

 protected:
  friend class World;
  World* world_ = nullptr;
  InstanceId id_ = 0;
  KindId kind_ = kNoKind;
  std::uint64_t order_ = 0;  // creation order, kept by a change of kind
  bool active_ = true;
  bool destroyed_ = false;
  bool created_ = false;  // its creation step has run
  bool hovered_ = false;
  bool outside_ = false;
};

class Instance : public InstanceState {
 public:
  virtual ~Instance() = default;

  // Handlers. Every one does nothing unless the kind overrides it.
  virtual void onCreate() {}
  virtual void onDestroy() {}  // destroyed by a step or by the end of its screen
  // The runtime's own notice, at once, when another object hides or shows this one: what the object
  // holds outside itself (key rectangles) can follow. Not an event: a hidden object gets no events.
  virtual void onDeactivate() {}
  virtual void onActivate() {}
  virtual void onStep() {}
  virtual void onTimer(int /*index*/) {}
  virtual void onKeyPress(int /*code*/) {}
  virtual void onKeyHeld(int /*code*/) {}
  virtual void onKeyRelease(int /*code*/) {}
  virtual void onPress(const PointerEvent&) {}
  virtual void onRelease(const PointerEvent&) {}
  virtual void onHeld(const PointerEvent&) {}
  virtual void onHover(const PointerEvent&) {}
  virtual void onLeave() {}
  virtual void onPressAnywhere(const PointerEvent&) {}
  virtual void onHeldAnywhere(const PointerEvent&) {}
  virtual void onReleaseAnywhere(const PointerEvent&) {}
  virtual void onDragStart(const DragEvent&) {}
  virtual void onDragUpdate(const DragEvent&) {}
  virtual void onDragEnd(const DragEvent&) {}
  virtual void onAsync(const services::AsyncEvent&) {}
  virtual void onCollision(Instance& /*other*/) {}
  virtual void onOutside() {}  // the frame its box comes to lie wholly outside the screen
  virtual void onDraw(gfx::Canvas& canvas) { drawSelf(canvas); }
  virtual void onDrawOverlay(gfx::Canvas& /*canvas*/) {}

  // Identity.
  InstanceId id() const { return id_; }
  KindId kind() const { return kind_; }
  std::string_view kindName() const;
  int row() const;  // the row of the family table this instance's kind stands for
  bool isKind(std::string_view name) const { return kindName() == name; }
  bool active() const { return active_; }
  bool destroyed() const { return destroyed_; }
  bool alive() const { return !destroyed_; }

  // The runtime it lives in.
  World& world() const { return *world_; }
  Random& random() const;
  const input::KeyCodes& keys() const;
  audio::Sound& sound() const;
  const services::Services& services() const;

  // Common operations on self.
  void destroy();
  void setTimer(int index, int frames);
  int timer(int index) const { return timers[static_cast<std::size_t>(index)]; }
  void setPicture(std::string_view name);
  void setPicture(gfx::PictureId picture);
  double hspeed() const;
  double vspeed() const;
  void setMotion(double hspeed, double vspeed);
  void startPath(std::shared_ptr<const Path> path, double speed, PathEnd end);
  void endPath() { path.path.reset(); }
  // The area that answers touches and collisions (the mask's, else the picture's).
  Box box() const;
  // Draws the instance's own picture with its frame, scale, angle, alpha and blend.
  void drawSelf(gfx::Canvas& canvas) const;
  // The picture drawSelf paints: the instance's own, unless a kind paints another form of it (of the
  // same geometry; touches keep answering the own picture's box).
  virtual gfx::PictureId drawnPicture() const { return picture; }
};

}  // namespace velmo::core
