#pragma once
// One FluidSynth instance with the soundfonts loaded, rendering one note at a time. The baker
// opens one per catalogue row (see main.cpp); nothing in it is shared between threads.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "sounds/source_recipe.hpp"
#include "support/audio_buffer.hpp"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace velmo::bake {

class SynthRenderer {
 public:
  // Once, on the main thread, before any worker opens a synth: FluidSynth's logging and shared tables are set
  // up by whoever comes first, without a lock.
  static void prepare();

  // `soundfonts` by SoundfontId; an empty path leaves that font out (its layers then have no preset).
  // Nothing, with `error` set, when a soundfont does not load.
  static std::unique_ptr<SynthRenderer> open(const std::vector<std::string>& soundfonts, std::string* error);
  ~SynthRenderer();
  SynthRenderer(const SynthRenderer&) = delete;
  SynthRenderer& operator=(const SynthRenderer&) = delete;

  // One layer alone, stereo: note-on at frame 0, note-off after `hold` seconds, then at most `tail` seconds
  // more, ending early once every voice has died. `tuneCents` moves the key's pitch (melodic layers only).
  AudioBuffer renderNote(const SourceLayer& layer, int key, double tuneCents, int velocity, double hold,
                         double tail);

  // Whether the soundfont holds the layer's preset (a melodic bank/program, or a drum kit).
  bool hasPreset(const SourceLayer& layer) const;

  // How many cents the soundfont's sample for this layer, key and velocity sounds off its equal-tempered
  // pitch; measured once, then remembered. Zero when the note has no clear pitch.
  double sampleDetune(const SourceLayer& layer, int key, int velocity);

 private:
  SynthRenderer() = default;
  void reset();

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int fonts_[kSoundfontCount] = {-1, -1, -1, -1, -1};
  std::map<std::tuple<int, int, int, int, int>, double> detune_;
};

}  // namespace velmo::bake
