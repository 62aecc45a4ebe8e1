#pragma once
// The baked pictures as textures of one renderer: <directory>/<name>.png, loaded on first use and
// kept while the frames still draw it. One no frame has drawn for a couple of seconds (the pictures
// of a panel that closed) is let go, and loaded again should it come back. A picture whose file is
// missing or unreadable draws nothing and is reported once.

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/draw_list.hpp"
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
  // Once a frame, with the frame's list: what it names counts as drawn (a picture standing still
  // is not painted again, yet it is still on screen), and what has not been drawn for kKeepFrames
  // frames is let go. The textures let go.
  std::size_t frameShown(const gfx::DrawList& list);
  std::size_t loadedCount() const;

  static constexpr std::int64_t kKeepFrames = 120;

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    bool tried = false;
    std::int64_t drawn = 0;  // the frame it was last drawn in
  };
  void markDrawn(const std::vector<gfx::DrawCommand>& commands);
  SDL_Texture* load(const gfx::Picture& picture);

  SDL_Renderer* renderer_;
  const gfx::PictureCatalogue& pictures_;
  std::string directory_;
  Report report_;
  std::vector<Slot> slots_;
  std::int64_t frame_ = 0;
};

}  // namespace velmo::sdl
