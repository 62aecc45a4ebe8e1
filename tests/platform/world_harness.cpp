/*
 * Sets up the pictures, kinds and screens that the runtime tests share, and turns the handlers of
 * a probe into trace lines. The world calls a handler, the handler finds its harness through the
 * world's user data, notes the event there and then runs the hook that the test set for that kind.
 */
#include "world_harness.hpp"

namespace velmo::testing {

Harness::Harness() {
  pictures.add({"box", 50, 50, 0, 0, 1});
  pictures.add({"big", 100, 100, 0, 0, 1});
  pictures.add({"anim", 10, 10, 5, 5, 4});
  for (const char* name : {"a", "b", "c", "d", "spawned"}) kinds.add<Probe>(name).picture("box");
  kinds.add<Probe>("twin").picture("big");
  kinds.add<OtherProbe>("other").picture("big");
  kinds.add<Probe>("hitter").picture("box").collidesWith("b");
  kinds.add<Probe>("shield").picture("big").shieldsTouches();
  kinds.add<Probe>("through").picture("box").reachesBehindShields();
  // Placement order matters to the tests: in `one`, `a` is created and steps before `b`; in `two`
  // the order is `c`, `a`, `b`.
  screens.place("one", "a", 0, 0);
  screens.place("one", "b", 100, 0);
  screens.place("two", "c", 0, 0);
  screens.place("two", "a", 0, 100);
  screens.place("two", "b", 100, 100);
  screens.add("empty");
  world = std::make_unique<core::World>(core::WorldParts{kinds, screens, pictures, sound, {}});
  // Probe::h() casts this pointer back to a Harness. It must be set before a screen starts, since
  // the first create handlers already trace through it.
  world->setUserData(this);
}

// Without a hook nothing is traced, so an unhooked event stays out of the expected lines. The note
// comes before the call, which puts whatever the hook causes after its own event.
#define VELMO_HOOK(handler, event, ...)     \
  do {                                      \
    auto& hk = hooks().handler;             \
    if (hk) {                               \
      note(event);                          \
      hk(*this __VA_OPT__(, ) __VA_ARGS__); \
    }                                       \
  } while (0)

void Probe::onCreate() {
  note("create");
  if (hooks().create) hooks().create(*this);
}
void Probe::onDestroy() {
  note("destroy");
  if (hooks().destroy) hooks().destroy(*this);
}
void Probe::onStep() {
  note("step");
  if (hooks().step) hooks().step(*this);
}
void Probe::onTimer(int i) {
  VELMO_HOOK(timer, "timer" + std::to_string(i), i);
}
void Probe::onKeyPress(int code) {
  VELMO_HOOK(keyPress, "keypress" + std::to_string(code), code);
}
void Probe::onKeyHeld(int code) {
  VELMO_HOOK(keyHeld, "keyheld" + std::to_string(code), code);
}
void Probe::onKeyRelease(int code) {
  VELMO_HOOK(keyRelease, "keyrelease" + std::to_string(code), code);
}
void Probe::onPress(const core::PointerEvent&) {
  VELMO_HOOK(press, "press");
}
void Probe::onRelease(const core::PointerEvent&) {
  VELMO_HOOK(release, "release");
}
void Probe::onHeld(const core::PointerEvent&) {
  VELMO_HOOK(held, "held");
}
void Probe::onHover(const core::PointerEvent&) {
  VELMO_HOOK(hover, "hover");
}
void Probe::onLeave() {
  VELMO_HOOK(leave, "leave");
}
void Probe::onCollision(core::Instance& other) {
  VELMO_HOOK(collision, "collide-" + std::string(other.kindName()), other);
}
void Probe::onOutside() {
  VELMO_HOOK(outside, "outside");
}
void Probe::onDragStart(const core::DragEvent& d) {
  VELMO_HOOK(dragStart, "dragstart", d);
}
void Probe::onDragUpdate(const core::DragEvent& d) {
  VELMO_HOOK(dragUpdate, "drag", d);
}
void Probe::onDragEnd(const core::DragEvent& d) {
  VELMO_HOOK(dragEnd, "dragend", d);
}

}  // namespace velmo::testing
