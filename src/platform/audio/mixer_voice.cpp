#include "platform/audio/mixer_voice.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmo::audio {

namespace {

constexpr int kBits = MixerVoice::kFractionBits;
constexpr std::uint64_t kOne = std::uint64_t{1} << kBits;
constexpr float kFraction = 1.0f / static_cast<float>(kOne);
// The PCM is interpolated in raw 16-bit units; the scale to full range is folded into the weights.
constexpr float kScale = SampleData::kScale;

// Four lanes in the compiler's portable vector types: four points of a mono frame, or two frames of a
// stereo one, convert from 16 bits and weigh in one go.
using Float4 = float __attribute__((vector_size(16)));

// Four 16-bit values as floats. The compilers' generic conversion goes through scalar registers, so
// x86 gets the two-instruction widening explicitly.
inline Float4 load4(const std::int16_t* p) {
#if defined(__SSE2__)
  const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  return _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(s, s), 16));
#else
  return Float4{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                static_cast<float>(p[3])};
#endif
}

// The Catmull-Rom weights of points p0..p3 at t in [0, 1) (the curve runs from p1 to p2), as cubics in
// t: w = ((a t + b) t + c) t + d, one lane per weight.
struct Cubic4 {
  Float4 a, b, c, d;
  Float4 at(float t) const { return ((a * t + b) * t + c) * t + d; }
};
constexpr Cubic4 kMonoWeights = {{-0.5f, 1.5f, -1.5f, 0.5f},  // w0 w1 w2 w3
                                 {1.0f, -2.5f, 2.0f, -0.5f},
                                 {-0.5f, 0.0f, 0.5f, 0.0f},
                                 {0.0f, 1.0f, 0.0f, 0.0f}};
constexpr Cubic4 kStereoLow = {{-0.5f, -0.5f, 1.5f, 1.5f},  // w0 w0 w1 w1 for p0 L R, p1 L R
                               {1.0f, 1.0f, -2.5f, -2.5f},
                               {-0.5f, -0.5f, 0.0f, 0.0f},
                               {0.0f, 0.0f, 1.0f, 1.0f}};
constexpr Cubic4 kStereoHigh = {{-1.5f, -1.5f, 0.5f, 0.5f},  // w2 w2 w3 w3 for p2 L R, p3 L R
                                {2.0f, 2.0f, -0.5f, -0.5f},
                                {0.5f, 0.5f, 0.0f, 0.0f},
                                {0.0f, 0.0f, 0.0f, 0.0f}};

// Adds one interpolated frame to the bus from four frames of points, interleaved in raw 16-bit units:
// `low` holds the first four values, `high` the next four (stereo only).
template <int Channels>
inline void mixFrame(Float4 low, Float4 high, float t, float gain, float* bus) {
  if constexpr (Channels == 1) {
    const Float4 s = low * (kMonoWeights.at(t) * gain);
    const float out = (s[0] + s[1]) + (s[2] + s[3]);
    bus[0] += out;
    bus[1] += out;
  } else {
    const Float4 s = low * (kStereoLow.at(t) * gain) + high * (kStereoHigh.at(t) * gain);
    bus[0] += s[0] + s[2];
    bus[1] += s[1] + s[3];
  }
}

// A frame outside the sample: a loop reads around its seam, a one-shot reads silence.
inline float edgeAt(const std::int16_t* pcm, std::int64_t frames, std::int64_t i, int channels, int c,
                    bool loop) {
  if (loop) {
    i %= frames;
    if (i < 0) i += frames;
  } else if (i < 0 || i >= frames) {
    return 0.0f;
  }
  return static_cast<float>(pcm[i * channels + c]);
}

// The common case, with no edge in reach: every neighbour is inside the PCM.
template <int Channels, bool Fading>
inline void renderInside(const std::int16_t* pcm, std::uint64_t& pos, std::uint64_t step, float scale,
                         float& envelope, float fadeStep, float* bus, std::size_t count) {
  for (std::size_t f = 0; f < count; ++f) {
    const std::size_t i = static_cast<std::size_t>(pos >> kBits);
    const float t = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFraction;
    const std::int16_t* p = pcm + (i - 1) * Channels;
    const Float4 low = load4(p);
    const Float4 high = Channels == 2 ? load4(p + 4) : Float4{};
    if constexpr (Fading) {
      mixFrame<Channels>(low, high, t, envelope * scale, bus + 2 * f);
      envelope -= fadeStep;
    } else {
      mixFrame<Channels>(low, high, t, scale, bus + 2 * f);
    }
    pos += step;
  }
}

// Rate 1 on a whole frame, not fading: every output frame is one frame of the PCM as it is (the
// interpolation at t = 0 is the point itself), so the voice is a scaled copy the compiler vectorises.
template <int Channels>
bool renderUnitRate(MixerVoice& v, float* bus, std::size_t count) {
  const SampleData& s = *v.sample;
  const std::int16_t* pcm = s.pcm.data();
  const std::size_t frames = s.frames;
  if (frames == 0) return false;
  const float scale = kScale * v.level;
  std::size_t i = static_cast<std::size_t>(v.position >> kBits);
  std::size_t f = 0;
  while (f < count) {
    if (i >= frames) {
      if (!v.loop) break;
      i %= frames;
    }
    const std::size_t n = std::min(count - f, frames - i);
    const std::int16_t* in = pcm + i * Channels;
    float* out = bus + 2 * f;
    if constexpr (Channels == 1) {
      for (std::size_t k = 0; k < n; ++k) {
        const float x = static_cast<float>(in[k]) * scale;
        out[2 * k] += x;
        out[2 * k + 1] += x;
      }
    } else {
      for (std::size_t k = 0; k < 2 * n; ++k) out[k] += static_cast<float>(in[k]) * scale;
    }
    i += n;
    f += n;
  }
  v.position = static_cast<std::uint64_t>(i) << kBits;
  return f == count;
}

template <int Channels>
bool render(MixerVoice& v, float* bus, std::size_t count) {
  const SampleData& s = *v.sample;
  const std::int16_t* pcm = s.pcm.data();
  const auto frames = static_cast<std::int64_t>(s.frames);
  if (frames == 0) return false;
  const std::uint64_t length = static_cast<std::uint64_t>(frames) << kBits;
  // Positions in [kOne, insideEnd) have all four neighbours inside the PCM.
  const std::uint64_t insideEnd = frames >= 3 ? static_cast<std::uint64_t>(frames - 2) << kBits : 0;
  std::uint64_t pos = v.position;
  const std::uint64_t step = v.step;
  float envelope = v.envelope;
  const float fadeStep = v.fadeStep;
  const float scale = kScale * v.level;
  const bool fading = fadeStep > 0;

  std::size_t f = 0;
  while (f < count) {
    if (fading && envelope <= 0) break;
    if (pos >= kOne && pos < insideEnd) {
      std::size_t n = count - f;
      if (step > 0)
        n = std::min<std::size_t>(n, static_cast<std::size_t>((insideEnd - pos + step - 1) / step));
      if (fading) {
        n = std::min<std::size_t>(n, static_cast<std::size_t>(std::ceil(envelope / fadeStep)));
        renderInside<Channels, true>(pcm, pos, step, scale, envelope, fadeStep, bus + 2 * f, n);
      } else {
        renderInside<Channels, false>(pcm, pos, step, scale, envelope, fadeStep, bus + 2 * f, n);
      }
      f += n;
      continue;
    }
    // One frame near an edge: the start, the end, or a loop's seam.
    if (pos >= length) {
      if (!v.loop) break;
      pos %= length;
      continue;
    }
    const auto i = static_cast<std::int64_t>(pos >> kBits);
    const float t = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFraction;
    float q[8] = {};
    for (int k = 0; k < 4; ++k)
      for (int c = 0; c < Channels; ++c)
        q[k * Channels + c] = edgeAt(pcm, frames, i - 1 + k, Channels, c, v.loop);
    mixFrame<Channels>(Float4{q[0], q[1], q[2], q[3]}, Float4{q[4], q[5], q[6], q[7]}, t,
                       (fading ? envelope : 1.0f) * scale, bus + 2 * f);
    if (fading) envelope -= fadeStep;
    pos += step;
    ++f;
  }
  v.position = pos;
  v.envelope = envelope;
  return f == count && !(fading && envelope <= 0);
}

}  // namespace

bool renderVoice(MixerVoice& voice, float* bus, std::size_t frames) noexcept {
  if (voice.step == kOne && (voice.position & (kOne - 1)) == 0 && !(voice.fadeStep > 0))
    return voice.sample->channels == 2 ? renderUnitRate<2>(voice, bus, frames)
                                       : renderUnitRate<1>(voice, bus, frames);
  return voice.sample->channels == 2 ? render<2>(voice, bus, frames) : render<1>(voice, bus, frames);
}

}  // namespace velmo::audio
