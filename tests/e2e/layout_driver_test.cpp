// Layout rules through the real binary's `print place`: what the keyboard screen draws in front of
// what, read from every instance's depth and box.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

struct Place {
  std::string kind;
  double x = 0, y = 0, depth = 0;
  bool visible = false;
  double left = 0, top = 0, right = 0, bottom = 0;
};

bool overlap(const Place& a, const Place& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The kinds active on the screen after `script`.
std::vector<std::string> kindsAfter(const std::string& screen, const std::string& script) {
  for (const std::string& event : eventsOf(runOnScreen(screen, script + "print kinds\n"), {"kinds"})) {
    std::istringstream in(event);
    std::string word, count, kind;
    in >> word >> count;
    std::vector<std::string> kinds;
    while (in >> kind) kinds.push_back(kind);
    return kinds;
  }
  return {};
}

// Every active instance after `script`, with its depth and box.
std::vector<Place> placesAfter(const std::string& screen, const std::string& script) {
  std::string asks = script;
  for (const std::string& kind : kindsAfter(screen, script)) asks += "print place " + kind + "\n";
  std::vector<Place> places;
  for (const std::string& event : eventsOf(runOnScreen(screen, asks), {"place"})) {
    std::istringstream in(event);
    std::string word;
    Place p;
    int visible = 0;
    if (in >> word >> p.kind >> p.x >> p.y >> p.depth >> visible >> p.left >> p.top >> p.right >> p.bottom) {
      p.visible = visible == 1;
      places.push_back(p);
    }
  }
  return places;
}

TEST(KeyboardLayout, TheSettingsCardDrawsInFrontOfEverythingItCovers) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    auto places = placesAfter(screen, "frames 60\ntap o_v_logo\nframes 30\n");
    const Place* card = nullptr;
    for (const Place& p : places)
      if (p.kind == "redist_acik") card = &p;
    ASSERT_NE(card, nullptr) << screen;
    int covered = 0;
    for (const Place& p : places) {
      if (&p == card || !p.visible || !overlap(p, *card)) continue;
      ++covered;
      EXPECT_GT(p.depth, card->depth) << screen << ": " << p.kind << " draws over the settings card";
    }
    EXPECT_GT(covered, 10) << screen;  // the display and the rhythm band's controls lie under it
  }
}

}  // namespace
}  // namespace velmo::testing
