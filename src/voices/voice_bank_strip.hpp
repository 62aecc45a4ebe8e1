#pragma once
// The voice bank's strip `ses_bank` (unfolds over its first 50 frames, fading in between frames 30 and
// 40, and lays its overlay `aases_bank_acik` at frame 25) and the bank letter plate `o_a_bank`, seen
// only while the device is offline, tinted by the colour theme.

#include "app/context.hpp"

namespace velmo::voices {

inline constexpr const char* kBankStrip = "ses_bank";
inline constexpr const char* kStripOverlay = "aases_bank_acik";
inline constexpr const char* kBankPlate = "o_a_bank";

// A tint written #RRGGBB as the blend colour the drawing takes (red in the low byte).
constexpr int blendOf(int rgb) {
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

class BankStrip : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  int unfoldFlag() const { return b_kapas5_; }

 private:
  int b_kapas5_ = 0;  // 0 while unfolding, 2 once unfolded
};

class BankPlate : public app::Object {
 public:
  void onStep() override;
};

void registerVoiceBankStrip(core::KindRegistry& kinds);

}  // namespace velmo::voices
