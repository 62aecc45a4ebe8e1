#pragma once
// The practice keyboard's nudge line: four note keys (do re mi fa, samples `sdo` `sre` `smi` `sfa`)
// that sound one note at a time and follow the nudge level `ses`; the four nudge buttons that set the
// level while touched and show it on the bend indicator; and `a_3`, which drops the level while F9 is
// held and applies it to `kem_do`. A level of -3..5 gives the rate 1 + level / 100.
//
// The rates they set belong to the samples themselves and would reach every later play of those
// samples on any screen, so each object sets its sample back to its recorded rate when it goes.

#include <optional>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

// The rate a nudge level gives, or none for a level outside the table (the rate then stays).
std::optional<double> nudgeRate(double level);

// An object that keeps one sample's own rate on the nudge level, and resets it when it goes.
class NudgedSample : public app::Object {
 protected:
  void resetRate(std::string_view sample);
  void follow(std::string_view sample);
  void restore(std::string_view sample);

 private:
  double applied_ = 1;
};

class NudgeNoteKey : public NudgedSample {
 public:
  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override { play(); }
  void onKeyPress(int code) override;

 private:
  void play();
};

class NudgeButton : public app::Object {
 public:
  void onCreate() override;
  void onHeld(const core::PointerEvent&) override;
  void onTimer(int index) override;
};

// `a_3`: F9 read straight from the keyboard's state, not from the frame's key events.
class NudgeKeyHold : public NudgedSample {
 public:
  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onTimer(int index) override;
};

void registerNudgeLine(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
