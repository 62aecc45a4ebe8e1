// Shields, claimed pointers and objects that remove themselves inside their own touch event.

#include <gtest/gtest.h>

#include "world_harness.hpp"

namespace velmo::testing {
namespace {

using Lines = std::vector<std::string>;

Lines touches(const Lines& lines) {
  Lines out;
  for (const auto& l : lines)
    if (l.find(":press") != std::string::npos || l.find(":release") != std::string::npos ||
        l.find(":held") != std::string::npos || l.find(":dragend") != std::string::npos ||
        l.find(":destroy") != std::string::npos)
      out.push_back(l);
  return out;
}

// A shield 100 x 100 at the origin, depth -10; `a` behind it (depth 0) and `b` in front (-20), both at
// the origin; `c` behind it but outside, at (150, 0); `through` behind it, at the origin.
struct ShieldStage {
  Harness h;
  explicit ShieldStage(bool withShield = true) {
    for (const char* k : {"a", "b", "c", "through", "shield"}) {
      h.hooks[k].press = [](Probe&) {};
      h.hooks[k].release = [](Probe&) {};
      h.hooks[k].held = [](Probe&) {};
    }
    h.hooks["a"].create = [](Probe& p) { p.depth = 0; };
    h.hooks["b"].create = [](Probe& p) { p.depth = -20; };
    h.hooks["shield"].create = [](Probe& p) { p.depth = -10; };
    h.screens.place("stage", "a", 0, 0);
    h.screens.place("stage", "b", 0, 0);
    h.screens.place("stage", "c", 150, 0);
    h.screens.place("stage", "through", 0, 0);
    if (withShield) h.screens.place("stage", "shield", 0, 0);
    h.start("stage");
  }
  void tap(double x, double y) {
    h.world->pointers().down(0, x, y);
    h.frames(1);
    h.world->pointers().up(0);
    h.frames(1);
  }
};

TEST(TouchShield, KeepsTouchesFromWhatLiesBehindItUnderThePointer) {
  ShieldStage s;
  s.tap(10, 10);
  s.tap(160, 10);
  EXPECT_EQ(touches(s.h.lines),
            (Lines{"F1 b:press", "F1 through:press", "F1 shield:press", "F1 b:held", "F1 through:held",
                   "F1 shield:held", "F2 b:release", "F2 through:release", "F2 shield:release", "F3 c:press",
                   "F3 c:held", "F4 c:release"}));
}

TEST(TouchShield, AGoneShieldKeepsTheRestOfItsFrameAndThenLetsTouchesThrough) {
  ShieldStage s;
  // The shield's own release removes it: what lay behind does not hear that release, but the next tap.
  s.h.hooks["shield"].release = [](Probe& p) { p.destroy(); };
  s.tap(10, 10);
  s.h.lines.clear();
  s.tap(10, 10);
  EXPECT_EQ(touches(s.h.lines),
            (Lines{"F3 a:press", "F3 b:press", "F3 through:press", "F3 a:held", "F3 b:held",
                   "F3 through:held", "F4 a:release", "F4 b:release", "F4 through:release"}));
}

TEST(ClaimedPointer, ReleasesOnNothingButStillEndsItsDrag) {
  Harness h;
  h.hooks["a"].release = [](Probe&) {};
  h.hooks["a"].dragEnd = [](Probe&, const core::DragEvent&) {};
  h.hooks["a"].dragUpdate = [](Probe& p, const core::DragEvent& d) { p.world().pointers().claim(d.pointer); };
  h.start("one");
  h.world->pointers().down(0, 10, 10);
  h.frames(1);
  h.world->pointers().move(0, 20, 10);
  h.frames(1);
  h.world->pointers().move(0, 30, 10);
  h.frames(1);
  h.world->pointers().up(0);
  h.frames(1);
  // The next touch is a tap again.
  h.world->pointers().down(0, 10, 10);
  h.frames(1);
  h.world->pointers().up(0);
  h.frames(1);
  EXPECT_EQ(touches(h.lines), (Lines{"F4 a:dragend", "F6 a:release"}));
}

TEST(SelfDestroy, FinishesItsOwnEventAndSparesNoLaterVictim) {
  Harness h;
  // `a` tears down `b` and then itself inside its release, and keeps using itself afterwards.
  h.hooks["a"].release = [](Probe& p) {
    p.world().destroyAll("b");
    p.destroy();
    p.counter += 1;
    p.world().create("spawned", p.x, p.y);
    p.note("after " + std::to_string(p.counter) + (p.alive() ? " alive" : " gone"));
  };
  h.hooks["b"].release = [](Probe&) {};
  h.screens.place("pair", "a", 0, 0);
  h.screens.place("pair", "b", 0, 0);
  h.start("pair");
  h.world->pointers().down(0, 10, 10);
  h.frames(1);
  h.world->pointers().up(0);
  h.frames(2);
  Lines got;
  for (const auto& l : h.lines)
    if (l.find("step") == std::string::npos) got.push_back(l);
  EXPECT_EQ(got, (Lines{"F0 a:create", "F0 b:create", "F2 a:release", "F2 b:destroy", "F2 a:destroy",
                        "F2 spawned:create", "F2 a:after 1 gone"}));
  EXPECT_EQ(h.world->count("a") + h.world->count("b"), 0);
  EXPECT_EQ(h.world->count("spawned"), 1);
}

// A release that creates an object under the finger: neither that touch nor another finger lifted in
// the same frame reaches the new object; the next touch does.
TEST(CreatedInATouch, HearsOfNoTouchOfItsOwnFrame) {
  Harness h;
  h.hooks["a"].release = [](Probe& p) {
    if (!p.world().exists("spawned")) p.world().create("spawned", 0, 0);
  };
  for (const char* k : {"spawned"}) {
    h.hooks[k].press = [](Probe&) {};
    h.hooks[k].release = [](Probe&) {};
    h.hooks[k].held = [](Probe&) {};
    h.hooks[k].dragEnd = [](Probe&, const core::DragEvent&) {};
  }
  h.screens.place("stage", "a", 0, 0);
  h.start("stage");
  core::World& w = *h.world;
  auto spawned = [&h] {
    Lines out;
    for (const auto& l : touches(h.lines))
      if (l.find("spawned:") != std::string::npos) out.push_back(l);
    return out;
  };
  w.pointers().down(0, 10, 10);
  w.pointers().down(1, 20, 20);
  h.frames(1);
  w.pointers().move(0, 40, 10);
  h.frames(1);
  w.pointers().up(0);
  w.pointers().up(1);
  h.frames(1);
  EXPECT_EQ(spawned(), (Lines{}));
  EXPECT_TRUE(w.exists("spawned"));
  w.pointers().down(0, 10, 10);
  h.frames(1);
  w.pointers().up(0);
  h.frames(1);
  EXPECT_EQ(spawned(), (Lines{"F4 spawned:press", "F4 spawned:held", "F5 spawned:release"}));
}

}  // namespace
}  // namespace velmo::testing
