#include "platform/sdl/draw_list_replay.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace velmo::sdl {

namespace {

// A white-blended picture shows as this grey, so blend colours stay visible on the boxes.
constexpr double kPictureShade = 0.5;
constexpr double kOutlineShade = 0.85;

// Until fonts arrive, text is a thin bar where its line would be, of a rough width.
constexpr double kApproxGlyphWidth = 7;
constexpr double kApproxLineHeight = 14;
constexpr double kTextBarHeight = 2;

std::size_t codePoints(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(
      utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void paint(LayerPainter& painter, const gfx::SpriteCommand& s, const gfx::PictureCatalogue& pictures) {
  const gfx::Picture* picture = pictures.get(s.picture);
  double alpha = gfx::drawnAlpha(s.alpha);
  if (!picture || alpha <= 0) return;
  core::Box box = core::makeBox(s.x, s.y, picture->width, picture->height, picture->originX, picture->originY,
                                s.xscale, s.yscale, s.angle);
  if (!box.valid) return;
  Rgba tint = fromBgr(s.blend, alpha);
  auto corners = box.corners();
  painter.fillQuad(corners, scaled(tint, kPictureShade));
  painter.outlineQuad(corners, scaled(tint, kOutlineShade));
}

// Text is not turned yet: the bar ignores the angle.
void paint(LayerPainter& painter, const gfx::TextCommand& t) {
  double alpha = gfx::drawnAlpha(t.alpha);
  if (t.text.empty() || alpha <= 0) return;
  double w = static_cast<double>(codePoints(t.text)) * kApproxGlyphWidth * std::abs(t.xscale);
  double h = kApproxLineHeight * std::abs(t.yscale);
  double left = t.x - (t.halign == gfx::HAlign::Center ? w / 2 : t.halign == gfx::HAlign::Right ? w : 0);
  double top = t.y - (t.valign == gfx::VAlign::Middle ? h / 2 : t.valign == gfx::VAlign::Bottom ? h : 0);
  painter.fillRect(left, top + h - kTextBarHeight, left + w, top + h, fromBgr(t.colour, alpha));
}

void paint(LayerPainter& painter, const gfx::RectCommand& r) {
  double alpha = gfx::drawnAlpha(r.alpha);
  if (alpha <= 0) return;
  Rgba colour = fromBgr(r.colour, alpha);
  if (r.outline)
    painter.outlineRect(r.x1, r.y1, r.x2, r.y2, colour);
  else
    painter.fillRect(r.x1, r.y1, r.x2, r.y2, colour);
}

void replay(LayerPainter& painter, const std::vector<gfx::DrawCommand>& commands,
            const gfx::PictureCatalogue& pictures) {
  for (const auto& command : commands) {
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, gfx::SpriteCommand>)
            paint(painter, c, pictures);
          else
            paint(painter, c);
        },
        command);
  }
}

}  // namespace

void replayDrawList(LayerPainter& painter, const gfx::DrawList& list, const gfx::PictureCatalogue& pictures) {
  replay(painter, list.world(), pictures);
  replay(painter, list.overlay(), pictures);
}

}  // namespace velmo::sdl
