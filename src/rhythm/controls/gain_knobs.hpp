#pragma once
// The two gain knobs: the bass knob `o_ritim_bass_tus` (the rhythm's bass band) and the rhythm-volume
// knob `o_ritim_volume_tus` (the rhythm group). A held finger turns a knob to point at it; its
// direction picks one of six levels and gains, applied every frame. Each knob paints its backing and
// one kind of glow, and shows its level on the overlay once the label flag `global.kapatbunu` is 0,
// followed by its legend, a word picture the screen places after the level.

#include <span>

#include "platform/audio/sound.hpp"
#include "platform/core/kind.hpp"

namespace velmo::rhythm {

// One angle band: above `above` degrees the group's gain is `gain` and the knob shows `level`.
struct GainBand {
  double above;
  double gain;
  int level;
};

// In test order: the last band whose `above` the angle exceeds wins; at exactly 0 none holds.
inline constexpr GainBand kGainBands[] = {{0, 1, 100},    {50, 0.8, 80},  {100, 0.6, 60},
                                          {150, 0.4, 40}, {200, 0.2, 20}, {300, 0, 0}};

// The band an angle falls in, or null at 0 and below (gain and level stay as they were).
const GainBand* gainBandOf(double angle);

namespace names {
inline constexpr const char* kBassKnob = "o_ritim_bass_tus";
inline constexpr const char* kVolumeKnob = "o_ritim_volume_tus";
inline constexpr const char* kBassBacking = "o_bass_volume_arka";
inline constexpr const char* kVolumeBacking = "o_ritim_volume_arka";
inline constexpr const char* kHeldGlow = "o_mavi_ef1";
inline constexpr const char* kFadingGlow = "o_mavi_ef2";
// The words after the levels on the display: BAS and RİTİM.
inline constexpr const char* kBassLegend = "o_bas_seviye_yazisi";
inline constexpr const char* kVolumeLegend = "o_ritim_seviye_yazisi";
}  // namespace names

void registerGainKnobs(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
