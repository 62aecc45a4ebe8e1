#include "shell/loading_caption.hpp"

#include "app/ad_points.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {
namespace {

enum Row { kRoom0Caption, kNameChangeCaption };
constexpr int kHandOverTimer = 0;
constexpr int kNameChangeFrames = 150;

}  // namespace

void LoadingCaption::onCreate() {
  if (row() == kRoom0Caption) {
    if (services().power) services().power->setPowerSaving(false);
  } else {
    setTimer(kHandOverTimer, kNameChangeFrames);
  }
}

void LoadingCaption::onTimer(int index) {
  if (index != kHandOverTimer) return;
  // The name-change screen has no room for a banner; it goes whether or not one was showing.
  app::removeBannerAd(services());
  world().gotoScreen(kNameChangeScreen);
}

void LoadingCaption::onDrawOverlay(gfx::Canvas& canvas) {
  canvas.setFont("caption_font");
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.text(x, y, text(g().dil));
}

void registerLoadingCaptions(core::KindRegistry& kinds) {
  kinds.add<LoadingCaption>("loadin_room0", kRoom0Caption);
  kinds.add<LoadingCaption>("loading_isimler", kNameChangeCaption);
}

}  // namespace velmo::shell
