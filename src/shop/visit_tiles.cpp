/*
 * Runs the tiles that open a page and pay points once, with one class reading its differences from
 * a table row. Creation loads the taken flag from the settings into a global, each step chooses
 * the picture by that flag, and an online tap opens the link and passes the flag on for payment.
 * An offline tap only raises a message, which the timer takes down.
 */
#include "shop/visit_tiles.hpp"

#include "app/language.hpp"
#include "app/links.hpp"
#include "app/points.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

using Flag = double app::Globals::*;

struct TileRow {
  const char* kind;
  Flag flag;
  const char* key;
  double reward;
  const char* link;
  const char* turkish;
  const char* english;
  const char* arabic;
  // One picture serves all languages once the reward is taken.
  const char* taken;
  double depth;
  // Where the offline text stands, from the tile: Turkish, then English and Arabic.
  double trX, trY, enX, enY;
  gfx::HAlign align;
};

constexpr TileRow kTiles[] = {
    {"o_sosyal_qorvit_logo", &app::Globals::qorvit_logo_kazan, "score2", 200, "website",
     "sosoyal_qorvitgames_ziyaret_logo", "sosoyal_qorvitgames_ziyaret_logo_ing",
     "sosoyal_qorvitgames_ziyaret_logo_ar", "sosoyal_qorvitgames_ziyaret_logo_aldin", -1111119, 80, -40, 0,
     36, gfx::HAlign::Right},
    {"o_insta_logo_tr", &app::Globals::insta_logo_kazan, "score3", 100, "instagram", "instagram_logo_tr",
     "instagram_logo_ing", "instagram_logo_ar", "instagram_logo_tr_kazandin", -1111120, 78, -30, 78, -30,
     gfx::HAlign::Center},
};

}  // namespace

void VisitTile::onCreate() {
  StripButton::onCreate();
  const TileRow& t = kTiles[row()];
  depth = t.depth;
  // Cleared first, so that without a settings service the tile starts as not taken instead of
  // keeping an earlier value.
  g().*t.flag = 0;
  if (services().settings) g().*t.flag = settings().readReal(kVisitFile, kVisitSection, t.key);
  offline_ = false;
}

void VisitTile::onStep() {
  StripButton::onStep();
  const TileRow& t = kTiles[row()];
  setPicture(g().*t.flag == 1 ? t.taken : app::byLanguage(g().dil, t.turkish, t.english, t.arabic));
}

void VisitTile::onTap() {
  const TileRow& t = kTiles[row()];
  const services::Services& s = services();
  // A missing network service counts as being offline.
  if (!s.network || !s.network->online()) {
    offline_ = true;
    setTimer(0, kMessageFrames);
    return;
  }
  app::openLink(s, t.link);
  // The link has opened by now, even if the reward was taken before. Without settings nothing is
  // paid, since the taken flag could not be saved.
  if (s.settings)
    app::earnOnce(context(), settings(), t.reward, g().*t.flag, kVisitFile, kVisitSection, t.key);
}

void VisitTile::onDrawOverlay(gfx::Canvas& canvas) {
  if (!offline_) return;
  const TileRow& t = kTiles[row()];
  const bool turkish = g().dil == app::kTurkish;
  canvas.setFont("senin_inin_font_orta");
  canvas.setColour(kYellow);
  canvas.setAlign(t.align, gfx::VAlign::Top);
  // The web tile's Turkish text goes to x + 80, y - 40, its English and Arabic text to x, y + 36.
  canvas.text(x + (turkish ? t.trX : t.enX), y + (turkish ? t.trY : t.enY),
              turkish ? "iNTERNET YOK!" : "NO iNTERNET!");
}

void registerVisitTiles(core::KindRegistry& kinds) {
  // The index becomes the row by which the methods above find their entry in the table.
  for (int i = 0; i < static_cast<int>(std::size(kTiles)); ++i)
    kinds.add<VisitTile>(kTiles[i].kind, i).picture(kTiles[i].turkish).depth(kTiles[i].depth);
}

}  // namespace velmo::shop
