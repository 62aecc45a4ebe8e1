#include "screens/keyboard_tour.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// Bubble 1 and bubble 4 take touches, so they lie on the display, where no control stands; bubble 1
// makes bubble 2 over tab B, bubble 4 a bubble 6 that points up at the note-name key and, once pressed,
// becomes bubble 5 pointing down at variation 3. Bubble 3 hangs under bank 6. The order is the tour's:
// bubble 1 clears and the loader then reads the tour flag that bubbles 3 and 4 ask.
constexpr Spot kTour[] = {
    {"o_tan_t_m", 323, 91},
    {"goster_ayar", 0, 0},
    {"o_tan3", 396, 200},
    {"o_tan4", 410, 96},
};

// The page over the middle of the rhythm band, clear of the menu's drop-down at its left and above the
// keys, which stay playable; next and close in its title row, left and right of the title.
constexpr Spot kIntroPages[] = {
    {"taniitim_sayfalar", 240, 96},
    {"diger_sayfaya", 248, 102},
    {"syfas_kapat", 656, 102},
};

}  // namespace

void layOutKeyboardTour(core::ScreenRegistry& screens, std::string_view screen) {
  place(screens, screen, kTour);
}

void layOutIntroPages(core::ScreenRegistry& screens, std::string_view screen) {
  place(screens, screen, kIntroPages);
}

}  // namespace velmo::screens
