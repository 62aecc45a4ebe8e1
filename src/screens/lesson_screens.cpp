#include "screens/lesson_screens.hpp"

#include "screens/placement.hpp"
#include "songgame/video_page.hpp"

namespace velmo::screens {
namespace {

// The video page: its ten buttons in two rows of five; the back button enters from beyond the right
// edge and rests in the bottom right corner.
constexpr double kVideoX = 30, kVideoStepX = 150, kVideoTop = 110, kVideoStepY = 140;
constexpr double kVideoBackX = 720, kVideoBackY = 430;

// The pages fill the screen; the finger moves right under them, beside the caption rising to their
// foot.
constexpr Spot kPages[] = {
    {"o_e_1", 0, 0},
    {"barmakla", 300, 425},
    {"gecebilirsin_yazisi", 400, 460},
};

// The practice: the demo note falls 320 px onto the hit line and halts there, the prompt beside it;
// the practice note starts 120 px above the line and the end marker 120 px above the note, so at
// 2 px a frame the note meets the line about 60 frames after the tap and the marker 60 frames later,
// while the second prompt (130 px under the note) waits.
constexpr Spot kPractice[] = {
    {"vurkac", 35, 288},    {"nota_dur", 240, -30}, {"yandi", 320, 278}, {"o_e_bas", 400, 90},
    {"parmak_o", 390, 306}, {"nota_ble", 500, 170}, {"sonum", 500, 50},
};

constexpr Spot kCompletion[] = {{"o_tamamlandi_basari", 400, 240}};

}  // namespace

void layOutLessonScreens(core::ScreenRegistry& screens) {
  int n = 0;
  for (const songgame::VideoButtonRow& b : songgame::videoButtons()) {
    screens.place("oda_videolar", b.kind, kVideoX + (n % 5) * kVideoStepX, kVideoTop + (n / 5) * kVideoStepY);
    ++n;
  }
  screens.place("oda_videolar", "video_geri_tuss", kVideoBackX + songgame::kVideoBackSlide, kVideoBackY);
  place(screens, "egitim_odasi", kPages);
  place(screens, "egitim_odasi_2", kPractice);
  place(screens, "tamamlandi_totorial", kCompletion);
}

}  // namespace velmo::screens
