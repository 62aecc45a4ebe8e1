#include "sounds/row_render.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "sounds/filters.hpp"
#include "sounds/finish.hpp"
#include "sounds/modal_drum.hpp"
#include "sounds/pluck_strike.hpp"
#include "sounds/source_recipe.hpp"
#include "sounds/speech.hpp"
#include "support/loop_mix.hpp"
#include "support/note_tuning.hpp"
#include "support/pitch_estimate.hpp"
#include "support/rhythm_pattern.hpp"

namespace velmo::bake {

namespace {

constexpr double kTuneToleranceCents = 0.3;
constexpr double kMaxCorrectionCents = 80;  // more is a mis-measurement, not a detuned sample
constexpr int kTunePasses = 3;
constexpr double kSilentDb = -80;
constexpr double kLoopHitTail = 4.0;  // seconds a loop's hit may ring (wrapped onto the loop's start)
constexpr double kRingSteadySeconds = 0.6;
constexpr std::size_t kHeldFadeIn =
    kSampleRate * 8 /
    1000;  // no reed or bow speaks within 8 ms  // a ring is tuned on its first half second past the attack
// The second string of a double course is met by the pick this much later.
constexpr std::size_t kCourseStrikeGap = kSampleRate * 6 / 1000;
// A loop whose channels differ by less than this (side under mid) is mono in content and is stored so.
constexpr double kMonoSideDb = -20;

std::size_t toFrames(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Adds `sound` into `into` from `frame` on, growing `into` as needed.
void addAt(AudioBuffer& into, const AudioBuffer& sound, std::size_t frame, double gain) {
  if (into.frames() < frame + sound.frames())
    into.samples.resize((frame + sound.frames()) * into.channels, 0.0f);
  for (std::size_t i = 0; i < sound.frames(); ++i)
    for (int c = 0; c < into.channels; ++c)
      into.at(frame + i, c) += static_cast<float>(gain * sound.at(i, c % sound.channels));
}

// One melodic layer at `pitch`, retuned until it measures within tolerance of equal temperament. Each pass
// corrects by what the last one measured; a few passes settle ensembles whose estimate moves with the tuning.
// `steady` is how long the note holds still (its steady stretch, see steadyStretch).
// `tuneOut` and `keyOut` take the tuning and key it settled on.
AudioBuffer renderTunedLayer(SynthRenderer& synth, const SourceLayer& layer, const LayeredSource& source,
                             NotePitch pitch, int velocity, double hold, double tail, double steady,
                             double& tuneOut, int& keyOut) {
  bool byPartials = source.tuneByPartials;
  int key = std::clamp(pitch.key + source.keyShift, 0, 127);
  double tune = pitch.cents + 100.0 * (pitch.key - key) - synth.sampleDetune(layer, key, velocity);
  AudioBuffer audio = synth.renderNote(layer, key, tune, velocity, hold, tail);
  for (int pass = 0; pass < kTunePasses; ++pass) {
    double target = midiNoteHz(pitch.midi());
    auto error = byPartials ? lowPartialsCentre(mixToMono(audio), target)
                            : noteErrorCents(mixToMono(audio), steady, target);
    if (!error || std::fabs(*error) <= kTuneToleranceCents || std::fabs(*error) > kMaxCorrectionCents) break;
    tune -= *error;
    audio = synth.renderNote(layer, key, tune, velocity, hold, tail);
  }
  tuneOut = tune;
  keyOut = key;
  return audio;
}

// One melodic layer as its source sounds it: one string (or reed), or a double course, whose second, softer
// string sits courseCents above the tuned one (the ear follows the louder, so the pair is in tune) and is met
// by the pick a moment later.
AudioBuffer renderStruckLayer(SynthRenderer& synth, const SourceLayer& layer, const LayeredSource& source,
                              NotePitch pitch, int velocity, double hold, double tail, double steady) {
  double tune = 0;
  int key = 0;
  AudioBuffer audio = renderTunedLayer(synth, layer, source, pitch, velocity, hold, tail, steady, tune, key);
  if (source.courseCents > 0)
    addAt(audio, synth.renderNote(layer, key, tune + source.courseCents, velocity, hold, tail),
          kCourseStrikeGap, std::pow(10.0, source.courseDb / 20));
  return audio;
}

AudioBuffer renderLayered(SynthRenderer& synth, const LayeredSource& source, const NotePitch* pitch,
                          int velocity, double hold, double tail, double steady) {
  AudioBuffer mix;
  mix.channels = 2;
  for (const auto& layer : source.layers) {
    AudioBuffer audio = layer.modalStroke >= 0 ? strikeModalDrum(layer.modalStroke, velocity)
                        : layer.drum
                            ? synth.renderNote(layer, 0, 0, velocity, hold, tail)
                            : renderStruckLayer(synth, layer, source, *pitch, velocity, hold, tail, steady);
    addAt(mix, audio, 0, std::pow(10.0, layer.levelDb / 20));
  }
  if (source.lowPassHz > 0) lowPass(mix, source.lowPassHz);
  if (source.highPassHz > 0) highPass(mix, source.highPassHz);
  // After the filters: a darkened body keeps the pick's bite.
  addPickStrike(mix, source.pick);
  return mix;
}

// The side (L - R) against the mid (L + R), in dB, over the whole buffer.
double sideDb(const AudioBuffer& stereo) {
  double mid = 0, side = 0;
  for (std::size_t i = 0; i < stereo.frames(); ++i) {
    double l = stereo.at(i, 0), r = stereo.at(i, 1 % stereo.channels);
    mid += (l + r) * (l + r);
    side += (l - r) * (l - r);
  }
  return mid > 0 ? 10 * std::log10(std::max(side, 1e-30) / mid) : 0;
}

AudioBuffer toMono(const AudioBuffer& stereo) {
  AudioBuffer mono;
  mono.samples = mixToMono(stereo);
  return mono;
}

// A sound let ring to its end (a plucked note, a phrase, words): damped where its own decay has not brought
// it down by its end, then finished as a one-shot. The limiter may have taken the attack down and so lifted
// the tail against it: damped again on the final level (only the second half, so no peak grows).
void finishRinging(AudioBuffer& out, std::size_t releaseFrame, double gainDb) {
  dampRing(out);
  finishOneShot(out, releaseFrame, kNoteLoudnessDb, gainDb);
  dampRing(out);
}

// A note row with hold 0 is a plucked or struck note: the key is never let go and the note rings for `tail`
// seconds, damped at the end where it would still sound. A drum hit rings the same way for its hold and tail.
// Any other note is held for `hold` seconds and released over `tail`.
void renderNoteRow(SynthRenderer& synth, const SoundRow& row, const LayeredSource& source, AudioBuffer& out) {
  const NotePitch* pitch = row.pitch ? &*row.pitch : nullptr;
  if (row.kind != SoundKind::note || row.hold == 0) {
    double ring = row.hold + row.tail;
    out = toMono(renderLayered(synth, source, pitch, row.velocity, ring, 0, kRingSteadySeconds));
    finishRinging(out, 0, row.gainDb);
  } else {
    out = toMono(renderLayered(synth, source, pitch, row.velocity, row.hold + row.tail, 0, row.hold));
    releaseAt(out, toFrames(row.hold), toFrames(row.tail));
    finishOneShot(out, toFrames(row.hold), kNoteLoudnessDb, row.gainDb, kHeldFadeIn);
  }
}

bool renderPhraseRow(SynthRenderer& synth, const SoundRow& row, const Phrase& phrase, AudioBuffer& out) {
  AudioBuffer mix;
  mix.channels = 2;
  for (const auto& voice : phrase.voices) {
    for (const auto& event : voice.events) {
      int velocity = event.velocity > 0 ? event.velocity : row.velocity;
      AudioBuffer note =
          renderLayered(synth, voice.source, &event.note, velocity, event.length, row.tail, event.length);
      addAt(mix, note, toFrames(event.start), 1.0);
    }
  }
  out = toMono(mix);
  finishRinging(out, toFrames(std::max(row.hold, phrase.end())), row.gainDb);
  return true;
}

bool renderSpeechRow(const SoundRow& row, const Speech& speech, AudioBuffer& out, std::string* error) {
  if (!renderSpeech(speech, out, error)) return false;
  finishRinging(out, toFrames(row.hold), row.gainDb);
  return true;
}

bool renderLoopRow(SynthRenderer& synth, const SoundRow& row, const std::string& path, AudioBuffer& out,
                   std::string* error) {
  RhythmPattern pattern;
  if (!readRhythmPattern(path, pattern, error)) return false;
  // Each distinct hit is rendered once; the mix only places copies.
  std::map<std::tuple<std::size_t, std::size_t, int>, AudioBuffer> rendered;
  std::vector<PlacedSound> placed;
  double cellSeconds = static_cast<double>(pattern.cellFrames()) / kSampleRate;
  for (std::size_t t = 0; t < pattern.tracks.size(); ++t) {
    const RhythmTrack& track = pattern.tracks[t];
    std::string why;
    auto source = parseLayeredSource(track.source, &why);
    if (!source) {
      if (error) *error = path + ": track '" + track.name + "': " + why;
      return false;
    }
    for (const auto& hit : track.hits) {
      auto id = std::make_tuple(t, hit.length, hit.velocity);
      auto found = rendered.find(id);
      if (found == rendered.end()) {
        double hold = cellSeconds * static_cast<double>(hit.length);
        AudioBuffer sound;
        sound.channels = 2;
        if (source->drum()) {
          sound = renderLayered(synth, *source, nullptr, hit.velocity, hold, kLoopHitTail, hold);
        } else {
          for (const auto& note : track.notes)
            addAt(sound, renderLayered(synth, *source, &note, hit.velocity, hold, kLoopHitTail, hold), 0,
                  1.0);
        }
        found = rendered.emplace(id, std::move(sound)).first;
      }
      placed.push_back({hit.cell * pattern.cellFrames(), &found->second, 1.0f});
    }
  }
  out = mixLoop(pattern.loopFrames(), 2, placed);
  finishLoop(out, kLoopLoudnessDb, row.gainDb);
  if (sideDb(out) < kMonoSideDb) out = toMono(out);
  return true;
}

}  // namespace

std::string patternPath(const SoundRow& row, const std::string& rhythmDir) {
  auto recipe = parseSourceRecipe(row.source, nullptr);
  if (!recipe || !std::holds_alternative<LoopSource>(*recipe)) return {};
  return rhythmDir + "/" + std::get<LoopSource>(*recipe).pattern + ".rhythm";
}

bool checkRow(const SoundRow& row, const std::string& rhythmDir, std::string* error) {
  std::string why;
  auto recipe = parseSourceRecipe(row.source, &why);
  if (recipe && (row.kind == SoundKind::loop) != std::holds_alternative<LoopSource>(*recipe))
    why = "a loop row takes a loop: source, and only a loop row does";
  else if (auto* layered = recipe ? std::get_if<LayeredSource>(&*recipe) : nullptr;
           layered && !layered->drum() && !row.pitch)
    why = "a melodic source needs a pitch";
  else if (recipe && std::holds_alternative<LoopSource>(*recipe)) {
    RhythmPattern pattern;
    readRhythmPattern(patternPath(row, rhythmDir), pattern, &why);
  }
  if (why.empty()) return true;
  if (error) *error = why;
  return false;
}

bool renderRow(SynthRenderer& synth, const SoundRow& row, const std::string& rhythmDir, AudioBuffer& out,
               std::string* error) {
  if (!checkRow(row, rhythmDir, error)) return false;
  auto recipe = parseSourceRecipe(row.source, error);
  std::vector<const LayeredSource*> sources;
  if (auto* layered = std::get_if<LayeredSource>(&*recipe)) sources.push_back(layered);
  if (auto* phrase = std::get_if<Phrase>(&*recipe))
    for (const auto& voice : phrase->voices) sources.push_back(&voice.source);
  for (const auto* source : sources) {
    for (const auto& layer : source->layers) {
      if (layer.modalStroke >= 0 || synth.hasPreset(layer)) continue;
      if (error && layer.font == kMuseScore)
        *error = "the MuseScore General soundfont (musescore-general-soundfont) has no program " +
                 std::to_string(layer.program) + " in bank " + std::to_string(layer.bank) + ", or is missing";
      else if (error && layer.font == kTimGm)
        *error = "the TimGM6mb soundfont (timgm6mb-soundfont) has no program " +
                 std::to_string(layer.program) + " in bank " + std::to_string(layer.bank) + ", or is missing";
      else if (error && layer.font != kFluidGm)
        *error = "the AVL drum kits (avldrums.lv2-soundfont) are missing";
      else if (error)
        *error = layer.drum ? "the soundfont has no drum kit " + std::to_string(layer.bank)
                            : "the soundfont has no program " + std::to_string(layer.program) + " in bank " +
                                  std::to_string(layer.bank);
      return false;
    }
  }

  bool rendered = true;
  if (auto* layered = std::get_if<LayeredSource>(&*recipe))
    renderNoteRow(synth, row, *layered, out);
  else if (auto* phrase = std::get_if<Phrase>(&*recipe))
    rendered = renderPhraseRow(synth, row, *phrase, out);
  else if (auto* speech = std::get_if<Speech>(&*recipe))
    rendered = renderSpeechRow(row, *speech, out, error);
  else
    rendered = renderLoopRow(synth, row, patternPath(row, rhythmDir), out, error);
  // A key outside the instrument's samples plays nothing; better a failed bake than a silent file.
  if (rendered && !(peakDb(out) > kSilentDb)) {
    if (error) *error = "renders silence (is the note within the instrument's range?)";
    return false;
  }
  return rendered;
}

}  // namespace velmo::bake
