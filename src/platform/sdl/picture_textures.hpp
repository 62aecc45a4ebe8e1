#pragma once
// The baked pictures as textures of one renderer: <directory>/<name>.png, loaded on first use and
// kept. A picture whose file is missing or unreadable draws nothing and is reported once.

#include <SDL2/SDL_render.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/picture_catalogue.hpp"

namespace velmo::sdl {

using Report = std::function<void(const std::string& message)>;

// One line on standard error, prefixed with the program's name.
void reportOnStderr(const std::string& message);

class PictureTextures {
 public:
  PictureTextures(SDL_Renderer* renderer, const gfx::PictureCatalogue& pictures, std::string directory,
                  Report report = reportOnStderr);
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // The texture of a catalogued picture, or null (no such picture, or no file for it).
  SDL_Texture* get(gfx::PictureId id);
  // Loads every catalogued picture now, so that the first frames do not wait for the disk.
  void loadAll();

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    bool tried = false;
  };
  SDL_Texture* load(const gfx::Picture& picture);

  SDL_Renderer* renderer_;
  const gfx::PictureCatalogue& pictures_;
  std::string directory_;
  Report report_;
  std::vector<Slot> slots_;
};

}  // namespace velmo::sdl
