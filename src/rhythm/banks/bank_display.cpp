#include "rhythm/banks/bank_display.hpp"

#include "app/context.hpp"
#include "rhythm/banks/bank_names.hpp"
#include "rhythm/controls/display_fade.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm::banks {
namespace {

// Timers 0..5: alpha 0.2, 0.4, 0.6, 0.8, 0.9 and 1 at 2, 4 .. 12 frames after creation.
class BankLamp : public app::Object {
 public:
  static constexpr double kAlphas[] = {0.2, 0.4, 0.6, 0.8, 0.9, 1};
  void onCreate() override {
    alpha = 0;
    for (int k = 0; k < 6; ++k) setTimer(k, 2 * (k + 1));
  }
  void onTimer(int index) override {
    if (index >= 0 && index < 6) alpha = kAlphas[index];
  }
};

// The indicator and its second layer: the display fade-in, and a y scale that grows by 0.02 a frame
// from 0 until its 50th frame, where it is 1 exactly and stays, both scales held at 1.
class Indicator : public app::Object {
 public:
  static constexpr int kUnfoldFrames = 50;
  static constexpr double kUnfoldStep = 0.02;
  static constexpr int kLayerTimer = 6;
  static constexpr int kLayerFrames = 30;

  void onCreate() override {
    startDisplayFade(*this);
    xscale = 1;
    yscale = 0;
    if (isKind(kIndicator)) setTimer(kLayerTimer, kLayerFrames);
  }
  void onTimer(int index) override {
    displayFadeTimer(*this, index);
    if (index == kLayerTimer) world().create(kIndicatorLayer, x, y);
  }
  void onStep() override {
    if (unfolded_ < kUnfoldFrames) {
      ++unfolded_;
      yscale = unfolded_ == kUnfoldFrames ? 1 : unfolded_ * kUnfoldStep;
      if (unfolded_ < kUnfoldFrames) return;
    }
    xscale = yscale = 1;
  }

 private:
  int unfolded_ = 0;
};

struct InfoButtonRow {
  const char* kind;
  const char* picture;  // what it puts on the bank picture
};
constexpr InfoButtonRow kInfoButtons[] = {
    {"b_a", "bank_asi"}, {"b_b", "bank_bsi"}, {"b_c", "bank_csi"},
    {"b_d", "bank_dsi"}, {"b_e", "banke_si"}, {"son_bank", "bankbninasi"},
};

class InfoButton : public app::Object {
 public:
  void onPress(const core::PointerEvent&) override {
    showPicture(world(), names::kBankPicture, kInfoButtons[static_cast<std::size_t>(row())].picture, 0, 1);
    swapPicture(world(), names::kVoiceBankDisplay, kBlankPicture);
  }
};

class Bank8Cover : public app::Object {
 public:
  static constexpr double kCaptionX = 280, kCaptionY = 90;
  void onCreate() override { depth -= 1; }
  void onStep() override { alpha = atBank8() ? 1 : 0; }
  void onPress(const core::PointerEvent&) override {
    // The caption belongs to the rhythm display; a screen without it gets none.
    if (atBank8() && world().kinds().find(kUpdateCaption) != core::kNoKind)
      world().create(kUpdateCaption, kCaptionX, kCaptionY);
  }

 private:
  bool atBank8() const { return g().abank == 8; }
};

}  // namespace

void registerBankDisplay(core::KindRegistry& kinds) {
  kinds.add<BankLamp>(names::kBankLamp).picture("ritimisik").depth(-11);
  kinds.add<Indicator>(kIndicator).picture("Ba").depth(-5);
  kinds.add<Indicator>(kIndicatorLayer).picture("aabankalar2").depth(-7);
  int row = 0;
  for (const InfoButtonRow& b : kInfoButtons) kinds.add<InfoButton>(b.kind, row++).picture(b.kind).depth(-10);
  // Over style buttons 9 and 10, which play nothing in bank 8.
  kinds.add<Bank8Cover>(kBank8Cover).picture("kap_tusluklar").depth(-11);
}

}  // namespace velmo::rhythm::banks
