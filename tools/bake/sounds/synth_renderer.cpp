#include "sounds/synth_renderer.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "support/note_tuning.hpp"
#include "support/pitch_estimate.hpp"

namespace velmo::bake {

namespace {

// FluidSynth works in blocks of 64 frames and applies a note-on at the next block. Rendering whole blocks
// only keeps every note starting on a block edge, so a render never depends on what was rendered before.
constexpr int kBlock = 64;
constexpr int kMelodicChannel = 0;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;

void quiet(int, const char*, void*) {}

// FluidR3 keeps its kits as presets of bank 128; an AVL soundfont holds one kit, its preset 0 of bank 0.
int drumBank(const SourceLayer& layer) {
  return layer.font == kFluidGm ? kDrumBank : 0;
}
int drumPreset(const SourceLayer& layer) {
  return layer.font == kFluidGm ? layer.bank : 0;
}

std::size_t wholeBlocks(double seconds) {
  auto frames = static_cast<std::size_t>(std::ceil(seconds * kSampleRate));
  return (frames + kBlock - 1) / kBlock * kBlock;
}

}  // namespace

void SynthRenderer::prepare() {
  // Warnings about unused soundfont generators are noise in a build log; errors still print.
  fluid_set_log_function(FLUID_WARN, quiet, nullptr);
  fluid_set_log_function(FLUID_INFO, quiet, nullptr);
  fluid_set_log_function(FLUID_DBG, quiet, nullptr);
  // The first synth fills FluidSynth's shared tables; later ones, on any thread, only read them.
  fluid_settings_t* settings = new_fluid_settings();
  delete_fluid_synth(new_fluid_synth(settings));
  delete_fluid_settings(settings);
}

std::unique_ptr<SynthRenderer> SynthRenderer::open(const std::vector<std::string>& soundfonts,
                                                   std::string* error) {
  std::unique_ptr<SynthRenderer> renderer(new SynthRenderer);
  renderer->settings_ = new_fluid_settings();
  auto* settings = renderer->settings_;
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  // Reverb and chorus off: the app adds its own room, and the baked bytes must not depend on effect state.
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings, "synth.polyphony", 64);
  // The whole soundfont is loaded once into FluidSynth's sample cache and shared by every synth that loads
  // the same file; loading per preset instead races between synths on different threads.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  renderer->synth_ = new_fluid_synth(settings);
  if (!renderer->synth_) {
    if (error) *error = "cannot start FluidSynth";
    return nullptr;
  }
  for (std::size_t i = 0; i < soundfonts.size() && i < kSoundfontCount; ++i) {
    if (soundfonts[i].empty()) continue;
    int id = fluid_synth_sfload(renderer->synth_, soundfonts[i].c_str(), 0);
    if (id == FLUID_FAILED) {
      if (error) *error = "cannot load the soundfont " + soundfonts[i];
      return nullptr;
    }
    renderer->fonts_[i] = id;
  }
  return renderer;
}

SynthRenderer::~SynthRenderer() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void SynthRenderer::reset() {
  fluid_synth_all_sounds_off(synth_, -1);
  fluid_synth_system_reset(synth_);
}

AudioBuffer SynthRenderer::renderNote(const SourceLayer& layer, int key, double tuneCents, int velocity,
                                      double hold, double tail) {
  reset();
  int channel = layer.drum ? kDrumChannel : kMelodicChannel;
  if (layer.drum) {
    fluid_synth_program_select(synth_, channel, fonts_[layer.font], drumBank(layer), drumPreset(layer));
    key = layer.drumNote;
  } else {
    fluid_synth_program_select(synth_, channel, fonts_[layer.font], layer.bank, layer.program);
    std::array<double, 128> pitches;
    for (int k = 0; k < 128; ++k) pitches[static_cast<std::size_t>(k)] = 100.0 * k;
    pitches[static_cast<std::size_t>(key)] += tuneCents;
    fluid_synth_activate_key_tuning(synth_, 0, 0, "baker", pitches.data(), 0);
    fluid_synth_activate_tuning(synth_, channel, 0, 0, 0);
  }

  std::size_t holdFrames = wholeBlocks(hold);
  std::size_t totalFrames = holdFrames + wholeBlocks(tail);
  AudioBuffer out;
  out.channels = 2;
  out.resize(totalFrames);
  std::vector<float> left(kBlock), right(kBlock);
  fluid_synth_noteon(synth_, channel, key, velocity);
  std::size_t frame = 0;
  for (; frame < totalFrames; frame += kBlock) {
    if (frame == holdFrames) fluid_synth_noteoff(synth_, channel, key);
    if (frame > holdFrames && fluid_synth_get_active_voice_count(synth_) == 0) break;
    fluid_synth_write_float(synth_, kBlock, left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < kBlock; ++i) {
      out.at(frame + i, 0) = left[i];
      out.at(frame + i, 1) = right[i];
    }
  }
  out.samples.resize(frame * 2);
  if (!layer.drum) fluid_synth_deactivate_tuning(synth_, channel, 0);
  return out;
}

bool SynthRenderer::hasPreset(const SourceLayer& layer) const {
  int id = fonts_[layer.font];
  if (id < 0) return false;
  fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_, id);
  return font && fluid_sfont_get_preset(font, layer.drum ? drumBank(layer) : layer.bank,
                                        layer.drum ? drumPreset(layer) : layer.program) != nullptr;
}

double SynthRenderer::sampleDetune(const SourceLayer& layer, int key, int velocity) {
  if (layer.drum) return 0;
  auto id = std::make_tuple(layer.font, layer.bank, layer.program, key, velocity);
  if (auto found = detune_.find(id); found != detune_.end()) return found->second;
  constexpr double kHold = 0.6;
  AudioBuffer probe = renderNote(layer, key, 0, velocity, kHold, 0);
  double cents = noteErrorCents(mixToMono(probe), kHold, midiNoteHz(key)).value_or(0);
  // A sample that sounds most of a semitone away is an estimate gone wrong, not a detuned sample.
  if (std::fabs(cents) > 80) cents = 0;
  detune_[id] = cents;
  return cents;
}

}  // namespace velmo::bake
