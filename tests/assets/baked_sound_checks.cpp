#include "baked_sound_checks.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "support/note_tuning.hpp"
#include "support/pitch_estimate.hpp"
#include "support/rhythm_pattern.hpp"
#include "support/wav_file.hpp"

namespace velmo::bake {

namespace {

constexpr double kPeakLimitDb = -1.0;
constexpr double kDcLimit = 1.0 / 1024;  // -60 dBFS
constexpr double kPitchToleranceCents = 3.0;
constexpr double kLoudnessSpreadDb = 3.0;
constexpr float kEndLimit = 2.0f / 32768;  // the last sample within 16-bit rounding of silence
constexpr double kAudibleDb = -50;
constexpr double kSeamDropDb = 12;  // a ringing sound loses far less than this in 5 ms
constexpr double kMonoSideDb = -20;

// The side (L - R) against the mid (L + R) of a stereo buffer, in dB.
double sideDb(const AudioBuffer& stereo) {
  double mid = 0, side = 0;
  for (std::size_t i = 0; i < stereo.frames(); ++i) {
    double l = stereo.at(i, 0), r = stereo.at(i, 1);
    mid += (l + r) * (l + r);
    side += (l - r) * (l - r);
  }
  return mid > 0 ? 10 * std::log10(std::max(side, 1e-30) / mid) : 0;
}

std::string fmt(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

bool isPitchedNote(const SoundRow& row) {
  return row.kind == SoundKind::note && row.pitch && row.source.rfind("gm:", 0) == 0;
}

// A struck string tuned by its low partials, whose period the stretched upper partials pull.
bool tunedByPartials(const SoundRow& row) {
  return row.source.find("|partials") != std::string::npos;
}

}  // namespace

std::vector<BakedSound> loadBakedSounds(const CatalogueSet& set, std::vector<std::string>& problems) {
  std::vector<SoundRow> rows;
  std::string error;
  if (!readSoundCatalogues(set.catalogues, rows, &error)) {
    problems.push_back(error);
    return {};
  }
  std::vector<BakedSound> sounds;
  for (auto& row : rows) {
    BakedSound sound;
    std::string path = set.baked + "/sounds/" + row.name + ".wav";
    if (!std::filesystem::exists(path)) {
      problems.push_back(row.name + ": not baked (" + path + ")");
      continue;
    }
    if (!readWav(path, sound.audio, &sound.sampleRate, &error)) {
      problems.push_back(row.name + ": " + error);
      continue;
    }
    sound.row = std::move(row);
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

std::vector<std::string> checkFormat(const BakedSound& sound) {
  std::vector<std::string> problems;
  if (sound.sampleRate != kSampleRate)
    problems.push_back(sound.row.name + ": rate " + std::to_string(sound.sampleRate));
  // Loops are stereo only where their content is: a mono groove stored in two channels doubles its memory.
  bool loop = sound.row.kind == SoundKind::loop;
  if (sound.audio.channels != 1 && !(loop && sound.audio.channels == 2))
    problems.push_back(sound.row.name + ": " + std::to_string(sound.audio.channels) + " channels");
  if (loop && sound.audio.channels == 2 && sideDb(sound.audio) < kMonoSideDb)
    problems.push_back(sound.row.name + ": stereo, but its sides differ by only " + fmt(sideDb(sound.audio)) +
                       " dB");
  if (sound.audio.frames() < kSampleRate / 100) problems.push_back(sound.row.name + ": shorter than 10 ms");
  return problems;
}

std::vector<std::string> checkLevels(const BakedSound& sound) {
  std::vector<std::string> problems;
  if (double peak = peakDb(sound.audio); peak > kPeakLimitDb)
    problems.push_back(sound.row.name + ": peak " + fmt(peak) + " dBFS");
  if (double dc = meanOffset(sound.audio); std::fabs(dc) > kDcLimit)
    problems.push_back(sound.row.name + ": DC offset " + std::to_string(dc));
  return problems;
}

std::vector<std::string> checkEnds(const BakedSound& sound) {
  if (sound.row.kind == SoundKind::loop) return {};
  std::vector<std::string> problems;
  const AudioBuffer& audio = sound.audio;
  for (int c = 0; c < audio.channels; ++c) {
    float first = std::fabs(audio.at(0, c));
    float last = std::fabs(audio.at(audio.frames() - 1, c));
    if (first > kEndLimit || last > kEndLimit)
      problems.push_back(sound.row.name + ": starts at " + fmt(first) + ", ends at " + fmt(last) +
                         " (a click)");
  }
  // The fade: the last 10 ms far quieter than the sound's peak.
  std::size_t tail = std::min<std::size_t>(audio.frames(), kSampleRate / 100);
  AudioBuffer end;
  end.channels = audio.channels;
  end.samples.assign(audio.samples.end() - static_cast<std::ptrdiff_t>(tail * audio.channels),
                     audio.samples.end());
  if (peakDb(end) > peakDb(audio) - 20) problems.push_back(sound.row.name + ": the end is not faded");
  return problems;
}

std::vector<std::string> checkPitch(const BakedSound& sound) {
  if (!isPitchedNote(sound.row) || tunedByPartials(sound.row)) return {};
  double target = midiNoteHz(sound.row.pitch->midi());
  // A ring (hold 0) is never let go: its steady stretch runs as long as a held note's would.
  double steady = sound.row.hold > 0 ? sound.row.hold : 0.6;
  auto error = noteErrorCents(mixToMono(sound.audio), steady, target);
  if (!error) return {sound.row.name + ": no clear pitch"};
  double cents = *error;
  if (std::fabs(cents) > kPitchToleranceCents) return {sound.row.name + ": " + fmt(cents) + " cents off"};
  return {};
}

std::vector<std::string> checkLoop(const BakedSound& sound, const std::string& rhythms) {
  if (sound.row.kind != SoundKind::loop) return {};
  RhythmPattern pattern;
  std::string error;
  std::string name = sound.row.source.substr(sound.row.source.find(':') + 1);
  if (!readRhythmPattern(rhythms + "/" + name + ".rhythm", pattern, &error))
    return {sound.row.name + ": " + error};
  std::vector<std::string> problems;
  const AudioBuffer& audio = sound.audio;
  if (audio.frames() != pattern.loopFrames())
    problems.push_back(sound.row.name + ": " + std::to_string(audio.frames()) + " frames, its bars make " +
                       std::to_string(pattern.loopFrames()));
  for (int c = 0; c < audio.channels && audio.frames() > 1; ++c) {
    float largest = 0;
    for (std::size_t i = 1; i < audio.frames(); ++i)
      largest = std::max(largest, std::fabs(audio.at(i, c) - audio.at(i - 1, c)));
    float seam = std::fabs(audio.at(0, c) - audio.at(audio.frames() - 1, c));
    if (seam > largest)
      problems.push_back(sound.row.name + ": the seam jumps " + fmt(seam) + ", no step elsewhere more than " +
                         fmt(largest));
  }
  // What rings at the end must go on at the start (the folded tails): a loop that opens much quieter than it
  // closes cuts its sound off at every repeat, however small its one-sample jump.
  std::size_t edge = std::min<std::size_t>(audio.frames() / 2, kSampleRate / 200);
  AudioBuffer opening, closing;
  opening.channels = closing.channels = audio.channels;
  opening.samples.assign(audio.samples.begin(),
                         audio.samples.begin() + static_cast<std::ptrdiff_t>(edge * audio.channels));
  closing.samples.assign(audio.samples.end() - static_cast<std::ptrdiff_t>(edge * audio.channels),
                         audio.samples.end());
  double closingDb = loudnessDb(closing), openingDb = loudnessDb(opening);
  if (closingDb > kAudibleDb && openingDb < closingDb - kSeamDropDb)
    problems.push_back(sound.row.name + ": closes at " + fmt(closingDb) + " dB but opens at " +
                       fmt(openingDb) + " dB");
  return problems;
}

std::vector<std::string> checkLoudnessAcrossNotes(const std::vector<BakedSound>& sounds) {
  // A row's gain_db is a deliberate trim; the matching is checked on what comes before it.
  std::vector<std::pair<double, std::string>> levels;
  for (const auto& sound : sounds)
    if (sound.row.kind == SoundKind::note)
      levels.emplace_back(loudnessDb(sound.audio) - sound.row.gainDb, sound.row.name);
  if (levels.empty()) return {};
  std::sort(levels.begin(), levels.end());
  double median = levels[levels.size() / 2].first;
  std::vector<std::string> problems;
  for (const auto& [level, name] : levels)
    if (std::fabs(level - median) > kLoudnessSpreadDb / 2)
      problems.push_back(name + ": loudness " + fmt(level) + " dB, the notes' median " + fmt(median) + " dB");
  return problems;
}

}  // namespace velmo::bake
