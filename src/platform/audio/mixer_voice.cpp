#include "platform/audio/mixer_voice.hpp"

#include <cmath>
#include <cstddef>

namespace velmo::audio {

namespace {

// Catmull-Rom through p1..p2 at t in [0, 1), with p0 and p3 as the outer neighbours.
inline float catmullRom(float p0, float p1, float p2, float p3, float t) {
  float c1 = 0.5f * (p2 - p0);
  float c2 = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
  float c3 = 0.5f * (p3 - p0) + 1.5f * (p1 - p2);
  return ((c3 * t + c2) * t + c1) * t + p1;
}

// A frame outside the sample: a loop reads around its seam, a one-shot reads silence.
inline float edgeAt(const float* pcm, std::ptrdiff_t frames, std::ptrdiff_t i, int channels, int c,
                    bool loop) {
  if (loop) {
    i %= frames;
    if (i < 0) i += frames;
  } else if (i < 0 || i >= frames) {
    return 0.0f;
  }
  return pcm[i * channels + c];
}

template <int Channels>
bool render(MixerVoice& v, float* bus, std::size_t count) {
  const SampleData& s = *v.sample;
  const float* pcm = s.pcm.data();
  const auto frames = static_cast<std::ptrdiff_t>(s.frames);
  const auto length = static_cast<double>(s.frames);
  if (frames == 0) return false;
  double pos = v.position;
  const double step = v.step;
  float envelope = v.envelope;
  const float fadeStep = v.fadeStep;
  const bool loop = v.loop;
  bool alive = true;

  for (std::size_t f = 0; f < count; ++f) {
    if (pos >= length) {
      if (!loop) {
        alive = false;
        break;
      }
      pos = std::fmod(pos, length);
    }
    const auto i = static_cast<std::ptrdiff_t>(pos);
    const auto t = static_cast<float>(pos - static_cast<double>(i));
    float out[Channels];
    if (i >= 1 && i + 2 < frames) {
      const float* p = pcm + (i - 1) * Channels;
      for (int c = 0; c < Channels; ++c)
        out[c] = catmullRom(p[c], p[Channels + c], p[2 * Channels + c], p[3 * Channels + c], t);
    } else {
      for (int c = 0; c < Channels; ++c)
        out[c] = catmullRom(edgeAt(pcm, frames, i - 1, Channels, c, loop), pcm[i * Channels + c],
                            edgeAt(pcm, frames, i + 1, Channels, c, loop),
                            edgeAt(pcm, frames, i + 2, Channels, c, loop), t);
    }
    if constexpr (Channels == 1) {
      bus[2 * f] += out[0] * envelope;
      bus[2 * f + 1] += out[0] * envelope;
    } else {
      bus[2 * f] += out[0] * envelope;
      bus[2 * f + 1] += out[1] * envelope;
    }
    pos += step;
    if (fadeStep > 0) {
      envelope -= fadeStep;
      if (envelope <= 0) {
        alive = false;
        break;
      }
    }
  }
  v.position = pos;
  v.envelope = envelope;
  return alive;
}

}  // namespace

bool renderVoice(MixerVoice& voice, float* bus, std::size_t frames) noexcept {
  return voice.sample->channels == 2 ? render<2>(voice, bus, frames) : render<1>(voice, bus, frames);
}

}  // namespace velmo::audio
