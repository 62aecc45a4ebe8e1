/*
 * One class serves five plates, told apart by the row number given at registration. Creation sets
 * up each row; the step then picks the picture from the shared `isim` and `dil`, so a title chosen
 * elsewhere shows without any call to the plate. The start-up row alone moves and answers a
 * release, which waits in a flag until the sounds are loaded.
 */
#include "shell/nameplates.hpp"

#include "shell/name_screen_names.hpp"
#include "shell/shell_names.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {
namespace {

enum Row { kStartUp, kPreview, kPreviewNew, kSongRoom, kKeyboard };

constexpr double kKeyboardSparkles[][2] = {{10, 0},  {20, 0},  {30, 0},  {40, 0}, {-10, 0},
                                           {-20, 0}, {-30, 0}, {-35, 0}, {-40, 0}};
constexpr double kSparkleLevel = 50, kHeadLevel = 98;

// The start-up plate's three speeds, by the frame after its creation they start in.
constexpr int kSlowFrom = 100, kFastFrom = 190;
constexpr double kFirstSpeed = 5, kSlowSpeed = 0.5, kFastSpeed = 10;

}  // namespace

void Nameplate::onCreate() {
  switch (row()) {
    case kStartUp:
      g().isim = 0;
      g().dil = 0;
      setMotion(-kFirstSpeed, 0);
      setTimer(0, kSlowFrom);
      setTimer(1, kFastFrom);
      break;
    case kPreview:
      g().isim = 0;
      break;
    case kPreviewNew:
      g().isim = 0;
      xscale = yscale = 1;
      x -= 50;
      break;
    case kSongRoom:
      xscale = yscale = 0.7;
      break;
    case kKeyboard:
      // Level and title are tested once, here, so both must be loaded before this plate is
      // created. The offsets are added unscaled: the sparkles reach 40 px to either side although
      // the plate is drawn at half size.
      if (g().levelt >= kSparkleLevel)
        for (const auto& offset : kKeyboardSparkles) world().create(kSparkle, x + offset[0], y + offset[1]);
      if (g().isim == kMissionComplete && g().levelt >= kHeadLevel) world().create("o_kafa_org1", x, y);
      xscale = yscale = 0.5;
      break;
  }
}

void Nameplate::onStep() {
  // A release on the loading screen leads on once the sounds are in, so the keyboard never opens mute.
  if (leaveWhenLoaded_ && soundsLoaded()) {
    leaveWhenLoaded_ = false;
    world().gotoScreen(kOpeningScreen);
    return;
  }
  if (row() == kPreviewNew) return;
  if (auto shown = platePicture(g().isim, g().dil, row() == kKeyboard)) setPicture(*shown);
}

// The plate covers about 500 px by frame 100 and some 45 more by frame 190, before the fast exit.
void Nameplate::onTimer(int index) {
  setMotion(index == 0 ? -kSlowSpeed : -kFastSpeed, 0);
}

void Nameplate::onReleaseAnywhere(const core::PointerEvent&) {
  if (row() != kStartUp) return;
  if (soundsLoaded())
    world().gotoScreen(kOpeningScreen);
  else
    leaveWhenLoaded_ = true;
}

void registerNameplates(core::KindRegistry& kinds) {
  kinds.add<Nameplate>("AD_1", kStartUp).picture("A");
  kinds.add<Nameplate>(kPreviewPlate, kPreview).picture("A");
  kinds.add<Nameplate>("ad11_new", kPreviewNew).picture("isim_plaka");
  kinds.add<Nameplate>("ad_arada", kSongRoom).picture("A");
  kinds.add<Nameplate>("ad_org", kKeyboard).picture("A").depth(-20);
}

}  // namespace velmo::shell
