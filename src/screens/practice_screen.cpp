#include "screens/practice_screen.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// `cal` gives the screen the keyboard's default voice, which the letter keys play; it also plays the
// keypad and arrow keys, as on the keyboard screen.
constexpr Spot kBed[] = {
    {"cal", 0, 0},
    {"harf_klavye_yatagi", 10, 300},
};
constexpr const char* kLetterKeys[] = {"kalindo", "kalinre", "kalinmi", "kalinfa", "kalinsol",
                                       "kalinla", "kalinsi", "incedo",  "incere",  "incemi",
                                       "incefa",  "incesol", "incela"};
constexpr const char* kSolfegePads[] = {"odos", "o_res", "oo_mi", "oo_fa"};
// The nudge buttons over the pads, and the bend handler between them.
constexpr Spot kNudges[] = {
    {"a_2", 250, 140}, {"a_1", 310, 140}, {"object16", 375, 142},
    {"a1", 440, 140},  {"a2", 500, 140},  {"a_3", 0, 0},
};

}  // namespace

void layOutPracticeScreen(core::ScreenRegistry& screens) {
  screens.add(kPracticeScreen);
  place(screens, kPracticeScreen, kBed);
  // Black keys between do-re, re-mi, fa-sol, sol-la, la-si and again an octave up, 40 wide on the edge.
  for (double edge : {70, 130, 250, 310, 370, 490, 550, 670, 730})
    screens.place(kPracticeScreen, "harf_siyah_tus", edge - 20, 291);
  double x = 10;
  for (const char* key : kLetterKeys) {
    screens.place(kPracticeScreen, key, x, 300);
    x += 60;
  }
  x = 250;
  for (const char* pad : kSolfegePads) {
    screens.place(kPracticeScreen, pad, x, 200);
    x += 76;
  }
  place(screens, kPracticeScreen, kNudges);
}

}  // namespace velmo::screens
