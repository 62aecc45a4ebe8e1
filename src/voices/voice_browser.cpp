#include "voices/voice_browser.hpp"

#include <string>

#include "app/main_screen_set.hpp"
#include "app/unlock_groups.hpp"
#include "voices/ad_unlock.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {
namespace {

// Columns 0 to 5 hold NO:01 .. NO:36 row by row; NO:37 .. NO:50 and the kit hits fill columns 6 to 9
// in an order of their own.
constexpr VoiceGrid kGrid = {{
    {1, 2, 3, 4, 5, 6, 37, 38, 39, 78},
    {7, 8, 9, 10, 11, 12, 43, 44, 45, 79},
    {13, 14, 15, 16, 17, 18, 49, 50, 46, 80},
    {19, 20, 21, 22, 23, 24, 40, 41, 42, 73},
    {25, 26, 27, 28, 29, 30, 47, 48, 76, 82},
    {31, 32, 33, 34, 35, 36, 0, 75, 77, 83},
}};

}  // namespace

const VoiceGrid& voiceGrid() {
  return kGrid;
}

void VoiceBrowserOpener::onRelease(const core::PointerEvent&) {
  core::World& w = world();
  for (int number = 1; number <= app::kVoiceGroupCount; ++number)
    app::readGroupAndCoverIfLocked(w, g(), services().settings, *app::unlockGroup(number));
  app::deactivateMainScreenSet(w);
  w.create(kBackdrop, 0, 0);
  w.create(kCloseButton, kCloseX, kCloseY);
  w.create(kVoiceTitle, kTitleX, kTitleY);
  w.create(kSwipeStarter, kSwipeX, kSwipeY);
  w.create(kScrollStrip, kStripX, kStripY);
  // `b_ses_1` first: its creation resets assignment mode and reloads the slots the stars show.
  w.create("b_ses_1", cellX(0), cellY(0));
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      int number = kGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (number == 1) continue;
      w.create(number == 0 ? std::string(kEmptyTile) : "b_ses_" + std::to_string(number), cellX(c), cellY(r));
    }
}

void registerVoiceBrowserOpener(core::KindRegistry& kinds) {
  kinds.add<VoiceBrowserOpener>(kVoiceBrowserOpener).picture(kVoiceBrowserOpener);
}

}  // namespace velmo::voices
