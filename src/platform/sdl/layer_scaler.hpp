#pragma once
// Takes a layer painted at a whole multiple of its size to the window's own size, bilinearly. Each
// output pixel is worked out from its own position alone, never from where a run of them began, so
// any part of the output scaled by itself comes out as that part of the whole scaled at once: a frame
// whose picture changed in a few places is shown by scaling just those places again.

#include <cstdint>

#include "platform/sdl/draw_damage.hpp"

namespace velmo::sdl {

class LayerScaler {
 public:
  // `source` is the painted layer's size; `output` where the layer lies in the output, in its pixels.
  LayerScaler(int sourceWidth, int sourceHeight, const PixelRect& output);

  // The output pixels that read any of these source pixels, within the output's layer.
  PixelRect outputOf(const PixelRect& source) const;
  // The source pixels these output pixels read.
  PixelRect sourceOf(const PixelRect& output) const;

  // Scales the output pixels `part` (within the layer) into `out`, whose pixel (0, 0) is the output's.
  // `source` holds the pixels of sourceOf(part). Pixels are 32 bits, four channels of 8 in any order.
  void scale(const PixelRect& part, const std::uint32_t* source, int sourcePitch, std::uint32_t* out,
             int outPitch) const;

 private:
  struct Tap {
    int first;          // source index of the left (upper) neighbour
    std::uint32_t far;  // weight of the right (lower) one, out of 256
  };
  // Along one axis: output pixel i of n, counted from the layer's edge, over a source of m pixels.
  static Tap tapOf(long long i, long long n, int m);

  int sourceWidth_, sourceHeight_;
  PixelRect output_;
};

}  // namespace velmo::sdl
