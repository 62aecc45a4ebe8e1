/*
 * Turns strings into textures and keeps the recently used ones. get() resolves the font, looks the
 * text up in an index and renders only on a miss. The entries form a list with the latest used in
 * front, and the index points into it, so both must change together. Fonts are opened once per
 * face and stay open until the end.
 */
#include "platform/sdl/text_textures.hpp"

#include <cmath>
#include <functional>

namespace velmo::sdl {

std::size_t TextTextures::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  h ^= std::hash<const void*>{}(k.font) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h ^ static_cast<std::size_t>(k.align);
}

TextTextures::TextTextures(SDL_Renderer* renderer, const gfx::FontTable& fonts, Report report,
                           std::size_t capacity)
    : renderer_(renderer),
      table_(fonts),
      report_(std::move(report)),
      capacity_(std::max<std::size_t>(1, capacity)) {
  ttfReady_ = TTF_Init() == 0;  // counted: every TextTextures has its own init and quit
  if (!ttfReady_) report_(std::string("cannot draw text: ") + TTF_GetError());
}

TextTextures::~TextTextures() {
  // Fonts have to be closed before TTF_Quit, which may shut the library down.
  for (Entry& e : entries_) SDL_DestroyTexture(e.texture.texture);
  for (auto& [face, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextTextures::open(const gfx::FontFace& face) {
  // Faces are known by address, so the table must not move them while this object lives.
  if (auto found = open_.find(&face); found != open_.end()) return found->second;
  int points = static_cast<int>(std::lround(face.size * kTexelsPerLayerPixel));
  TTF_Font* font = TTF_OpenFont(face.file.c_str(), points);
  if (!font) report_("cannot open the font " + face.name + " (" + face.file + "): " + TTF_GetError());
  // A failed font is stored as null, so it is neither tried nor reported again.
  open_.emplace(&face, font);
  return font;
}

TTF_Font* TextTextures::fontFor(std::string_view name) {
  if (!ttfReady_) return nullptr;
  const gfx::FontFace* face = name.empty() ? nullptr : table_.find(name);
  // An unknown name is reported the first time only, as emplace succeeds just once for it.
  if (!face && !name.empty() && reportedNames_.emplace(name).second)
    report_("unknown font " + std::string(name) + ": drawn in the default font");
  if (face)
    if (TTF_Font* font = open(*face)) return font;
  // Reached for an empty or unknown name, and also when the named face could not be opened.
  return open(table_.fallback());
}

bool TextTextures::render(Entry& e) {
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (e.text.find('\n') != std::string::npos) {
    // Alignment is a setting of the font, which other texts share, so it is set before every
    // wrapped render. The wrap width of 0 below breaks lines at newlines only.
    TTF_SetFontWrappedAlign(e.font, e.align == gfx::HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                    : e.align == gfx::HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
    surface = TTF_RenderUTF8_Blended_Wrapped(e.font, e.text.c_str(), kWhite, 0);
  } else {
    surface = TTF_RenderUTF8_Blended(e.font, e.text.c_str(), kWhite);
  }
  if (!surface) return false;
  e.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.texture.width = surface->w;
  e.texture.height = surface->h;
  SDL_FreeSurface(surface);
  if (!e.texture.texture) return false;
  SDL_SetTextureScaleMode(e.texture.texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(e.texture.texture, SDL_BLENDMODE_BLEND);
  ++rendered_;
  return true;
}

const TextTexture* TextTextures::get(std::string_view fontName, std::string_view text, gfx::HAlign align) {
  if (text.empty()) return nullptr;
  TTF_Font* font = fontFor(fontName);
  if (!font) return nullptr;
  // Alignment among lines only matters when there are several.
  if (text.find('\n') == std::string_view::npos) align = gfx::HAlign::Left;
  if (auto found = index_.find(Key{font, align, text}); found != index_.end()) {
    // Moves the entry to the front without copying it; the index's iterator stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->texture;
  }
  Entry entry{font, align, std::string(text), {}};
  // Rendered before anything is evicted, so a failure costs no cached text.
  if (!render(entry)) return nullptr;
  // With room for two, using A, B, A and then C evicts B. Capacity is at least 1, so back() exists
  // here. The evicted texture is destroyed, so callers must not hold a returned pointer across
  // later calls.
  if (entries_.size() >= capacity_) {
    Entry& oldest = entries_.back();
    // The key is built from the entry's own fields, so the index is cleared before the entry is
    // popped.
    index_.erase(Key{oldest.font, oldest.align, oldest.text});
    SDL_DestroyTexture(oldest.texture.texture);
    entries_.pop_back();
  }
  entries_.push_front(std::move(entry));
  Entry& stored = entries_.front();
  index_.emplace(Key{stored.font, stored.align, stored.text}, entries_.begin());
  return &stored.texture;
}

}  // namespace velmo::sdl
