#include "screens/task_screen.hpp"

#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// The buttons in a column under the logo; the info panel opens at the left, clear of them, and the
// logo brings the illustration in at the bottom right.
constexpr Spot kTask[] = {
    {"o_logo2", 400, 60},        {"gorev_basla", 400, 190},    {"o_nedir_bu", 400, 272},
    {"o_yardim_iste", 400, 344}, {"o_tanitim_gorev", 16, 112},
};

}  // namespace

void layOutTaskScreen(core::ScreenRegistry& screens) {
  place(screens, kTaskScreen, kTask);
}

}  // namespace velmo::screens
