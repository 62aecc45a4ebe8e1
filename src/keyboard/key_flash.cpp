#include "keyboard/key_flash.hpp"

#include "keyboard/layout_tables.hpp"

namespace velmo::keyboard {
namespace {

// How far in front of the keys each flash is drawn.
constexpr double kWhiteFlashNearer = 300;
constexpr double kBlackFlashNearer = 3050;
constexpr double kFadePerFrame = 0.1;
constexpr int kFadeTimer = 0;
constexpr int kFadeFrames = 100;

// The flashes' glows, drawn over the key they light.
constexpr const char* kWhiteFlashPicture = "isik_le_kara";
constexpr const char* kBlackFlashPicture = "isik_le_siyah";

}  // namespace

void WhiteKeyFlash::onCreate() {
  depth -= kWhiteFlashNearer;
}

void BlackKeyFlash::onCreate() {
  depth -= kBlackFlashNearer;
  yokim_ = 0;
  // While any other key stays held no flash fades, so a key struck again and again would stack one
  // flash per stroke. One that has not begun to fade looks exactly like the new one in its place: the
  // new one takes its place, and a key has at most one unfaded flash.
  for (core::Instance* other : world().all(kindName())) {
    auto* flash = static_cast<BlackKeyFlash*>(other);
    if (flash != this && !flash->fading() && flash->x == x && flash->y == y) world().destroy(*flash);
  }
}

void BlackKeyFlash::onStep() {
  if (yokim_ == 0 && !keys().anyCodeHeld()) {
    yokim_ = 1;
    setTimer(kFadeTimer, kFadeFrames);
  }
  if (yokim_ == 1) alpha -= kFadePerFrame;
}

void BlackKeyFlash::onTimer(int index) {
  if (index == kFadeTimer) destroy();
}

void registerFlashes(core::KindRegistry& kinds) {
  kinds.add<WhiteKeyFlash>(std::string(kWhiteFlash)).picture(kWhiteFlashPicture);
  kinds.add<BlackKeyFlash>(std::string(kBlackFlash)).picture(kBlackFlashPicture);
}

}  // namespace velmo::keyboard
