#pragma once
// The auto-bass switch: the on form `baslar_cal` starts a bass sample under six of the white keys and
// keeps its handle in `yanki`; the off form `baslar_kap` does nothing but wait to be pressed. A press
// turns one form into the other in place; turning on runs the on form's creation step, which lights
// the switch up (an animation at 0.7 frames a frame, then the lit picture after 15 frames).

#include <array>
#include <string_view>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::keyboard {

struct BassKey {
  int code;
  std::string_view sample;   // for every voice but 39
  std::string_view voice39;  // voice 39 has bass samples of its own
};

// In the order the on form tests them.
inline constexpr std::array<BassKey, 6> kBassTable = {{
    {96, "basdo1", "aa_34"},
    {38, "basmi2", "mix"},
    {101, "basmi2", "lax"},
    {97, "basla4", "idox"},
    {99, "basince_do5", "aa_34"},
    {102, "basfa3", "aa_34"},
}};

inline constexpr const char* kAutoBassOn = "baslar_cal";
inline constexpr const char* kAutoBassOff = "baslar_kap";

class AutoBass : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;

 private:
  bool on() const { return row() == 0; }
};

void registerAutoBass(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
