#include "baked_sound_checks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <numeric>

#include "support/note_tuning.hpp"
#include "support/pitch_estimate.hpp"
#include "support/programme_loudness.hpp"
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
constexpr double kFadedDb = -40;        // a sound's level where its final fade begins, under its peak
constexpr double kSpeaksWithinMs = 80;  // a reed or a bow at its held level after its onset
// How far a held note may sink under its level: a breathy flute's own swell stays within it, two layers
// near one level beating against each other go far under.
constexpr double kHeldDipDb = 12;
constexpr double kOneRecording = 0.9;  // two notes whose envelopes correlate better are one recording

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

// The RMS of the 20 ms around `centre` (seconds), in dB (-200 for silence).
double levelAt(const std::vector<float>& mono, double centre) {
  auto half = static_cast<std::ptrdiff_t>(kSampleRate / 100);
  auto middle = static_cast<std::ptrdiff_t>(centre * kSampleRate);
  double sum = 0;
  std::ptrdiff_t count = 0;
  for (auto i = std::max<std::ptrdiff_t>(0, middle - half);
       i < std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(mono.size()), middle + half); ++i, ++count)
    sum += static_cast<double>(mono[static_cast<std::size_t>(i)]) * mono[static_cast<std::size_t>(i)];
  return count && sum > 0 ? 10 * std::log10(sum / static_cast<double>(count)) : -200;
}

double loudestLevel(const std::vector<float>& mono) {
  double loudest = -200;
  for (double t = 0.01; t < static_cast<double>(mono.size()) / kSampleRate; t += 0.01)
    loudest = std::max(loudest, levelAt(mono, t));
  return loudest;
}

double seconds(const AudioBuffer& audio) {
  return static_cast<double>(audio.frames()) / kSampleRate;
}

bool isPitchedNote(const SoundRow& row) {
  return row.kind == SoundKind::note && row.pitch &&
         (row.source.rfind("gm:", 0) == 0 || row.source.rfind("ms:", 0) == 0 ||
          row.source.rfind("tm:", 0) == 0);
}

// A struck string tuned by its low partials, whose period the stretched upper partials pull.
bool tunedByPartials(const SoundRow& row) {
  return row.source.find("|partials") != std::string::npos;
}

// A note led by a bowed string (a General MIDI program of the violin family, the string sections or the
// fiddle), whose bow may take longer to bite than a reed takes to speak.
bool bowed(const SoundRow& row) {
  std::size_t slash = row.source.find('/');
  if (slash == std::string::npos || row.source.rfind("drum:", 0) == 0) return false;
  int program = std::atoi(row.source.c_str() + slash + 1);
  return (program >= 40 && program <= 44) || (program >= 48 && program <= 51) || program == 110;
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

std::vector<std::string> checkRing(const BakedSound& sound) {
  const SoundRow& row = sound.row;
  bool ring = (row.kind == SoundKind::note && row.hold == 0) || row.kind == SoundKind::hit;
  if (!ring) return {};
  std::vector<std::string> problems;
  std::vector<float> mono = mixToMono(sound.audio);
  // The level just before the final 60 ms fade, against the loudest moment.
  double end = levelAt(mono, seconds(sound.audio) - 0.085) - loudestLevel(mono);
  if (end > -50) problems.push_back(row.name + ": the ring ends at " + fmt(end) + " dB under its peak");
  // A note rings for its tail, cut short only where the instrument itself has died away (a steel pan's
  // sample ends within a second).
  if (row.kind == SoundKind::note &&
      (row.tail < 2.5 || row.tail > 4.0 || seconds(sound.audio) > row.tail + 0.01))
    problems.push_back(row.name + ": rings for " + fmt(seconds(sound.audio)) + " s of a " + fmt(row.tail) +
                       " s tail");
  return problems;
}

std::vector<std::string> checkHeld(const BakedSound& sound) {
  const SoundRow& row = sound.row;
  if (row.kind != SoundKind::note || row.hold == 0) return {};
  std::vector<std::string> problems;
  if (row.hold >= 1 && seconds(sound.audio) < 3.0)
    problems.push_back(row.name + ": a held note of only " + fmt(seconds(sound.audio)) + " s");
  std::vector<float> mono = mixToMono(sound.audio);
  double held = levelAt(mono, row.hold - 0.1), released = levelAt(mono, row.hold + 0.25);
  if (released < held - 40)
    problems.push_back(row.name + ": falls " + fmt(held - released) + " dB within 0.25 s of its release");
  return problems;
}

std::vector<std::string> checkFadeOut(const BakedSound& sound) {
  if (sound.row.kind == SoundKind::loop) return {};
  std::vector<float> mono = mixToMono(sound.audio);
  // The level just before the final 60 ms fade, against the loudest moment.
  double end = levelAt(mono, seconds(sound.audio) - 0.085) - loudestLevel(mono);
  if (end > kFadedDb) return {sound.row.name + ": still " + fmt(end) + " dB under its peak where it ends"};
  return {};
}

std::vector<std::string> checkHeldSpeaksAndHolds(const BakedSound& sound) {
  const SoundRow& row = sound.row;
  if (row.kind != SoundKind::note || row.hold < 1) return {};
  std::vector<float> mono = mixToMono(sound.audio);
  std::vector<double> levels;  // 10 ms steps, each the 20 ms around it
  for (double t = 0.01; t < row.hold - 0.05; t += 0.01) levels.push_back(levelAt(mono, t));
  std::vector<double> held(levels.begin() + 30, levels.end());  // from 0.3 s on
  if (held.empty()) return {};
  std::nth_element(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2), held.end());
  double level = held[held.size() / 2];
  double loudest = *std::max_element(levels.begin(), levels.end());
  std::vector<std::string> problems;
  auto onset = std::find_if(levels.begin(), levels.end(), [&](double l) { return l > loudest - 40; });
  auto speaks = std::find_if(onset, levels.end(), [&](double l) { return l >= level - 3; });
  double ms = 10.0 * static_cast<double>(speaks - onset);
  if (ms > kSpeaksWithinMs && !bowed(row))
    problems.push_back(row.name + ": reaches its held level " + fmt(ms) + " ms after its onset");
  double deepest = *std::min_element(levels.begin() + 30, levels.end());
  if (deepest < level - kHeldDipDb)
    problems.push_back(row.name + ": dips " + fmt(level - deepest) + " dB under its held level");
  return problems;
}

std::vector<std::string> checkDistinctRecordings(const std::vector<BakedSound>& sounds,
                                                 const std::string& first, const std::string& second) {
  // The 10 ms levels of the first 2.5 s, floored at -60 dB under the loudest: the shape a recording keeps
  // under any filter.
  auto envelope = [](const AudioBuffer& audio) {
    std::vector<float> mono = mixToMono(audio);
    std::vector<double> levels;
    for (double t = 0.01; t < std::min(2.5, seconds(audio)); t += 0.01) levels.push_back(levelAt(mono, t));
    double loudest = *std::max_element(levels.begin(), levels.end());
    for (double& l : levels) l = std::max(l, loudest - 60);
    return levels;
  };
  auto correlation = [](const std::vector<double>& a, const std::vector<double>& b) {
    std::size_t n = std::min(a.size(), b.size());
    double ma =
        std::accumulate(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), 0.0) / static_cast<double>(n);
    double mb =
        std::accumulate(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n), 0.0) / static_cast<double>(n);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
      ab += (a[i] - ma) * (b[i] - mb);
      aa += (a[i] - ma) * (a[i] - ma);
      bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
  };
  std::map<std::string, const BakedSound*> byName;
  for (const auto& sound : sounds) byName[sound.row.name] = &sound;
  std::vector<double> correlations;
  for (const char* note : {"do", "re", "mi", "fa", "sol", "la", "si"}) {
    auto a = byName.find(first + note), b = byName.find(second + note);
    if (a == byName.end() || b == byName.end()) continue;
    correlations.push_back(correlation(envelope(a->second->audio), envelope(b->second->audio)));
  }
  if (correlations.size() < 4)
    return {first + " and " + second + ": only " + std::to_string(correlations.size()) + " notes in common"};
  std::sort(correlations.begin(), correlations.end());
  double median = correlations[correlations.size() / 2];
  if (median > kOneRecording)
    return {first + " and " + second + ": envelopes correlate " + fmt(median) + ", one recording"};
  return {};
}

std::vector<std::string> checkLowPartials(const BakedSound& sound) {
  if (!isPitchedNote(sound.row) || !tunedByPartials(sound.row)) return {};
  constexpr double kFrame = 0.1, kHop = 0.02, kFrom = 0.05, kTo = 0.55, kWithinDb = 30;
  std::vector<float> mono = mixToMono(sound.audio);
  double target = midiNoteHz(sound.row.pitch->midi());
  auto length = static_cast<std::size_t>(kFrame * kSampleRate);
  auto hop = static_cast<std::size_t>(kHop * kSampleRate);
  std::vector<double> window(length);
  for (std::size_t i = 0; i < length; ++i)
    window[i] =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
  // Each partial demodulated at its target, frame by frame; the phase it gains per hop is its offset.
  struct Partial {
    double cents = 0, magnitude = 0;
  };
  std::vector<Partial> partials;
  for (int k = 1; k <= 3; ++k) {
    double hz = k * target;
    std::complex<double> advance = 0, previous = 0;
    double magnitude = 0;
    for (auto start = static_cast<std::size_t>(kFrom * kSampleRate);
         start + length <= std::min(mono.size(), static_cast<std::size_t>(kTo * kSampleRate)); start += hop) {
      std::complex<double> z = 0;
      for (std::size_t i = 0; i < length; ++i)
        z += window[i] * mono[start + i] *
             std::polar(1.0, -2 * std::numbers::pi * hz * static_cast<double>(start + i) / kSampleRate);
      if (previous != 0.0) advance += z * std::conj(previous);
      previous = z;
      magnitude += std::abs(z);
    }
    double offsetHz = std::arg(advance) / (2 * std::numbers::pi * kHop);
    partials.push_back({1200 * std::log2((hz + offsetHz) / hz), magnitude});
  }
  double strongest = 0;
  for (const auto& partial : partials) strongest = std::max(strongest, partial.magnitude);
  std::vector<std::string> problems;
  for (std::size_t k = 0; k < partials.size(); ++k) {
    if (partials[k].magnitude < strongest * std::pow(10.0, -kWithinDb / 20)) continue;
    if (std::fabs(partials[k].cents) > 5)
      problems.push_back(sound.row.name + ": partial " + std::to_string(k + 1) + " is " +
                         fmt(partials[k].cents) + " cents off");
  }
  return problems;
}

std::vector<std::string> checkTruePeak(const BakedSound& sound) {
  double peak = truePeakDb(sound.audio, sound.row.kind == SoundKind::loop);
  if (peak > -1.0) return {sound.row.name + ": true peak " + fmt(peak) + " dBTP"};
  return {};
}

std::vector<std::string> checkLoudnessAcrossLoops(const std::vector<BakedSound>& sounds) {
  std::vector<std::pair<double, std::string>> levels;
  for (const auto& sound : sounds)
    if (sound.row.kind == SoundKind::loop)
      levels.emplace_back(integratedLufs(sound.audio, true) - sound.row.gainDb, sound.row.name);
  if (levels.size() < 2) return {};
  auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
  if (loudest->first - quietest->first <= 1.5) return {};
  return {"loops from " + quietest->second + " " + fmt(quietest->first) + " LUFS to " + loudest->second +
          " " + fmt(loudest->first) + " LUFS"};
}

namespace {

struct Groove {
  std::string name;
  int beats = 0, steps = 0;
  std::vector<std::array<double, 3>> cells;  // onset strength per band
};

// Low-, band- and high-passed copies: the dums and the bass, the teks and the chords, the jingles and
// cymbals.
std::array<std::vector<double>, 3> bands(const std::vector<float>& mono) {
  auto onePole = [](const std::vector<double>& x, double hz, bool high) {
    double a = std::exp(-2 * std::numbers::pi * hz / kSampleRate), y = 0;
    std::vector<double> out(x.size());
    // Twice round: a loop's filters start as they are at its seam.
    for (int lap = 0; lap < 2; ++lap)
      for (std::size_t i = 0; i < x.size(); ++i) {
        y = (1 - a) * x[i] + a * y;
        out[i] = high ? x[i] - y : y;
      }
    return out;
  };
  std::vector<double> x(mono.begin(), mono.end());
  std::vector<double> low = onePole(onePole(x, 150, false), 150, false);
  std::vector<double> high = onePole(onePole(x, 2000, true), 2000, true);
  std::vector<double> body(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) body[i] = x[i] - low[i] - high[i];
  return {low, body, high};
}

Groove grooveOf(const BakedSound& sound, const RhythmPattern& pattern) {
  Groove groove{sound.row.name, pattern.beatsPerBar, pattern.stepsPerBeat, {}};
  auto split = bands(mixToMono(sound.audio));
  std::size_t n = sound.audio.frames(), span = kSampleRate * 3 / 100;  // 30 ms either side of a cell's start
  for (std::size_t cell = 0; cell < pattern.cells(); ++cell) {
    std::array<double, 3> strength{};
    for (std::size_t b = 0; b < 3; ++b) {
      double before = 0, after = 0;
      for (std::size_t i = 0; i < span; ++i) {
        std::size_t at = cell * pattern.cellFrames();
        double x = split[b][(at + i) % n], w = split[b][(at + n - 1 - i) % n];
        after += x * x;
        before += w * w;
      }
      strength[b] = std::log1p(std::max(0.0, after - before) * 1e3);
    }
    groove.cells.push_back(strength);
  }
  return groove;
}

// The best correlation of two grooves over shifts by whole beats, both repeated to a common length.
double likeness(const Groove& a, const Groove& b) {
  std::size_t la = a.cells.size(), lb = b.cells.size(), length = std::lcm(la, lb);
  double best = -1;
  for (std::size_t shift = 0; shift < length; shift += static_cast<std::size_t>(a.steps)) {
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, count = static_cast<double>(length * 3);
    for (std::size_t i = 0; i < length; ++i)
      for (std::size_t band = 0; band < 3; ++band) {
        double x = a.cells[i % la][band], y = b.cells[(i + shift) % lb][band];
        sa += x, sb += y, saa += x * x, sbb += y * y, sab += x * y;
      }
    double cov = sab - sa * sb / count, va = saa - sa * sa / count, vb = sbb - sb * sb / count;
    if (va > 0 && vb > 0) best = std::max(best, cov / std::sqrt(va * vb));
  }
  return best;
}

}  // namespace

std::vector<std::string> checkDistinctGrooves(const std::vector<BakedSound>& sounds,
                                              const std::string& rhythms, double limit) {
  std::map<std::pair<int, int>, std::vector<Groove>> byMeter;
  for (const auto& sound : sounds) {
    if (sound.row.kind != SoundKind::loop) continue;
    RhythmPattern pattern;
    std::string name = sound.row.source.substr(sound.row.source.find(':') + 1);
    if (!readRhythmPattern(rhythms + "/" + name + ".rhythm", pattern, nullptr)) continue;
    byMeter[{pattern.beatsPerBar * 100 + pattern.beatUnit, pattern.stepsPerBeat}].push_back(
        grooveOf(sound, pattern));
  }
  std::vector<std::string> problems;
  for (const auto& [meter, grooves] : byMeter)
    for (std::size_t i = 0; i < grooves.size(); ++i)
      for (std::size_t j = i + 1; j < grooves.size(); ++j)
        if (double r = likeness(grooves[i], grooves[j]); r >= limit)
          problems.push_back(grooves[i].name + " and " + grooves[j].name + " are one groove (r " + fmt(r) +
                             ")");
  return problems;
}

}  // namespace velmo::bake
