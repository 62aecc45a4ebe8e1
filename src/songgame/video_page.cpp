/*
 * Each row of one table pairs a button's kind with its picture, link and animation speed.
 * Registration hands every button kind its row index, and VideoButton uses that index to find its
 * speed on creation and its link on press. The back button stands apart: it counts its own slide
 * steps and leads to another screen.
 */
#include "songgame/video_page.hpp"

#include <algorithm>

#include "app/context.hpp"
#include "app/links.hpp"

namespace velmo::songgame {
namespace {

constexpr double kFadeStep = 0.01;
constexpr double kSlideStep = 15;
constexpr int kSlideFrames = 20;

constexpr VideoButtonRow kButtons[] = {
    {"o_1video", "video_ders_1", "lesson_video_1", 1},
    {"o_2video", "video_ders_2", "lesson_video_2", 1},
    {"o_3video", "video_ders_3", "lesson_video_3", 1},
    {"o_4video", "video_ders_4", "lesson_video_4", 1},
    {"o_5video", "video_ders_5", "lesson_video_5", 1},
    {"o_6_video", "video_ders_6", "lesson_video_6", 1},
    {"o_7_video", "video_ders_7", "lesson_video_7", 1},
    {"o_10_video_devam_edecek", "video_ders_8", "lesson_video_8", 0.5},
    {"o_11_video", "video_ders_9", "lesson_video_9", 0.5},
    {"o_se_ve_riitim", "video_sesler_ritimler", "voices_rhythms_video", 1},
};

class VideoButton : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    frameSpeed = kButtons[row()].frameSpeed;
  }
  // At 0.01 a step, full opacity takes about 100 steps; the cap keeps alpha from growing past 1.
  void onStep() override { alpha = std::min(1.0, alpha + kFadeStep); }
  void onPress(const core::PointerEvent&) override { app::openLink(services(), kButtons[row()].link); }
};

class VideoBack : public app::Object {
 public:
  void onStep() override {
    // Counting steps rather than testing x ends the slide after 20 moves of 15, the 300 pixels of
    // kVideoBackSlide, wherever the button was placed.
    if (moved_ == kSlideFrames) return;
    x -= kSlideStep;
    ++moved_;
  }
  void onPress(const core::PointerEvent&) override { world().gotoScreen("room261"); }

 private:
  int moved_ = 0;
};

}  // namespace

std::span<const VideoButtonRow> videoButtons() {
  return kButtons;
}

void registerVideoPageKinds(core::KindRegistry& kinds) {
  for (int r = 0; r < static_cast<int>(std::size(kButtons)); ++r)
    kinds.add<VideoButton>(kButtons[r].kind, r).picture(kButtons[r].picture).depth(-10);
  kinds.add<VideoBack>("video_geri_tuss").picture("video_geri").depth(-10);
}

}  // namespace velmo::songgame
