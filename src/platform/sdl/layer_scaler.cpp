#include "platform/sdl/layer_scaler.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmo::sdl {

namespace {

// A pixel's four channels, each in 16 bits of its own, so one multiply weighs them all.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
inline std::uint64_t spread(std::uint32_t p) {
  return (p & 0x00FF00FFu) | (static_cast<std::uint64_t>(p & 0xFF00FF00u) << 24);
}
inline std::uint32_t gather(std::uint64_t v) {
  return static_cast<std::uint32_t>((v & 0x00FF00FFu) | ((v >> 24) & 0xFF00FF00u));
}
// `far` of 256 parts of b, the rest of a, rounded down, channel by channel.
inline std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint32_t far) {
  return ((a * (256 - far) + b * far) >> 8) & kLanes;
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
  const auto width = static_cast<std::size_t>(part.w);
  std::vector<Tap> columns(width);
  for (std::size_t i = 0; i < width; ++i) {
    Tap t = tapOf(part.x + static_cast<int>(i) - output_.x, output_.w, sourceWidth_);
    columns[i] = {t.first - from.x, t.far};
  }
  // Each source row mixed along the row once, kept while the output rows still read it: two in
  // turn, as an output row reads a source row and the next.
  std::vector<std::uint64_t> mixed[2] = {std::vector<std::uint64_t>(width),
                                         std::vector<std::uint64_t>(width)};
  int mixedRow[2] = {-1, -1};
  auto rowMixed = [&](int row) -> const std::uint64_t* {
    std::vector<std::uint64_t>& line = mixed[row & 1];
    if (mixedRow[row & 1] == row) return line.data();
    mixedRow[row & 1] = row;
    const std::uint32_t* pixels = source + static_cast<std::ptrdiff_t>(row) * sourcePitch;
    for (std::size_t i = 0; i < width; ++i) {
      const Tap& c = columns[i];
      // The next pixel weighs nothing at the source's last one, which has no next.
      const int next = c.first + (c.far != 0);
      line[i] = mix(spread(pixels[c.first]), spread(pixels[next]), c.far);
    }
    return line.data();
  };
  for (int j = 0; j < part.h; ++j) {
    const Tap row = tapOf(part.y + j - output_.y, output_.h, sourceHeight_);
    const std::uint64_t* upper = rowMixed(row.first - from.y);
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(part.y + j) * outPitch + part.x;
    if (!row.far) {
      for (std::size_t i = 0; i < width; ++i) line[i] = gather(upper[i]);
      continue;
    }
    const std::uint64_t* lower = rowMixed(row.first + 1 - from.y);
    for (std::size_t i = 0; i < width; ++i) line[i] = gather(mix(upper[i], lower[i], row.far));
  }
}

}  // namespace velmo::sdl
