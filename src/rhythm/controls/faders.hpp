#pragma once
// The voice fader and the rhythm fader: a bar makes its handle, which follows a held finger up and
// down its travel; seven invisible zones along the travel set the fader's lamp count and turn (voice)
// or brighten (rhythm) its indicator while an indicator exists; seven lamps show the count. They
// change no gain and no sound. Everything but the handles stands where the screen places it.

#include <string>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::rhythm {

struct FaderRow {
  const char* bar;
  const char* handle;
  const char* tag;
  double app::Globals::*lampCount;
  const char* zones[7];
  const char* indicator;
  bool indicatorTurns;  // the voice indicator takes the zone's angle, the rhythm one its alpha
  const char* lamps[7];
};

inline constexpr FaderRow kFaders[] = {
    {"obj_HueBar",
     "obj_Slider",
     "Hue",
     &app::Globals::ses_lamba_sayisi,
     {"vol1", "vol2", "vol3", "vol4", "vol5", "vol6", "vol7"},
     "obj_Thing",
     true,
     {"o_ses_", "o_ses_2", "o_ses_3", "o_ses_4", "o_ses_5", "o_ses_6", "o_ses_7"}},
    {"obj_HueBar33",
     "obj_Slider34",
     "Hue2",
     &app::Globals::ritim_lamba_sayisi,
     {"rit1", "rit2", "rit3", "rit4", "rit5", "rit6", "rit7"},
     "obj_Thing32",
     false,
     {"o_ses_25", "o_ses_226", "o_ses_327", "o_ses_428", "o_ses_529", "o_ses_630", "o_ses_731"}},
};

// What zone k (1..7) gives its fader's indicator: the voice angle and the rhythm alpha.
inline constexpr double kZoneAngles[7] = {0, 30, 60, 90, 120, 150, 180};
inline constexpr double kZoneAlphas[7] = {0, 0.2, 0.4, 0.6, 0.8, 0.9, 1};

class FaderHandle : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onHeld(const core::PointerEvent& e) override;
  void onHeldAnywhere(const core::PointerEvent& e) override;
  void onReleaseAnywhere(const core::PointerEvent&) override { held = false; }

  std::string assign;
  double barWidth = 0;
  bool held = false;
  double minX = 0, maxX = 0;

 private:
  bool limitsSet_ = false;
  int pointer_ = -1;
  double touchY_ = 0;
};

void registerFaders(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
