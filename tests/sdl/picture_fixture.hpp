#pragma once
// Baked-picture fixtures for the drawing tests: PNGs written as the baker would write them (twice
// the logical size, frames side by side), and PNGs read back.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/draw_list.hpp"

namespace velmo::sdl::testing {

struct Colour {
  Uint8 r, g, b, a = 255;
};

// A PNG of w x h pixels, coloured pixel by pixel.
inline bool writePng(const std::string& path, int w, int h,
                     const std::function<Colour(int x, int y)>& colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      Colour c = colour(x, y);
      Uint8* p = row + x * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A PNG read back as RGBA pixels.
class Png {
 public:
  explicit Png(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Png() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Colour at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// A picture at (x, y), in its own size and upright.
inline gfx::SpriteCommand spriteAt(gfx::PictureId picture, double x, double y, int frame = 0) {
  gfx::SpriteCommand s;
  s.picture = picture;
  s.frame = frame;
  s.x = x;
  s.y = y;
  return s;
}

// A fresh temporary directory of pictures, removed with the object.
class PictureDir {
 public:
  PictureDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-pictures-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PictureDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

  bool write(const std::string& name, int w, int h, const std::function<Colour(int x, int y)>& colour) const {
    return writePng(path_ + "/" + name + ".png", w, h, colour);
  }
  bool solid(const std::string& name, int w, int h, Colour c) const {
    return write(name, w, h, [c](int, int) { return c; });
  }

 private:
  std::string path_;
};

}  // namespace velmo::sdl::testing
