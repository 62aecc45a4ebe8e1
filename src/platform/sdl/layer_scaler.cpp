#include "platform/sdl/layer_scaler.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo::sdl {

namespace {

// Mixes two pixels channel by channel, `far` of 256 parts of b; two channels at a time.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t far) {
  const std::uint32_t near = 256 - far;
  const std::uint32_t even = (((a & 0x00FF00FFu) * near + (b & 0x00FF00FFu) * far) >> 8) & 0x00FF00FFu;
  const std::uint32_t odd = (((a >> 8) & 0x00FF00FFu) * near + ((b >> 8) & 0x00FF00FFu) * far) & 0xFF00FF00u;
  return even | odd;
}

}  // namespace

LayerScaler::LayerScaler(int sourceWidth, int sourceHeight, const PixelRect& output)
    : sourceWidth_(std::max(sourceWidth, 1)), sourceHeight_(std::max(sourceHeight, 1)), output_(output) {}

LayerScaler::Tap LayerScaler::tapOf(long long i, long long n, int m) {
  // The output pixel's centre in source pixels, less half a pixel, in 1/256ths: exact integers, so
  // it depends on i alone.
  const long long at = ((2 * i + 1) * m - n) * 256 / (2 * n);
  const long long clamped = std::clamp(at, 0LL, (static_cast<long long>(m) - 1) * 256);
  const int first = static_cast<int>(clamped / 256);
  if (first >= m - 1) return {m - 1, 0};
  return {first, static_cast<std::uint32_t>(clamped % 256)};
}

PixelRect LayerScaler::outputOf(const PixelRect& source) const {
  if (source.empty() || output_.empty()) return {};
  // An output pixel reads the two source pixels either side of its centre: the ones a source pixel
  // reaches lie within one source pixel of it, widened by one output pixel for the rounding.
  const double kx = static_cast<double>(output_.w) / sourceWidth_;
  const double ky = static_cast<double>(output_.h) / sourceHeight_;
  const int left = static_cast<int>(std::floor((source.x - 1) * kx)) - 1;
  const int top = static_cast<int>(std::floor((source.y - 1) * ky)) - 1;
  const int right = static_cast<int>(std::ceil((source.x + source.w + 1) * kx)) + 1;
  const int bottom = static_cast<int>(std::ceil((source.y + source.h + 1) * ky)) + 1;
  return PixelRect{output_.x + left, output_.y + top, right - left, bottom - top}.clipped(output_);
}

PixelRect LayerScaler::sourceOf(const PixelRect& part) const {
  if (part.empty()) return {};
  const Tap left = tapOf(part.x - output_.x, output_.w, sourceWidth_);
  const Tap right = tapOf(part.x + part.w - 1 - output_.x, output_.w, sourceWidth_);
  const Tap top = tapOf(part.y - output_.y, output_.h, sourceHeight_);
  const Tap bottom = tapOf(part.y + part.h - 1 - output_.y, output_.h, sourceHeight_);
  // The next pixel is read only when it weighs something.
  const int right1 = right.first + (right.far ? 1 : 0), bottom1 = bottom.first + (bottom.far ? 1 : 0);
  return {left.first, top.first, right1 - left.first + 1, bottom1 - top.first + 1};
}

void LayerScaler::scale(const PixelRect& part, const std::uint32_t* source, int sourcePitch,
                        std::uint32_t* out, int outPitch) const {
  if (part.empty()) return;
  const PixelRect from = sourceOf(part);
  std::vector<Tap> columns(static_cast<std::size_t>(part.w));
  for (int i = 0; i < part.w; ++i) {
    Tap t = tapOf(part.x + i - output_.x, output_.w, sourceWidth_);
    columns[static_cast<std::size_t>(i)] = {t.first - from.x, t.far};
  }
  for (int j = 0; j < part.h; ++j) {
    const Tap row = tapOf(part.y + j - output_.y, output_.h, sourceHeight_);
    const std::uint32_t* upper = source + static_cast<std::ptrdiff_t>(row.first - from.y) * sourcePitch;
    const std::uint32_t* lower = row.far ? upper + sourcePitch : upper;
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(part.y + j) * outPitch + part.x;
    for (int i = 0; i < part.w; ++i) {
      const Tap& c = columns[static_cast<std::size_t>(i)];
      const int next = c.far ? c.first + 1 : c.first;
      line[i] =
          mix(mix(upper[c.first], upper[next], c.far), mix(lower[c.first], lower[next], c.far), row.far);
    }
  }
}

}  // namespace velmo::sdl
