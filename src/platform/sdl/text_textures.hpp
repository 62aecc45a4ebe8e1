#pragma once
// Texts as textures of one renderer, in the fonts of the font table, rendered at twice the layer's
// size. Rendered once in white and tinted when drawn, so a text that changes colour or alpha is not
// rendered again. The most recently drawn texts are kept (a bounded cache, oldest out first), so a
// screen that draws the same hundred texts every frame renders none of them after the first.

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/font_table.hpp"
#include "platform/sdl/picture_textures.hpp"

namespace velmo::sdl {

// Texture pixels per layer pixel, for pictures and texts alike.
inline constexpr double kTexelsPerLayerPixel = 2;

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // in texture pixels
};

class TextTextures {
 public:
  static constexpr std::size_t kDefaultCapacity = 512;

  TextTextures(SDL_Renderer* renderer, const gfx::FontTable& fonts, Report report = reportOnStderr,
               std::size_t capacity = kDefaultCapacity);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  // The text rendered in the named font (an empty name is the default font; an unknown one falls
  // back to it and is reported once). Lines break at '\n' and are aligned among themselves by
  // `align`. Null when nothing can be drawn. Valid until the next call.
  const TextTexture* get(std::string_view font, std::string_view text, gfx::HAlign align);

  std::size_t cached() const { return entries_.size(); }
  std::size_t rendered() const { return rendered_; }  // renderings so far (cache misses)

 private:
  struct Key {
    TTF_Font* font;
    gfx::HAlign align;
    std::string_view text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    TTF_Font* font;
    gfx::HAlign align;
    std::string text;
    TextTexture texture;
  };

  TTF_Font* fontFor(std::string_view name);
  TTF_Font* open(const gfx::FontFace& face);
  bool render(Entry& entry);

  SDL_Renderer* renderer_;
  const gfx::FontTable& table_;
  Report report_;
  std::size_t capacity_;
  bool ttfReady_ = false;
  std::unordered_map<const gfx::FontFace*, TTF_Font*> open_;  // null: the face could not be opened
  std::unordered_set<std::string> reportedNames_;
  std::list<Entry> entries_;                                            // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;  // keys view their entry's text
  std::size_t rendered_ = 0;
};

}  // namespace velmo::sdl
