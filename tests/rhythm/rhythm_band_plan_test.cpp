// The rhythm band's plan for both keyboard screens: every control big enough for a finger, none over
// another, none over the keys, displays and lamps where they belong, and the placed rows standing where
// the plan says with the size it says.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/keyboard_screen.hpp"
#include "support/rhythm_world.hpp"

namespace velmo::testing {
namespace {

using screens::Role;
using screens::Slot;

struct Rect {
  double left, top, right, bottom;
};

Rect rectOf(const Slot& s) {
  return {s.x, s.y, s.x + s.w, s.y + s.h};
}
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool inside(const Rect& in, const Rect& out) {
  return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
}
std::vector<const Slot*> rowsOf(Role role) {
  std::vector<const Slot*> out;
  for (const Slot& s : screens::rhythmBandPlan())
    if (s.role == role) out.push_back(&s);
  return out;
}

constexpr double kKeysTop = 323;  // the white keys' top edge
// The key-code rectangles of the control band and the left column: accent pads and bend keys.
const Rect kKeyRects[] = {{32, 250, 92, 293}, {94, 250, 160, 293}, {5, 300, 55, 332}};

TEST(RhythmBandPlanTest, EveryControlIsFingerSizedOnScreenAndAboveTheKeys) {
  for (const Slot* s : rowsOf(Role::Control)) {
    EXPECT_GE(s->w, 40) << s->kind;
    EXPECT_GE(s->h, 36) << s->kind;
    const Rect r = rectOf(*s);
    EXPECT_TRUE(inside(r, {0, 0, 800, kKeysTop})) << s->kind;
    for (const Rect& key : kKeyRects) EXPECT_FALSE(overlap(r, key)) << s->kind;
  }
}

TEST(RhythmBandPlanTest, NoControlOverlapsAnotherAndNoDisplayLiesOnAControl) {
  auto controls = rowsOf(Role::Control);
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(overlap(rectOf(*controls[i]), rectOf(*controls[j])))
          << controls[i]->kind << " / " << controls[j]->kind;
  for (const Slot* d : rowsOf(Role::Display))
    for (const Slot* c : controls)
      EXPECT_FALSE(overlap(rectOf(*d), rectOf(*c))) << d->kind << " / " << c->kind;
  // Lamps and assembly parts sit inside one control. A part its owner makes and moves (a fader's
  // handle, centred on the top of its travel) is checked where it goes, with its assembly.
  for (Role role : {Role::Lamp, Role::Part})
    for (const Slot* p : rowsOf(role)) {
      if (p->placed == screens::Placed::ByOwner) continue;
      int holders = 0;
      for (const Slot* c : controls) holders += inside(rectOf(*p), rectOf(*c));
      EXPECT_EQ(holders, 1) << p->kind;
    }
}

// What has landed on the keyboard screens around the band, by kind: the plan keeps clear of them.
const char* const kLandedControls[] = {"o_ilitism",
                                       "o_v_logo",
                                       "o_gerisa",
                                       "o_kirmizi",
                                       "o_sari",
                                       "o_yesil",
                                       "o_mavi",
                                       "o_mor",
                                       "o_pembe",
                                       "o_yavruagzi",
                                       "o_geriy",
                                       "object30",
                                       "o_titresim_kapali",
                                       "dil_sec_orgta",
                                       "baslar_kap",
                                       "o_c_on",
                                       "siyah_tus_kapali",
                                       "siyah_tus_acik",
                                       "org_rank_yazisi"};

TEST(RhythmBandPlanTest, PlacedRowsStandWhereThePlanSaysAndClearOfTheLandedControls) {
  for (const char* screen : {screens::kKeyboardScreen, screens::kBlackKeyScreen}) {
    RhythmWorld w(screen);
    // As the screen lays them out: position, and the picture whose size is the touch area.
    for (const Slot& s : screens::rhythmBandPlan()) {
      std::vector<core::Instance*> live = w.world().all(s.kind);
      if (s.placed == screens::Placed::Later) {
        EXPECT_TRUE(live.empty()) << s.kind;
        continue;
      }
      // A row made by its owner's creation stands there all the same.
      ASSERT_EQ(live.size(), 1u) << screen << " " << s.kind;
      const gfx::Picture* p = w.world().pictures().get(live[0]->picture);
      ASSERT_NE(p, nullptr) << s.kind;
      EXPECT_EQ(live[0]->x - p->originX, s.x) << s.kind;
      EXPECT_EQ(live[0]->y - p->originY, s.y) << s.kind;
      EXPECT_EQ(p->width, s.w) << s.kind;
      EXPECT_EQ(p->height, s.h) << s.kind;
    }
    w.frames(70);  // the landed controls at rest, the swatches and the title badge included
    for (const char* kind : kLandedControls)
      for (core::Instance* i : w.world().all(kind)) {
        if (!i->box().valid || !i->visible) continue;
        core::Box::Bounds b = i->box().bounds();
        for (const Slot* c : rowsOf(Role::Control)) {
          // The theme knob lies under the note-name key on purpose: the key hides it until its first
          // release leaves the key invisible, and turning the knob does nothing but turn it.
          if (std::string(kind) == "object30" && std::string(c->kind) == "tus_aca") continue;
          EXPECT_FALSE(overlap({b.left, b.top, b.right, b.bottom}, rectOf(*c)))
              << screen << " " << kind << " / " << c->kind;
        }
      }
  }
}

}  // namespace
}  // namespace velmo::testing
