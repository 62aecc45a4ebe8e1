#pragma once
// The app's one window and its renderer. The renderer runs without vsync: frames are paced on our
// own clock, so the app runs at the same rate on a 60, 75 or 144 Hz display.

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/draw_damage.hpp"
#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/letterbox.hpp"

namespace velmo::sdl {

// SDL's video and event subsystems for as long as it lives.
class VideoSession {
 public:
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  bool ok() const { return ok_; }
  // Why there is no usable display, or empty. SDL falls back to its invisible offscreen driver when
  // it finds no display; a window nobody can see is refused unless that driver was asked for.
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

class Window {
 public:
  // Null on failure, with SDL's reason in `error`. Needs a live VideoSession.
  static std::unique_ptr<Window> open(bool fullscreen, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  void toggleFullscreen();

  // The window in window coordinates (what mouse events use) and the layer's place in it.
  WindowGeometry geometry() const;
  // The layer's place in the renderer's output, in pixels.
  Viewport pixelViewport() const;

  // Whether what was painted stays in the output after it is shown, so the next frame may paint just
  // part of it: true for the software renderer, which paints straight into the window's own surface.
  // An accelerated renderer's buffer is undefined after a present.
  bool keepsPixels() const { return keepsPixels_; }
  // Shows the whole output, or (when the window keeps its pixels) just these parts of it.
  void present();
  void present(const std::vector<PixelRect>& parts);
  // The surface the window keeps its pixels in, with everything drawn so far in it, to be written
  // into straight and then shown; null when the window keeps none.
  SDL_Surface* keptSurface();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool keepsPixels_ = false;
};

}  // namespace velmo::sdl
