#pragma once
// Baked-picture fixtures for the drawing tests: PNGs written into a fresh temporary directory, as
// the baker would write them (twice the logical size, frames side by side).

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>

namespace velmo::sdl::testing {

struct Colour {
  Uint8 r, g, b, a = 255;
};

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

  // A PNG of w x h texture pixels, coloured pixel by pixel.
  bool write(const std::string& name, int w, int h, const std::function<Colour(int x, int y)>& colour) const {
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
    bool ok = IMG_SavePNG(s, (path_ + "/" + name + ".png").c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
  }
  bool solid(const std::string& name, int w, int h, Colour c) const {
    return write(name, w, h, [c](int, int) { return c; });
  }

 private:
  std::string path_;
};

}  // namespace velmo::sdl::testing
