/*
 * Runs the register function of each pad, display and tempo group on the same kind registry, so
 * that one call makes their kinds known; a new group needs its header and its call added here to
 * be registered along with them.
 */
#include "rhythm/pads_tempo_display.hpp"

#include "rhythm/display/rhythm_display.hpp"
#include "rhythm/pads/accent_engine.hpp"
#include "rhythm/pads/accent_flashes.hpp"
#include "rhythm/pads/effect_pads.hpp"
#include "rhythm/tempo/tempo_buttons.hpp"
#include "rhythm/tempo/tempo_dial.hpp"
#include "rhythm/tempo/tempo_knob.hpp"
#include "rhythm/tempo/tempo_zones.hpp"
#include "rhythm/tempo/wheel_banners.hpp"
#include "rhythm/tempo/wheel_lights.hpp"

namespace velmo::rhythm {

void registerPadsTempoAndDisplay(core::KindRegistry& kinds) {
  registerAccentEngine(kinds);
  registerAccentFlashes(kinds);
  registerEffectPads(kinds);
  registerRhythmDisplay(kinds);
  registerTempoKnob(kinds);
  registerTempoZones(kinds);
  registerTempoButtons(kinds);
  registerWheelLights(kinds);
  registerWheelBanners(kinds);
  registerTempoDial(kinds);
}

}  // namespace velmo::rhythm
