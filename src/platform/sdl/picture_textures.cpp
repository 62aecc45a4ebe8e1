/*
 * Keeps one slot per catalogued picture, indexed by its id, and fills it from disk when get()
 * first asks. Painting calls get(), which stamps the slot with the current frame; frameShown()
 * then advances the frame, stamps what the list names and destroys textures whose stamp is too
 * old. A texture pointer is therefore good only until a later frameShown() lets it go.
 */
#include "platform/sdl/picture_textures.hpp"

#include <malloc.h>

#include <cstdio>
#include <variant>

#include "platform/sdl/png_file.hpp"

namespace velmo::sdl {

void reportOnStderr(const std::string& message) {
  std::fprintf(stderr, "velmo: %s\n", message.c_str());
}

PictureTextures::PictureTextures(SDL_Renderer* renderer, const gfx::PictureCatalogue& pictures,
                                 std::string directory, Report report)
    : renderer_(renderer),
      pictures_(pictures),
      directory_(std::move(directory)),
      report_(std::move(report)) {}

PictureTextures::~PictureTextures() {
  // The renderer must still be alive here, since destroying it would already have freed its
  // textures.
  for (Slot& slot : slots_)
    if (slot.texture) SDL_DestroyTexture(slot.texture);
}

SDL_Texture* PictureTextures::get(gfx::PictureId id) {
  const gfx::Picture* picture = pictures_.get(id);
  if (!picture) return nullptr;
  auto index = static_cast<std::size_t>(id);
  if (index >= slots_.size()) slots_.resize(pictures_.size());
  Slot& slot = slots_[index];
  slot.drawn = frame_;
  // Set before loading, so a picture that fails is not read from disk or reported again at every
  // frame.
  if (!slot.tried) {
    slot.tried = true;
    slot.texture = load(*picture);
  }
  return slot.texture;
}

void PictureTextures::loadAll() {
  // Loading stamps the pictures too: those no frame draws are let go once kKeepFrames have passed.
  for (std::size_t i = 0; i < pictures_.size(); ++i) get(static_cast<gfx::PictureId>(i));
}

void PictureTextures::markDrawn(const std::vector<gfx::DrawCommand>& commands) {
  for (const gfx::DrawCommand& command : commands) {
    const auto* sprite = std::get_if<gfx::SpriteCommand>(&command);
    if (!sprite || sprite->picture == gfx::kNoPicture) continue;
    const auto index = static_cast<std::size_t>(sprite->picture);
    // An index past the end was never asked for through get(), so there is nothing to keep alive.
    if (index < slots_.size()) slots_[index].drawn = frame_;
  }
}

std::size_t PictureTextures::frameShown(const gfx::DrawList& list) {
  ++frame_;
  // Both lists are stamped before the loop below, or a picture standing still would be let go
  // while on screen.
  markDrawn(list.world());
  markDrawn(list.overlay());
  std::size_t released = 0;
  for (Slot& slot : slots_) {
    // A picture last drawn in frame 10 is kept through frame 130 and let go in frame 131. Failed
    // pictures have no texture and are passed over, so they stay marked as tried.
    if (!slot.texture || frame_ - slot.drawn <= kKeepFrames) continue;
    SDL_DestroyTexture(slot.texture);
    // Clears `tried` as well, which lets the next get() load the picture again.
    slot = Slot{};
    ++released;
  }
  // A big picture's pixels freed in the middle of the heap stay the process's until handed back.
  if (released > 0) malloc_trim(0);
  return released;
}

std::size_t PictureTextures::loadedCount() const {
  std::size_t n = 0;
  for (const Slot& slot : slots_) n += slot.texture ? 1 : 0;
  return n;
}

SDL_Texture* PictureTextures::load(const gfx::Picture& picture) {
  std::string path = directory_ + "/" + picture.name + ".png";
  std::string why;
  SDL_Surface* surface = loadPng(path, why);
  if (!surface) {
    report_("no picture " + picture.name + " (" + path + "): " + why);
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    report_("cannot use the picture " + path + ": " + SDL_GetError());
    return nullptr;
  }
  // Baked at twice the layer's size: filtered scaling keeps them smooth at every window size.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace velmo::sdl
