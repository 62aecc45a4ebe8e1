#pragma once
// Brings the window up to a frame's draw list with as little painting as it can: nothing when the
// list paints what is already shown; when the window keeps its pixels, only the damaged parts (see
// draw_damage.hpp), each cleared and painted again with just the commands that reach it; everything
// when the damage is most of the layer, the output changed size, or the caller says what is shown
// may be gone or covered.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sdl/draw_damage.hpp"
#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace velmo::sdl {

class WindowPainter {
 public:
  // `inPart` false paints every changed frame whole.
  WindowPainter(Window& window, DrawResources& resources, bool inPart = true)
      : window_(window), resources_(resources), inPart_(inPart && window.keepsPixels()) {}

  // `whole` paints everything, with `over` painted on top of the list (a message box, an ad).
  void paint(const gfx::DrawList& list, bool whole, const std::function<void(LayerPainter&)>& over);
  const PaintCounts& counts() const { return counts_; }

 private:
  void paintFrame(const gfx::DrawList& list, bool whole, const std::function<void(LayerPainter&)>& over);

  Window& window_;
  DrawResources& resources_;
  const bool inPart_;
  bool shown_ = false;
  std::uint64_t shownSignature_ = 0;
  Viewport shownViewport_;
  std::vector<DrawItem> shownItems_;
  PaintCounts counts_;
};

}  // namespace velmo::sdl
