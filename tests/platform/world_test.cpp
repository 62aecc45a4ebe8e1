// The runtime's rules, one case each, over a small headless world.

#include <gtest/gtest.h>

#include <algorithm>

#include "world_harness.hpp"

namespace velmo::testing {
namespace {

using Lines = std::vector<std::string>;

// Only the lines of the listed kinds' events, without the steady "step" lines unless asked for.
Lines only(const Lines& lines, const std::vector<std::string>& keep) {
  // A match is any substring: "b:" keeps every event of `b`, its steps included, while "b:press"
  // keeps just that one.
  Lines out;
  for (const auto& l : lines)
    for (const auto& k : keep)
      if (l.find(k) != std::string::npos) {
        out.push_back(l);
        // A line that matches two of the wanted strings is still kept once.
        break;
      }
  return out;
}

struct RuntimeCase {
  const char* name;
  std::function<void(Harness&)> run;  // sets hooks, drives the world
  std::vector<std::string> keep;      // which trace lines to compare
  Lines expected;
};

// Hooks are set before start(), because the create events already run there, in frame 0. The first
// frames(1) is then frame 1, which is how the F numbers in the expected lines are counted.
std::vector<RuntimeCase> cases() {
  return {
      {"TimerOfOneFiresNextFrameAndZeroNever",
       [](Harness& h) {
         h.hooks["a"].create = [](Probe& p) {
           p.setTimer(0, 1);
           p.setTimer(1, 0);
         };
         // An empty hook is enough: the probe traces a timer only when a hook is set for it.
         h.hooks["a"].timer = [](Probe&, int) {};
         h.start("one");
         h.frames(5);
       },
       {"a:timer"},
       {"F1 a:timer0"}},
      {"TimerReArmedInItsOwnHandler",
       [](Harness& h) {
         h.hooks["a"].create = [](Probe& p) { p.setTimer(3, 2); };
         // Armed with 2 in frame 0, it fires in frame 2; armed again with 2 there, it fires in
         // frames 4 and 6.
         h.hooks["a"].timer = [](Probe& p, int i) { p.setTimer(i, 2); };
         h.start("one");
         h.frames(6);
       },
       {"a:timer"},
       {"F2 a:timer3", "F4 a:timer3", "F6 a:timer3"}},
      {"TimerFiresBeforeTheStepOfItsFrame",
       [](Harness& h) {
         h.hooks["b"].create = [](Probe& p) { p.setTimer(0, 1); };
         h.hooks["b"].timer = [](Probe&, int) {};
         h.start("one");
         h.frames(1);
       },
       {"b:"},
       {"F0 b:create", "F1 b:timer0", "F1 b:step"}},
      {"InstanceCreatedDuringAStepGetsNoStepThatFrame",
       [](Harness& h) {
         h.hooks["a"].step = [](Probe& p) {
           // `a` steps in every frame, so without this test a second object would appear in frame
           // 2.
           if (p.world().frameNumber() == 1) p.world().create("spawned", 0, 0);
         };
         h.start("one");
         h.frames(2);
       },
       {"spawned:"},
       {"F1 spawned:create", "F2 spawned:step"}},
      {"DestroyedInstanceGetsNoFurtherEventsAndIsNotDrawn",
       [](Harness& h) {
         // `a` steps before `b`, so `b` is gone before its first step. The same call in frame 2
         // finds no `b` and adds no second destroy line.
         h.hooks["a"].step = [](Probe& p) { p.world().destroyAll("b"); };
         h.start("one");
         h.frames(1);
         // Traced between the two frames; the one object still drawn is `a`.
         h.trace("drawn " + std::to_string(h.world->drawList().world().size()));
         h.frames(1);
       },
       {"b:", "drawn"},
       {"F0 b:create", "F1 b:destroy", "F1 drawn 1"}},
      {"DeactivationMidPhaseStopsEventsAndFreezesTimers",
       [](Harness& h) {
         // The 3 becomes 2 in frame 1 and stands still while `b` is hidden. In frame 4 the timers
         // have already run when `b` is shown, so it becomes 1 in frame 5 and fires in frame 6.
         h.hooks["b"].create = [](Probe& p) { p.setTimer(0, 3); };
         h.hooks["b"].timer = [](Probe&, int) {};
         h.hooks["a"].step = [](Probe& p) {
           auto n = p.world().frameNumber();
           if (n == 1) p.world().deactivateAll("b");
           if (n == 4) p.world().activateAll("b");
         };
         h.start("one");
         h.frames(7);
       },
       {"b:"},
       // a steps first, so b misses frame 1's step; its timer counted in frame 1 and then stood still.
       {"F0 b:create", "F1 b:hide", "F4 b:show", "F4 b:step", "F5 b:step", "F6 b:timer0", "F6 b:step",
        "F7 b:step"}},
      {"GoToInAStepSkipsTheRestAndEntersTheNewScreenInLayoutOrder",
       [](Harness& h) {
         h.hooks["a"].step = [](Probe& p) {
           // Hooks belong to the kind, so the `a` of screen `two` runs this one as well; the test
           // keeps it from asking for the screen again.
           if (p.world().screen() == "one") p.world().gotoScreen("two");
         };
         h.start("one");
         h.frames(2);
       },
       {"a:", "b:", "c:"},
       {"F0 a:create", "F0 b:create", "F1 a:step", "F1 a:destroy", "F1 b:destroy", "F1 c:create",
        "F1 a:create", "F1 b:create", "F2 c:step", "F2 a:step", "F2 b:step"}},
      {"ChangeKindWithAndWithoutTheCreationStep",
       [](Harness& h) {
         h.hooks["a"].create = [](Probe& p) {
           p.counter = 7;
           // Frame 1 counts this timer down to 4 before the step runs, hence the timer=4 in the
           // expected line.
           p.setTimer(0, 5);
         };
         h.hooks["a"].step = [](Probe& p) {
           if (p.world().frameNumber() != 1) return;
           p.x = 42;
           // `twin` is also a Probe, so the same object carries on with its counter and timer. The
           // false leaves out the creation event, and no "twin:create" line appears.
           auto* now = static_cast<Probe*>(p.world().changeKind(p, "twin", false));
           now->note("kept x=" + std::to_string(int(now->x)) + " counter=" + std::to_string(now->counter) +
                     " timer=" + std::to_string(now->timer(0)) + " same=" + std::to_string(now == &p));
         };
         h.hooks["twin"].step = [](Probe& p) {
           if (p.world().frameNumber() != 2) return;
           // `other` is an OtherProbe, so another object takes over and x moves across to it. The
           // true runs its creation event, before this call returns. Afterwards p serves only for
           // comparing addresses.
           auto* now = static_cast<Probe*>(p.world().changeKind(p, "other", true));
           now->note("x=" + std::to_string(int(now->x)) + " same=" + std::to_string(now == &p));
         };
         h.start("one");
         h.frames(3);
         h.trace("counts a=" + std::to_string(h.world->count("a")) +
                 " twin=" + std::to_string(h.world->count("twin")) +
                 " other=" + std::to_string(h.world->count("other")));
       },
       {"twin:", "other:", "counts"},
       {"F1 twin:kept x=42 counter=7 timer=4 same=1", "F2 twin:step", "F2 other:create",
        "F2 other:x=42 same=0", "F3 other:other-step", "F3 counts a=0 twin=0 other=1"}},
      {"HeldKeyPressesOnce",
       [](Harness& h) {
         h.hooks["a"].keyPress = [](Probe&, int) {};
         h.hooks["a"].keyRelease = [](Probe&, int) {};
         h.start("one");
         h.world->keys().keyDown(96);
         h.frames(3);
         h.world->keys().keyDown(96);  // auto-repeat from the device changes nothing
         h.frames(1);
         // Four frames have run by now, so the release is heard in frame 5.
         h.world->keys().keyUp(96);
         h.frames(1);
       },
       {"a:key"},
       {"F1 a:keypress96", "F5 a:keyrelease96"}},
      {"KeyTappedBetweenTwoFramesIsStillHeldOnce",
       [](Harness& h) {
         h.hooks["a"].keyPress = [](Probe&, int) {};
         h.hooks["a"].keyRelease = [](Probe&, int) {};
         h.start("one");
         h.world->keys().keyDown(32);
         // Both changes arrive before a frame has run. The press is told in frame 1 and the
         // release is put off to frame 2, so a quick tap isn't lost.
         h.world->keys().keyUp(32);
         h.frames(3);
       },
       {"a:key"},
       {"F1 a:keypress32", "F2 a:keyrelease32"}},
      {"SlidingFromOneRectangleIntoTheNextPressesIt",
       [](Harness& h) {
         h.hooks["a"].keyPress = [](Probe&, int) {};
         h.hooks["a"].keyRelease = [](Probe&, int) {};
         h.start("one");
         // The arguments are the key code, left, top, width and height: this one spans x 65 to
         // 125, and the next begins at 125. The move from 100 to 150 therefore changes keys
         // without lifting the finger. In frame 3 the new key's press is told before the old key's
         // release.
         h.world->keys().addRect(96, 65, 323, 60, 160);
         h.world->keys().addRect(37, 125, 323, 60, 160);
         h.world->pointers().down(0, 100, 400);
         h.frames(2);
         h.world->pointers().move(0, 150, 400);
         h.frames(2);
         h.world->pointers().up(0);
         h.frames(1);
       },
       {"a:key"},
       {"F1 a:keypress96", "F3 a:keypress37", "F3 a:keyrelease96", "F5 a:keyrelease37"}},
      {"TouchInTwoOverlappingRectanglesHoldsBoth",
       [](Harness& h) {
         h.hooks["a"].keyPress = [](Probe&, int) {};
         h.start("one");
         // Spans x 35 to 99 while the next spans 95 to 159, so 97 lies in both. The presses come
         // out as 37 and then 96, although 96 was added first.
         h.world->keys().addRect(96, 35, 323, 64, 160);
         h.world->keys().addRect(37, 95, 323, 64, 160);
         h.world->pointers().down(0, 97, 400);
         h.frames(1);
       },
       {"a:key"},
       {"F1 a:keypress37", "F1 a:keypress96"}},
      {"RectangleEdgesRightAndBottomAreOutside",
       [](Harness& h) {
         h.hooks["a"].keyPress = [](Probe&, int) {};
         h.start("one");
         h.world->keys().addRect(112, 93, 333, 60, 55);  // ends at y 388
         h.world->pointers().down(0, 100, 388);
         h.frames(1);
         // Half a unit above the bottom edge is inside again, and the finger that was already down
         // presses the key by moving in.
         h.world->pointers().move(0, 100, 387.5);
         h.frames(1);
       },
       {"a:key"},
       {"F2 a:keypress112"}},
      {"TouchReachesOverlappingObjectsOfEveryDepth",
       [](Harness& h) {
         h.hooks["a"].create = [](Probe& p) { p.depth = -100; };
         h.hooks["a"].press = [](Probe&) {};
         h.hooks["d"].press = [](Probe&) {};
         h.screens.place("stack", "a", 0, 0);
         // `a` covers 0 to 50 and `d` covers 20 to 70 on both axes, so the touch at (30, 30) lies
         // on both. The depth of -100 doesn't let `a` keep the press to itself.
         h.screens.place("stack", "d", 20, 20);
         h.start("stack");
         h.world->pointers().down(0, 30, 30);
         h.frames(1);
       },
       {":press"},
       {"F1 a:press", "F1 d:press"}},
      {"HiddenObjectTakesNoTouchButATransparentOneDoes",
       [](Harness& h) {
         // Hides itself during its own creation, so it is already inactive when the first touch
         // comes.
         h.hooks["a"].create = [](Probe& p) { p.world().deactivate(p); };
         h.hooks["a"].press = [](Probe&) {};
         h.hooks["d"].create = [](Probe& p) { p.alpha = 0; };
         h.hooks["d"].press = [](Probe&) {};
         h.screens.place("stack2", "a", 0, 0);
         h.screens.place("stack2", "d", 0, 0);
         h.start("stack2");
         h.world->pointers().down(0, 10, 10);
         h.frames(1);
       },
       {":press"},
       {"F1 d:press"}},
      {"PressHeldReleaseHoverAndLeave",
       [](Harness& h) {
         // These five hooks share one signature, so a pointer to member can fill them all.
         for (auto e : {&Hooks::press, &Hooks::held, &Hooks::release, &Hooks::hover, &Hooks::leave})
           h.hooks["a"].*e = [](Probe&) {};
         h.start("one");
         h.world->pointers().down(0, 10, 10);
         h.frames(2);
         // Lifting the finger ends the hold but not the hover: frame 3 still traces a hover at the
         // last position. The leave comes in frame 4, after the move away, and isn't repeated in
         // frame 5.
         h.world->pointers().up(0);
         h.frames(1);
         h.world->pointers().move(0, 300, 300);
         h.frames(2);
       },
       {"a:"},
       {"F0 a:create", "F1 a:press", "F1 a:held", "F1 a:hover", "F1 a:step", "F2 a:held", "F2 a:hover",
        "F2 a:step", "F3 a:release", "F3 a:hover", "F3 a:step", "F4 a:leave", "F4 a:step", "F5 a:step"}},
      {"AnObjectHiddenWhileHoveredIsNotLeftWhenShownAgain",
       [](Harness& h) {
         h.hooks["a"].hover = [](Probe&) {};
         h.hooks["a"].leave = [](Probe&) {};
         h.hooks["b"].step = [](Probe& p) {
           // `b` steps after the hover of frame 1 was told, so `a` is hidden while it counts as
           // hovered.
           if (p.world().frameNumber() == 1) p.world().deactivateAll("a");
           if (p.world().frameNumber() == 3) p.world().activateAll("a");
         };
         h.start("one");
         // A move without a touch down is enough to hover.
         h.world->pointers().move(0, 10, 10);
         h.frames(1);
         // The pointer goes away while `a` is hidden. When `a` is shown in frame 3 the old hover
         // is forgotten, and no leave follows.
         h.world->pointers().move(0, 300, 300);
         h.frames(4);
       },
       {"a:hover", "a:leave"},
       {"F1 a:hover"}},
      {"HidingAndShowingTellsTheObjectOnceAndAtOnce",
       [](Harness& h) {
         h.hooks["b"].step = [](Probe& p) {
           if (p.world().frameNumber() == 1) {
             p.world().deactivateAll("a");
             // Hiding what is already hidden tells it nothing, so one hide line is expected.
             p.world().deactivateAll("a");
             // This note lands after "a:hide", which shows that the handler runs inside the call
             // and not at the end of the frame.
             p.note("hid");
           }
           if (p.world().frameNumber() == 2) {
             p.world().activateAll("a");
             p.world().activateAll("a");
           }
         };
         h.start("one");
         h.frames(3);
       },
       {"a:hide", "a:show", "b:hid"},
       {"F1 a:hide", "F1 b:hid", "F2 a:show"}},
      {"SlidingOntoAnObjectHoldsItWithoutAPress",
       [](Harness& h) {
         h.hooks["b"].press = [](Probe&) {};
         h.hooks["b"].held = [](Probe&) {};
         h.start("one");
         // The finger goes down on `a`, which covers x 0 to 50. The later move to 110 brings it
         // onto `b`, which begins at 100; `b` hears a hold and no press.
         h.world->pointers().down(0, 10, 10);
         h.frames(1);
         h.world->pointers().move(0, 110, 10);
         h.frames(1);
       },
       {"b:press", "b:held"},
       {"F2 b:held"}},
      {"DragStartsPastTheThresholdAndEndsOnRelease",
       [](Harness& h) {
         h.hooks["a"].dragStart = [](Probe& p, const core::DragEvent& d) {
           p.note("from " + std::to_string(int(d.startX)));
         };
         h.hooks["a"].dragUpdate = [](Probe& p, const core::DragEvent& d) {
           // dx is the movement since the last frame: 450 - 420 = 30, not the 50 from where the
           // finger went down.
           p.note("dx " + std::to_string(int(d.dx)));
         };
         h.hooks["a"].dragEnd = [](Probe&, const core::DragEvent&) {};
         h.start("one");
         // This point lies far outside the box of `a`, which still hears the drag: drag events
         // aren't limited to objects under the finger.
         h.world->pointers().down(0, 400, 200);
         h.frames(1);
         h.world->pointers().move(0, 402, 200);  // under the threshold
         h.frames(1);
         // 20 units from the start, this begins the drag. Frame 3 tells only the start; the first
         // update comes with the next move.
         h.world->pointers().move(0, 420, 200);
         h.frames(1);
         h.world->pointers().move(0, 450, 200);
         h.frames(1);
         h.world->pointers().up(0);
         h.frames(1);
       },
       {"a:drag", "a:from", "a:dx"},
       {"F3 a:dragstart", "F3 a:from 400", "F4 a:drag", "F4 a:dx 30", "F5 a:dragend"}},
      {"CollisionEveryFrameWhileBoxesOverlap",
       [](Harness& h) {
         h.hooks["hitter"].create = [](Probe& p) {
           p.speed = 10;
           p.direction = 0;
         };
         h.hooks["hitter"].collision = [](Probe&, core::Instance&) {};
         h.screens.place("hit", "hitter", 30, 0);
         h.screens.place("hit", "b", 100, 0);
         h.start("hit");
         h.frames(4);
       },
       {"collide"},
       // 40, 50, 60 after each frame's movement: at 50 the boxes only touch; from 60 on they overlap.
       {"F3 hitter:collide-b", "F4 hitter:collide-b"}},
      {"LeavingTheScreenFiresOnce",
       [](Harness& h) {
         h.hooks["a"].create = [](Probe& p) {
           p.speed = 20;
           p.direction = 90;  // up
         };
         h.hooks["a"].outside = [](Probe&) {};
         // With 20 units a frame, y goes from 30 to 10, -10, -30 and -50. At -50 the box, 50 high,
         // has left the top edge, so the event comes in frame 4 and isn't repeated in frames 5 and
         // 6.
         h.screens.place("up", "a", 10, 30);
         h.start("up");
         h.frames(6);
       },
       {"outside"},
       {"F4 a:outside"}},
  };
}

// Test names and failure messages show the case's name rather than its bytes.
void PrintTo(const RuntimeCase& c, std::ostream* os) {
  *os << c.name;
}

class RuntimeRules : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(RuntimeRules, Trace) {
  // A new harness for each case, so hooks, placed screens and trace lines don't carry over.
  Harness h;
  GetParam().run(h);
  EXPECT_EQ(only(h.lines, GetParam().keep), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(World, RuntimeRules, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<RuntimeCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace velmo::testing
