/*
 * Builds the rhythm pack shop from tables and takes it down again. Opening creates the backdrop,
 * which makes the fixed pieces, the squares (each brings its own buy button), the earn tile and
 * last the scroller. A tap on a leaving piece rebuilds the for-you panel, stops all sound, then
 * removes the squares' families, the single kinds and finally the piece itself.
 */
#include "shop/pack_shop.hpp"

#include <algorithm>
#include <string>

#include "app/language.hpp"
#include "platform/audio/sound.hpp"
#include "shop/for_you_panel.hpp"
#include "shop/pack_buttons.hpp"
#include "shop/pack_squares.hpp"
#include "shop/pack_table.hpp"
#include "shop/shop_names.hpp"
#include "shop/strip_openers.hpp"

namespace velmo::shop {
namespace {

constexpr const char* kScroller = "o_ritim_serit";

struct Piece {
  const char* kind;
  double x, y, depth;
  const char* tr;  // the picture by language; one name for all when en is null
  const char* en;
  const char* ar;
  // A piece that grows starts at scale 0; one that leaves closes the shop on a tap, while a tap on
  // the others does nothing.
  bool grows, leaves;
};
// In the order the backdrop makes them, before the squares.
constexpr Piece kPieces[] = {
    {"o_ritim_kiz", 800, 480, -1111118, "ritim_kiz", nullptr, nullptr, false, false},
    {"o_ritim_geri_don", 7, 43, -1111118, "geri_don_ritim_tr", "geri_don_ritim_ing", "geri_don_ritim_ar",
     true, true},
    {"o_ritim_geri_don_tusu", 720, 430, -1111123, "geri_senin", "geri_senin2_ing", "geri_senin2_ar", true,
     true},
    {"o_ritim_uyari", 23, 357, -1111118, "dinle_uyari_tr", "dinle_uyari_ing", "dinle_uyari_ar", true, false},
};
constexpr double kPieceGrow = 0.1;

struct Tile {
  const char* kind;
  const char* tr;
  const char* en;
  const char* ar;
  bool grani;
};
constexpr Tile kTiles[] = {
    {"o_ritimler_karesi", "ritimler_beyaz_kare", "ritimler_beyaz_kare_ing", "ritimler_beyaz_kare_ar", false},
    {"o_grani_ritim_karesi", "grani_ritim_kare", "grani_ritim_kare_ing", "grani_ritim_kare_ar", true},
};
constexpr int kGraniPack = 2;

// Everything the back controls remove besides the squares' families.
constexpr std::string_view kShopKinds[] = {
    "o_ritim_kiz",         "o_ritim_uyari",         "o_ritim_arkplan",
    "kaydirma_senin_icin", "o_b_geri_siyah",        "o_org_puankazan_izle_2",
    "o_ritim_geri_don",    "o_ritim_geri_don_tusu", "o_ritim_serit",
};

}  // namespace

void PackShopBackdrop::onCreate() {
  depth = -1111117;
  core::World& w = world();
  for (const Piece& p : kPieces) w.create(p.kind, p.x, p.y);
  for (int n = 1; n <= kShownPacks; ++n) w.create(packSquareKind(n), packRow(n).x, packRow(n).y);
  w.create(kShopEarnTile, 110, 430);
  w.create(kScroller, 0, 0);
}

void PackShopPiece::onCreate() {
  StripButton::onCreate();
  const Piece& p = kPieces[row()];
  depth = p.depth;
  if (p.grows) xscale = yscale = 0;
}

void PackShopPiece::onStep() {
  StripButton::onStep();
  const Piece& p = kPieces[row()];
  // The scale itself holds the progress: 0, 0.1, 0.2 and so on, cut at 1 so that a rounding error
  // cannot carry it past full size.
  if (p.grows) xscale = yscale = std::min(1.0, xscale + kPieceGrow);
  // Without an English name the picture given at registration stays, as for the first piece.
  if (p.en) setPicture(app::byLanguage(g().dil, p.tr, p.en, p.ar));
}

void PackShopPiece::onTap() {
  if (!kPieces[row()].leaves) return;
  core::World& w = world();
  returnFromSubPanel(w);
  sound().stopAll();
  for (std::string_view kind : packShopMovingKinds()) w.destroyAll(kind);
  for (std::string_view kind : kShopKinds)
    if (kind != kindName()) w.destroyAll(kind);
  destroy();
}

std::span<const std::string_view> PackShopScroller::movingKinds() const {
  return packShopMovingKinds();
}

void PackShopTile::onStep() {
  StripButton::onStep();
  const Tile& t = kTiles[row()];
  setPicture(app::byLanguage(g().dil, t.tr, t.en, t.ar));
}

void PackShopTile::onTap() {
  core::World& w = world();
  openFromStrip(w, kPackShopBackdrop);
  if (!kTiles[row()].grani) return;
  // Needs the squares to exist by now, so it must come after the opening call. If square 2 is not
  // found the cast gives null and the shop simply opens with nothing selected.
  if (auto* square = dynamic_cast<PackSquare*>(w.first(packSquareKind(kGraniPack)))) square->select();
}

void registerPackShop(core::KindRegistry& kinds) {
  kinds.add<PackShopBackdrop>(kPackShopBackdrop).picture("ritim_arkplan").depth(-1111117).shieldsTouches();
  // The row given here is the index that PackShopPiece reads back through row(), so the kinds must
  // be registered in table order; the count starts again at 0 for the tiles.
  int row = 0;
  for (const Piece& p : kPieces) kinds.add<PackShopPiece>(p.kind, row++).picture(p.tr).depth(p.depth);
  kinds.add<PackShopScroller>(kScroller);
  row = 0;
  for (const Tile& t : kTiles) kinds.add<PackShopTile>(t.kind, row++).picture(t.tr).depth(-1111118);
  registerPackSquares(kinds);
  registerPackButtons(kinds);
}

}  // namespace velmo::shop
