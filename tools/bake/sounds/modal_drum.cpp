#include "sounds/modal_drum.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sounds/filters.hpp"

namespace velmo::bake {

namespace {

struct Mode {
  double hz;
  double level;        // relative, before the contact's filtering
  double ringSeconds;  // to fall 60 dB
};

struct Noise {
  double level = 0;
  double highPassHz = 0;  // 0: none
  double lowPassHz = 0;
  double decaySeconds = 0;  // to fall to 1/e
};

struct Stroke {
  const char* name;
  std::vector<Mode> modes;
  std::array<Noise, 2> noise;
  double contactSeconds;  // how long the hand, mallet or stick stays on the head at full force
  double glide;           // how far above its rest pitch the head starts (a fraction)
  double glideSeconds;    // and how soon it settles (to 1/e)
  double peak;            // at full velocity
};

// A circular head's partials lie at the Bessel zeros' ratios (1, 1.594, 2.136, 2.296, 2.653, 2.918, ...); a
// stroke at the centre excites the round modes (1, 2.296, 3.6), one at the rim the many high ones. The
// goblet's air adds the darbuka's deep body mode under the head's own fundamental; the davul's two heads,
// tuned a little apart, beat against each other.
const std::array<Stroke, 5> kStrokes = {{
    // The dum: the flat fingers in the head's middle. Deep and short: the body mode rings a third of a
    // second.
    {"darbuka/dum",
     {{86, 1.0, 0.32},
      {172, 0.55, 0.22},
      {274, 0.22, 0.15},
      {367, 0.10, 0.11},
      {395, 0.22, 0.11},
      {456, 0.06, 0.08},
      {502, 0.08, 0.07},
      {619, 0.10, 0.06},
      {760, 0.06, 0.05},
      {905, 0.05, 0.04},
      {1180, 0.04, 0.03}},
     {{{2.5, 150, 2500, 0.004}, {0.6, 1500, 5000, 0.0015}}},
     0.0016,
     0.06,
     0.035,
     0.5},
    // The tek: the ring finger snapped against the rim and off. High and dry: the rim modes ring 50 to 120
    // ms,
    // over a sharp click; the head's low modes barely move.
    {"darbuka/tek",
     {{172, 0.06, 0.05},
      {456, 0.08, 0.05},
      {830, 0.12, 0.06},
      {1240, 0.30, 0.09},
      {1655, 0.35, 0.09},
      {2130, 0.55, 0.10},
      {2720, 0.55, 0.09},
      {3350, 0.45, 0.07},
      {4120, 0.32, 0.06},
      {5230, 0.20, 0.05}},
     {{{0.45, 2000, 9000, 0.0025}, {0.10, 700, 2000, 0.004}}},
     0.00012,
     0.01,
     0.01,
     0.42},
    // The ka: the other hand's finger nearer the edge, softer and a little darker than the tek.
    {"darbuka/ka",
     {{172, 0.05, 0.04},
      {456, 0.08, 0.04},
      {805, 0.22, 0.05},
      {1205, 0.50, 0.08},
      {1610, 0.40, 0.07},
      {2070, 0.40, 0.06},
      {2650, 0.30, 0.05},
      {3260, 0.20, 0.04}},
     {{{0.30, 1800, 7000, 0.002}, {0.08, 600, 1800, 0.003}}},
     0.0002,
     0.01,
     0.01,
     0.4},
    // The tokmak: the wooden mallet on the thick bass head. A boom of well over half a second, the two heads
    // beating a few hertz apart, over the mallet's thud.
    {"davul/tokmak",
     {{61, 1.0, 0.75},
      {66, 0.45, 0.62},
      {97, 0.35, 0.45},
      {130, 0.22, 0.36},
      {140, 0.30, 0.34},
      {162, 0.12, 0.28},
      {178, 0.10, 0.25},
      {214, 0.08, 0.20},
      {220, 0.08, 0.18},
      {300, 0.06, 0.12},
      {385, 0.05, 0.10},
      {470, 0.04, 0.08},
      {610, 0.03, 0.06}},
     {{{2.5, 0, 700, 0.010}, {0.8, 500, 3000, 0.004}}},
     0.0025,
     0.08,
     0.06,
     0.55},
    // The cubuk: a thin switch on the thin head. A dry crack, its head's modes heard only briefly under it.
    {"davul/cubuk",
     {{118, 0.12, 0.12},
      {188, 0.15, 0.10},
      {252, 0.13, 0.09},
      {271, 0.10, 0.08},
      {313, 0.08, 0.07},
      {344, 0.05, 0.06},
      {425, 0.04, 0.05}},
     {{{1.6, 1500, 7000, 0.008}, {0.5, 400, 1500, 0.012}}},
     0.0001,
     0.02,
     0.02,
     0.45},
}};

// A half-sine contact of `seconds`: how strongly it drives a mode at `hz`, 1 at 0 Hz, falling to nothing at
// 1.5 / `seconds` (a longer touch damps the high modes).
double contactDrive(double hz, double seconds) {
  double x = 2 * hz * seconds;
  if (std::fabs(x - 1) < 1e-6) return std::numbers::pi / 4;
  return std::fabs(std::cos(std::numbers::pi * hz * seconds) / (1 - x * x));
}

// Repeatable white noise in [-1, 1].
class Noise32 {
 public:
  explicit Noise32(std::uint32_t seed) : state_(seed) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

void addNoise(std::vector<float>& out, const Noise& noise, std::uint32_t seed) {
  if (noise.level <= 0) return;
  AudioBuffer burst;
  std::size_t frames = std::min(out.size(), static_cast<std::size_t>(noise.decaySeconds * 12 * kSampleRate));
  burst.resize(frames);
  Noise32 random(seed);
  for (std::size_t i = 0; i < frames; ++i)
    burst.samples[i] =
        random.next() *
        static_cast<float>(std::exp(-static_cast<double>(i) / (noise.decaySeconds * kSampleRate)));
  if (noise.highPassHz > 0) highPass(burst, noise.highPassHz);
  if (noise.lowPassHz > 0) lowPass(burst, noise.lowPassHz);
  for (std::size_t i = 0; i < frames; ++i) out[i] += static_cast<float>(noise.level) * burst.samples[i];
}

}  // namespace

std::optional<int> modalDrumStroke(std::string_view name) {
  for (std::size_t i = 0; i < kStrokes.size(); ++i)
    if (name == kStrokes[i].name) return static_cast<int>(i);
  return std::nullopt;
}

AudioBuffer strikeModalDrum(int stroke, int velocity) {
  const Stroke& drum = kStrokes.at(static_cast<std::size_t>(stroke));
  double force = std::clamp(velocity, 1, 127) / 127.0;
  // A harder stroke leaves the head sooner, and so reaches higher modes.
  double contact = drum.contactSeconds * (1.6 - 0.6 * force);
  double longest = 0;
  for (const auto& mode : drum.modes) longest = std::max(longest, mode.ringSeconds);
  auto frames = static_cast<std::size_t>((longest * 1.2 + 0.02) * kSampleRate);
  std::vector<float> mono(frames, 0.0f);
  for (const Mode& mode : drum.modes) {
    double level = mode.level * contactDrive(mode.hz, contact);
    double decay = 6.907755 / (mode.ringSeconds * kSampleRate);  // ln(1000) over the ring
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      double hz = mode.hz * (1 + drum.glide * std::exp(-t / drum.glideSeconds));
      mono[i] += static_cast<float>(level * std::exp(-decay * static_cast<double>(i)) * std::sin(phase));
      phase += 2 * std::numbers::pi * hz / kSampleRate;
    }
  }
  for (std::size_t n = 0; n < drum.noise.size(); ++n)
    addNoise(mono, drum.noise[n], 0x9e3779b9u + static_cast<std::uint32_t>(stroke * 7 + n));
  // The level follows the velocity about as a soundfont's velocity curve does.
  double peak = 0;
  for (float x : mono) peak = std::max(peak, static_cast<double>(std::fabs(x)));
  double gain = peak > 0 ? drum.peak * std::pow(force, 1.6) / peak : 0;
  // The stroke's force rises over its contact time (half a millisecond at least) rather than in one sample.
  auto rise = static_cast<std::size_t>(std::max(contact, 0.0005) * kSampleRate);
  AudioBuffer out;
  out.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double g = gain;
    if (i < rise)
      g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(rise));
    out.samples[i] = static_cast<float>(g * mono[i]);
  }
  // A decaying partial leaves a little offset behind it; a high-pass under hearing takes it out. Then the
  // last 10 ms fade to nothing, so a stroke does not end on a click.
  highPass(out, 20);
  std::size_t fade = std::min<std::size_t>(frames, kSampleRate / 100);
  AudioBuffer stereo;
  stereo.channels = 2;
  stereo.resize(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    float x = out.samples[i];
    if (i + fade > frames) x *= static_cast<float>(frames - i) / static_cast<float>(fade);
    stereo.at(i, 0) = stereo.at(i, 1) = x;
  }
  return stereo;
}

}  // namespace velmo::bake
