/*
 * Checks that the signature of a draw list follows the picture it would paint. A test builds its
 * list afresh through signatureOf, applies one edit and compares the 64-bit results: edits that
 * show against the unedited list, edits that leave the sprite unpainted against a list whose
 * sprite has alpha 0.
 */
#include "platform/sdl/draw_signature.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::sdl {
namespace {

// A list of one cloud picture (60 x 40, origin at its centre) and a caption, changed by `edit`.
std::uint64_t signatureOf(const std::function<void(gfx::SpriteCommand&, gfx::TextCommand&)>& edit) {
  gfx::PictureCatalogue pictures;
  pictures.add({"cloud", 60, 40, 30, 20, 2});
  gfx::SpriteCommand cloud;
  // Relies on the catalogue giving its first picture id 0, since the id returned by add is not
  // kept.
  cloud.picture = 0;
  cloud.x = 400;
  cloud.y = 100;
  gfx::TextCommand caption;
  caption.font = "f";
  caption.text = "Ritim";
  // The edit must come before the pushes, so that the list is built from the changed commands.
  edit(cloud, caption);
  gfx::DrawList list;
  list.push(gfx::Layer::World, cloud);
  list.push(gfx::Layer::Overlay, caption);
  return drawListSignature(list, pictures);
}

TEST(DrawSignature, ChangesWithWhatIsPaintedAndOnlyWithThat) {
  const std::uint64_t base = signatureOf([](auto&, auto&) {});
  EXPECT_EQ(signatureOf([](auto&, auto&) {}), base);
  struct Case {
    const char* what;
    std::function<void(gfx::SpriteCommand&, gfx::TextCommand&)> edit;
    bool changes;
  };
  const Case cases[] = {
      {"moved a pixel", [](auto& s, auto&) { s.x += 1; }, true},
      {"next frame", [](auto& s, auto&) { s.frame = 1; }, true},
      {"tinted", [](auto& s, auto&) { s.blend = 0x00FF00; }, true},
      {"half faded", [](auto& s, auto&) { s.alpha = 0.5; }, true},
      {"text", [](auto&, auto& t) { t.text = "Ritim 2"; }, true},
      {"font", [](auto&, auto& t) { t.font = "g"; }, true},
      {"just inside the right edge", [](auto& s, auto&) { s.x = 800 + 35; }, true},
      {"turned, its corner reaching in", [](auto& s, auto&) { s.x = 800 + 34, s.angle = 45; }, true},
      {"far past the right edge", [](auto& s, auto&) { s.x = 5000; }, false},
      {"above the top", [](auto& s, auto&) { s.y = -60; }, false},
      {"invisible", [](auto& s, auto&) { s.alpha = 0; }, false},
  };
  // The caption is still in this list, so an edit that hides the sprite must match a list painting
  // the caption alone, not an empty one.
  const std::uint64_t gone = signatureOf([](auto& s, auto&) { s.alpha = 0; });
  for (const Case& c : cases) {
    std::uint64_t edited = signatureOf(c.edit);
    if (c.changes)
      EXPECT_NE(edited, base) << c.what;
    else
      EXPECT_EQ(edited, gone) << c.what << ": paints nothing, as if it were not there";
  }
  // Drifting on past the edge, frame after frame, is no change.
  EXPECT_EQ(signatureOf([](auto& s, auto&) { s.x = 5000; }), signatureOf([](auto& s, auto&) { s.x = 5005; }));
}

}  // namespace
}  // namespace velmo::sdl
