#pragma once
// Brings the window up to a frame's draw list with as little painting as it can: nothing when the
// list paints what is already shown; else only the damaged parts (see draw_damage.hpp), each cleared
// and painted again with just the commands that reach it; everything when the damage is most of the
// layer, the output changed size, or the caller says what is shown may be gone or covered.
// A layer scaled by a whole number is painted where it is kept: in the window itself when it keeps
// its pixels (the software renderer), else in a target texture of the output's size whose changed
// parts are copied to the window each time it changed (those of the last few presents too, as the
// buffer drawn into may be one of several the window swaps between). At any other scale a picture painted in
// part comes out shifted by a pixel against the same picture painted whole, so the layer is painted at the
// largest whole multiple that fits into a texture kept across frames, and that is scaled to the window: just
// its changed parts, by our own scaler, into a window that keeps its pixels; whole, by the renderer, into one
// that does not. Without a texture every changed frame is painted whole.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/sdl/draw_damage.hpp"
#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/layer_scaler.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace velmo::sdl {

class WindowPainter {
 public:
  enum class Keep { Window, Texture };
  // `inPart` false paints every changed frame whole.
  WindowPainter(Window& window, DrawResources& resources, bool inPart = true)
      : WindowPainter(window, resources, inPart, window.keepsPixels() ? Keep::Window : Keep::Texture) {}
  WindowPainter(Window& window, DrawResources& resources, bool inPart, Keep keep)
      : window_(window), resources_(resources), inPart_(inPart), keep_(keep) {}
  ~WindowPainter();
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  // `whole` paints everything, with `over` painted on top of the list (a message box, an ad).
  void paint(const gfx::DrawList& list, bool whole, const std::function<void(LayerPainter&)>& over);
  const PaintCounts& counts() const { return counts_; }

 private:
  // How a painted frame reaches the window.
  enum class Route {
    Direct,   // painted in the window
    Texture,  // painted in the texture, copied whole (scaled when the layer is)
    Scaled,   // painted in the texture at a whole multiple, its changed parts scaled into the window
  };
  void paintFrame(const gfx::DrawList& list, bool whole, const std::function<void(LayerPainter&)>& over);
  // The target texture, made anew when its size changed (`fresh` then). Null when the renderer has
  // none to give.
  SDL_Texture* backBuffer(int w, int h, bool& fresh);
  // Scales the texture's damaged parts (all of it when `damage` is null) into the window and shows
  // them; the output pixels shown.
  long long showScaled(const PixelRect& output, const std::vector<PixelRect>* damage);
  // Copies the texture's damaged parts (all of it when `damage` is null) to the window.
  void copyToWindow(SDL_Texture* back, const std::vector<PixelRect>* damage);
  void forgetCopies();

  // How many presents old the buffer drawn into may be: double and triple buffering both fit.
  static constexpr std::size_t kBufferAge = 3;

  Window& window_;
  DrawResources& resources_;
  const bool inPart_;
  Keep keep_;
  SDL_Texture* back_ = nullptr;
  int backW_ = 0, backH_ = 0;
  std::vector<std::uint32_t> sourcePixels_;
  bool noBack_ = false;  // the renderer could not make one: it is not asked again
  bool shown_ = false;
  std::uint64_t shownSignature_ = 0;
  Viewport shownViewport_;
  std::vector<DrawItem> shownItems_;
  PaintCounts counts_;
  // What the last presents before this one copied (nothing kept: all of it, or unknown).
  std::array<std::optional<std::vector<PixelRect>>, kBufferAge - 1> copied_;
};

}  // namespace velmo::sdl
