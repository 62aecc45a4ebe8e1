/*
 * Drives four decorations from their own step and timer events and looks up the theme tint for one
 * of them. Both cover plates share a class, and the row given at registration tells them apart:
 * only row 0 follows the theme. The other two kinds animate from creation and then hold their
 * final look.
 */
#include "rhythm/display/cover_plates.hpp"

#include <algorithm>
#include <iterator>

#include "app/context.hpp"
#include "platform/services/device.hpp"
#include "platform/services/services.hpp"

namespace velmo::rhythm {
namespace {

constexpr double kPlateDepth = -13;  // over the display and the bank switches it covers

class CoverPlate : public app::Object {
 public:
  void onStep() override {
    const services::Network* network = services().network;
    // Without a network service the plate counts the device as offline and shows.
    alpha = network && network->online() ? 0 : 1;
    if (row() != 0) return;
    // A tint of -1, as for theme 9, leaves blend untouched.
    if (const int tint = bankPlateTint(g().renk); tint >= 0) blend = tint;
  }
};

class BlackVeil : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onStep() override { alpha = std::min(alpha + 0.05, 0.5); }
};

struct FadeStage {
  int frames;
  double alpha;
};
constexpr FadeStage kPlateFade[] = {{30, 0.2}, {32, 0.4}, {34, 0.6}, {36, 0.8}, {38, 0.9}, {40, 1}};

class UnfoldingPlate : public app::Object {
 public:
  void onCreate() override {
    alpha = 0;
    xscale = 1;
    yscale = 0;
    b_kapas5 = 0;
    for (int k = 0; k < static_cast<int>(std::size(kPlateFade)); ++k) setTimer(k, kPlateFade[k].frames);
  }
  void onTimer(int index) override {
    if (index >= 0 && index < static_cast<int>(std::size(kPlateFade))) alpha = kPlateFade[index].alpha;
  }
  // Timers bring alpha to 1 at frame 40, while the height needs about 50 steps at 0.02; the step
  // that passes 1 also sets both scales to exactly 1.
  void onStep() override {
    if (b_kapas5 == 0) {
      yscale += 0.02;
      if (yscale > 1) b_kapas5 = 2;
    }
    if (b_kapas5 == 2) xscale = yscale = 1;
  }

 private:
  int b_kapas5 = 0;
};

}  // namespace

int bankPlateTint(double renk) {
  for (std::size_t k = 0; k < std::size(kBankPlateTints); ++k)
    if (renk == static_cast<double>(k)) return kBankPlateTints[k];
  return -1;
}

void registerCoverPlates(core::KindRegistry& kinds) {
  kinds.add<CoverPlate>(names::kBankPlate, 0).picture("irimvabss").depth(kPlateDepth);
  kinds.add<CoverPlate>(names::kTopCover, 1).picture("ritim_ust_kara").depth(kPlateDepth);
  kinds.add<BlackVeil>(names::kBlackVeil).picture("kara_saydam");
  kinds.add<UnfoldingPlate>(names::kUnfoldingPlate).picture("ppm_plaka");
}

}  // namespace velmo::rhythm
