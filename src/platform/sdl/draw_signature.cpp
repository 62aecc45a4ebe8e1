#include "platform/sdl/draw_signature.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

#include "platform/core/world.hpp"

namespace velmo::sdl {

namespace {

// Folds words into a running hash: a multiply and a rotation per word mixes every bit of the input
// into the state (the constants are the usual 64-bit golden-ratio and MurmurHash ones).
class Hasher {
 public:
  void add(std::uint64_t word) {
    state_ ^= word + 0x9e3779b97f4a7c15ULL + (state_ << 6) + (state_ >> 2);
    state_ = std::rotl(state_ * 0xff51afd7ed558ccdULL, 29);
  }
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  void add(int value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void add(std::string_view text) {
    add(static_cast<std::uint64_t>(text.size()));
    std::uint64_t word = 0;
    int filled = 0;
    for (char c : text) {
      word = (word << 8) | static_cast<unsigned char>(c);
      if (++filled == 8) {
        add(word);
        word = 0;
        filled = 0;
      }
    }
    if (filled) add(word);
  }
  std::uint64_t value() const { return state_; }

 private:
  std::uint64_t state_ = 0x6a09e667f3bcc908ULL;
};

void hash(Hasher& h, const gfx::SpriteCommand& s) {
  h.add(1);
  h.add(s.picture);
  h.add(s.frame);
  h.add(s.x);
  h.add(s.y);
  h.add(s.xscale);
  h.add(s.yscale);
  h.add(s.angle);
  h.add(s.alpha);
  h.add(s.blend);
}

void hash(Hasher& h, const gfx::TextCommand& t) {
  h.add(2);
  h.add(std::string_view(t.font));
  h.add(std::string_view(t.text));
  h.add(t.x);
  h.add(t.y);
  h.add(static_cast<int>(t.halign) | static_cast<int>(t.valign) << 4);
  h.add(t.colour);
  h.add(t.alpha);
  h.add(t.xscale);
  h.add(t.yscale);
  h.add(t.angle);
}

void hash(Hasher& h, const gfx::RectCommand& r) {
  h.add(3);
  h.add(r.x1);
  h.add(r.y1);
  h.add(r.x2);
  h.add(r.y2);
  h.add(r.colour);
  h.add(r.alpha);
  h.add(r.outline ? 1 : 0);
}

// True when the sprite cannot reach the layer: every point of its picture lies within the largest
// distance from its origin to a corner, scaled, whatever its angle.
bool spritePaintsNothing(const gfx::SpriteCommand& s, const gfx::PictureCatalogue& pictures) {
  if (gfx::drawnAlpha(s.alpha) <= 0) return true;
  const gfx::Picture* picture = pictures.get(s.picture);
  if (!picture) return true;
  const double dx = std::max(picture->originX, picture->width - picture->originX);
  const double dy = std::max(picture->originY, picture->height - picture->originY);
  const double reach = std::hypot(dx, dy) * std::max(std::abs(s.xscale), std::abs(s.yscale)) + 1;
  return s.x + reach < 0 || s.x - reach > core::kLayerWidth || s.y + reach < 0 ||
         s.y - reach > core::kLayerHeight;
}

}  // namespace

bool paintsNothing(const gfx::DrawCommand& command, const gfx::PictureCatalogue& pictures) {
  const auto* sprite = std::get_if<gfx::SpriteCommand>(&command);
  return sprite && spritePaintsNothing(*sprite, pictures);
}

std::uint64_t commandSignature(const gfx::DrawCommand& command) {
  Hasher h;
  std::visit([&h](const auto& c) { hash(h, c); }, command);
  return h.value();
}

std::uint64_t drawListSignature(const gfx::DrawList& list, const gfx::PictureCatalogue& pictures) {
  Hasher h;
  for (const auto* layer : {&list.world(), &list.overlay()}) {
    h.add(std::uint64_t{0xA11});  // between the layers: a command moving from one to the other is a change
    for (const auto& command : *layer)
      if (!paintsNothing(command, pictures)) h.add(commandSignature(command));
  }
  return h.value();
}

}  // namespace velmo::sdl
