#include "voices/voice_bank_strip.hpp"

#include "app/theme_index.hpp"

namespace velmo::voices {
namespace {

constexpr double kStripDepth = -5;
constexpr double kPlateDepth = -14;  // in front of the display's offline cover, on which it is seen
constexpr int kOverlayTimer = 0;
constexpr int kOverlayAt = 25;
// Timers 1..6: the opacity steps of the fade-in.
constexpr struct {
  int at;
  double alpha;
} kFade[] = {{30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 0.9}, {40, 1}};
constexpr double kUnfoldStep = 0.02;

// The plate's tint by colour theme, as #RRGGBB; themes 8..12 keep the last one.
constexpr int kPlateTint[] = {0xFF0000, 0xFF0000, 0x00FF00, 0xC0C0C0, 0xFFA040, 0x00FFFF, 0xC0C0C0, 0xFFFF00};

}  // namespace

void BankStrip::onCreate() {
  alpha = 0;
  depth = kStripDepth;
  xscale = 1;
  yscale = 0;
  b_kapas5_ = 0;
  setTimer(kOverlayTimer, kOverlayAt);
  for (int k = 0; k < static_cast<int>(std::size(kFade)); ++k) setTimer(k + 1, kFade[k].at);
}

void BankStrip::onTimer(int index) {
  if (index == kOverlayTimer)
    world().create(kStripOverlay, x, y);
  else
    alpha = kFade[index - 1].alpha;
}

void BankStrip::onStep() {
  if (b_kapas5_ == 0) {
    yscale += kUnfoldStep;
    if (yscale > 1) b_kapas5_ = 2;
  }
  if (b_kapas5_ == 2) xscale = yscale = 1;
}

void BankPlate::onStep() {
  if (auto theme = app::themeRow(g().renk, std::size(kPlateTint))) blend = blendOf(kPlateTint[*theme]);
  const auto& network = services().network;
  alpha = network && network->online() ? 0 : 1;
}

void registerVoiceBankStrip(core::KindRegistry& kinds) {
  kinds.add<BankStrip>(kBankStrip).picture("ses_bank_Ba").depth(kStripDepth);
  kinds.add<app::Object>(kStripOverlay).picture(kStripOverlay).depth(kStripDepth - 1);
  kinds.add<BankPlate>(kBankPlate).picture("a_bank_a").depth(kPlateDepth);
}

}  // namespace velmo::voices
