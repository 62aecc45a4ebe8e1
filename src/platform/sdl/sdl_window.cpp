#include "platform/sdl/sdl_window.hpp"

#include <SDL2/SDL.h>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace velmo::sdl {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr const char* kTitle = "VELMO";

WindowSize openingSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return initialWindowSize(0, 0);
  return initialWindowSize(usable.w, usable.h);
}

// Whether the machine has a graphics device that OpenGL could run on. Without one, SDL's accelerated
// renderer is OpenGL rasterised on the CPU: slower than SDL's own software renderer, slower to start,
// and it keeps a compiler library of tens of megabytes resident.
bool hasGraphicsDevice() {
  std::error_code ec;
  for (const char* node : {"/dev/dri", "/dev/nvidia0", "/dev/nvidiactl"})
    if (std::filesystem::exists(node, ec)) return true;
  return false;
}

bool softwareRendererChosen() {
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);  // also reads SDL_RENDER_DRIVER
  return chosen && std::string_view(chosen) == "software";
}

bool invisibleDriver(const char* driver) {
  std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}
}  // namespace

VideoSession::VideoSession() {
  SDL_SetMainReady();  // main is the app's own, not SDL's
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error_ = SDL_GetError();
    return;
  }
  ok_ = true;
  // SDL_GetHint also reads the SDL_VIDEODRIVER environment variable.
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (invisibleDriver(SDL_GetCurrentVideoDriver()) && !(chosen && *chosen)) {
    error_ = "no display found";
    SDL_QuitSubSystem(kSubsystems);
    ok_ = false;
  }
}

VideoSession::~VideoSession() {
  if (ok_) SDL_QuitSubSystem(kSubsystems);
}

std::unique_ptr<Window> Window::open(bool fullscreen, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Fingers are read as fingers; the mouse events SDL would make from them are ignored anyway.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  WindowSize size = openingSize();
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                        size.height, flags);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  // Asked for by name (the environment's choice wins), else the accelerated one where there is a
  // graphics device, else the software one. An empty choice is no choice: SDL would read it as "the
  // first that works", OpenGL even on the CPU, and would let no normal hint of ours replace it.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!(chosen && *chosen) && !hasGraphicsDevice())
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  if (softwareRendererChosen()) {
    // The software renderer draws into the window's own framebuffer: without this SDL first opens
    // an OpenGL context to see whether a texture would be faster, and keeps its libraries loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  keepsPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Window::present() {
  SDL_RenderPresent(renderer_);
}

void Window::present(const std::vector<PixelRect>& parts) {
  if (!keepsPixels_) {
    present();
    return;
  }
  // The software renderer queues its drawing: flushed, the window's surface holds the frame, and
  // only the parts that changed go to the display.
  std::vector<SDL_Rect> rects;
  rects.reserve(parts.size());
  for (const PixelRect& p : parts) rects.push_back({p.x, p.y, p.w, p.h});
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) present();
}

SDL_Surface* Window::keptSurface() {
  if (!keepsPixels_) return nullptr;
  SDL_RenderFlush(renderer_);
  return SDL_GetWindowSurface(window_);
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Window::toggleFullscreen() {
  bool isFull = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowGeometry Window::geometry() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<double>(w), static_cast<double>(h), letterbox(w, h)};
}

Viewport Window::pixelViewport() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return letterbox(w, h);
}

}  // namespace velmo::sdl
