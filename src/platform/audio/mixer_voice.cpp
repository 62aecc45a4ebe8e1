#include "platform/audio/mixer_voice.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velmo::audio {

namespace {

constexpr int kBits = MixerVoice::kFractionBits;
constexpr std::uint64_t kOne = std::uint64_t{1} << kBits;
constexpr float kFraction = 1.0f / static_cast<float>(kOne);

// Catmull-Rom through p1..p2 at t in [0, 1), with p0 and p3 as the outer neighbours.
inline float catmullRom(float p0, float p1, float p2, float p3, float t) {
  const float c1 = 0.5f * (p2 - p0);
  const float c2 = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
  const float c3 = 0.5f * (p3 - p0) + 1.5f * (p1 - p2);
  return ((c3 * t + c2) * t + c1) * t + p1;
}

// A frame outside the sample: a loop reads around its seam, a one-shot reads silence.
inline float edgeAt(const float* pcm, std::int64_t frames, std::int64_t i, int channels, int c, bool loop) {
  if (loop) {
    i %= frames;
    if (i < 0) i += frames;
  } else if (i < 0 || i >= frames) {
    return 0.0f;
  }
  return pcm[i * channels + c];
}

template <int Channels>
inline void emit(float* bus, const float* value, float gain) {
  if constexpr (Channels == 1) {
    bus[0] += value[0] * gain;
    bus[1] += value[0] * gain;
  } else {
    bus[0] += value[0] * gain;
    bus[1] += value[1] * gain;
  }
}

// The common case, with no edge in reach: every neighbour is inside the PCM.
template <int Channels, bool Fading>
inline void renderInside(const float* pcm, std::uint64_t& pos, std::uint64_t step, float& envelope,
                         float fadeStep, float* bus, std::size_t count) {
  for (std::size_t f = 0; f < count; ++f) {
    const std::size_t i = static_cast<std::size_t>(pos >> kBits);
    const float t = static_cast<float>(static_cast<std::uint32_t>(pos)) * kFraction;
    const float* p = pcm + (i - 1) * Channels;
    float out[Channels];
    for (int c = 0; c < Channels; ++c)
      out[c] = catmullRom(p[c], p[Channels + c], p[2 * Channels + c], p[3 * Channels + c], t);
    if constexpr (Fading) {
      emit<Channels>(bus + 2 * f, out, envelope);
      envelope -= fadeStep;
    } else {
      emit<Channels>(bus + 2 * f, out, 1.0f);
    }
    pos += step;
  }
}

template <int Channels>
bool render(MixerVoice& v, float* bus, std::size_t count) {
  const SampleData& s = *v.sample;
  const float* pcm = s.pcm.data();
  const auto frames = static_cast<std::int64_t>(s.frames);
  if (frames == 0) return false;
  const std::uint64_t length = static_cast<std::uint64_t>(frames) << kBits;
  // Positions in [kOne, insideEnd) have all four neighbours inside the PCM.
  const std::uint64_t insideEnd = frames >= 3 ? static_cast<std::uint64_t>(frames - 2) << kBits : 0;
  std::uint64_t pos = v.position;
  const std::uint64_t step = v.step;
  float envelope = v.envelope;
  const float fadeStep = v.fadeStep;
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
        renderInside<Channels, true>(pcm, pos, step, envelope, fadeStep, bus + 2 * f, n);
      } else {
        renderInside<Channels, false>(pcm, pos, step, envelope, fadeStep, bus + 2 * f, n);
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
    float out[Channels];
    for (int c = 0; c < Channels; ++c)
      out[c] = catmullRom(edgeAt(pcm, frames, i - 1, Channels, c, v.loop), pcm[i * Channels + c],
                          edgeAt(pcm, frames, i + 1, Channels, c, v.loop),
                          edgeAt(pcm, frames, i + 2, Channels, c, v.loop), t);
    emit<Channels>(bus + 2 * f, out, fading ? envelope : 1.0f);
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
  return voice.sample->channels == 2 ? render<2>(voice, bus, frames) : render<1>(voice, bus, frames);
}

}  // namespace velmo::audio
