/*
 * Pays points for a rewarded video through two tiles that share one class and differ by the kLooks
 * entry that row() selects. A tap is checked in order for network, an earlier payment and an
 * available video, and only then paid, marked, animated and saved. The mark g().izledipuan is
 * global: both tiles read it, and creating either one clears it for both. The message, by
 * contrast, belongs to the single tile that was tapped.
 */
#include "shop/earn_tiles.hpp"

#include <algorithm>

#include "app/ad_points.hpp"
#include "app/points.hpp"
#include "shop/balance_display.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

// These values index kLooks and are passed at registration, so their order must match the order of
// the table.
enum Row { kPanelTile, kShopTile };
constexpr int kMessageTimer = 0;

struct TileLook {
  const char* offer;
  const char* picture;
  const char* takenPicture;
  double depth;
  bool currencyWord;
  double offerX, offerY;      // relative to the tile
  double taken1Y, taken2Y;    // the two taken lines, at offerX
  double messageX, messageY;  // where the messages stand
  gfx::HAlign messageAlign;
};
constexpr TileLook kLooks[] = {
    {"Kazanmak icin Reklam izle?|Watch Ads to Earn?", "izle_kazan", "izle_kazan_sonuk", -1111118, true, -70,
     5, 3, 15, 0, 36, gfx::HAlign::Center},
    {"Reklam izle?|Watch Ads?", "reklass", "reklass", -1111119, false, -8, 5, 5, 18, -58, -30,
     gfx::HAlign::Left},
};

// Cuts at the first bar: "Reklam izle?|Watch Ads?" gives the left part for dil 0 and the right
// part for any other value. Without a bar both cases return the whole text, since npos + 1 wraps
// round to 0. The result is a view into the text passed in and must not outlive it.
std::string_view inLanguage(std::string_view both, double dil) {
  const auto bar = both.find('|');
  return dil == 0 ? both.substr(0, bar) : both.substr(bar + 1);
}

}  // namespace

void EarnTile::onCreate() {
  StripButton::onCreate();
  depth = kLooks[row()].depth;
  // The strip's tile grows in by its strip row; the shop's by the same step, from its creation.
  if (row() == kShopTile) xscale = yscale = 0;
  g().izledipuan = 0;
  frameSpeed = 0.5;
}

void EarnTile::onStep() {
  StripButton::onStep();
  // Reaches full size in about five frames; the minimum then holds it at 1.
  if (row() == kShopTile) xscale = yscale = std::min(1.0, xscale + 0.2);
  const TileLook& look = kLooks[row()];
  setPicture(g().izledipuan == 0 ? look.picture : look.takenPicture);
}

void EarnTile::onTimer(int) {
  message_ = Message::None;
}

void EarnTile::onTap() {
  const services::Services& s = services();
  // A missing network service counts as offline. This test comes before the paid one, so an
  // offline tap shows its message even on a tile that has already paid.
  if (!s.network || !s.network->online()) {
    message_ = Message::NoInternet;
    setTimer(kMessageTimer, kMessageFrames);
    return;
  }
  if (g().izledipuan != 0) return;
  // A true result is enough to pay; nothing here waits for a later reward event.
  if (!app::passAdPoint(context(), s, services::AdKind::Rewarded)) {
    message_ = Message::NotLoaded;
    setTimer(kMessageTimer, kMessageFrames);
    return;
  }
  app::earnPoints(context(), settings(), kVideoReward);
  // Set before the write below, which stores this value, and from here on further taps return at
  // the paid test.
  g().izledipuan = 1;
  showGainEffects(world());
  settings().writeReal("izlepuan.ini", "scoreizle", "score29", g().izledipuan);
}

void EarnTile::onDrawOverlay(gfx::Canvas& canvas) {
  const TileLook& look = kLooks[row()];
  const double dil = g().dil;
  if (look.currencyWord) {
    canvas.setFont("kalin_font_fazla");
    canvas.text(x + 5, y - 18, dil == 0 ? "V-PUAN" : "V-POINTS");
  }
  canvas.setFont("pad_font");
  if (g().izledipuan == 0) {
    canvas.text(x + look.offerX, y + look.offerY, inLanguage(look.offer, dil));
  } else {
    canvas.text(x + look.offerX, y + look.taken1Y, dil == 0 ? "ODULU ALDIN!" : "YOU RECEIVED THE AWARD!");
    canvas.text(x + look.offerX, y + look.taken2Y,
                dil == 0 ? "Az Sonra Yeniden Aktif Olacak!" : "Will be active again soon!");
  }
  // Past this line the message is NoInternet or NotLoaded, so the plain else below stands for
  // NotLoaded. A new message value would need its own branch.
  if (message_ == Message::None) return;
  canvas.setFont("senin_inin_font_orta");
  canvas.setAlign(look.messageAlign, gfx::VAlign::Top);
  if (message_ == Message::NoInternet)
    canvas.text(x + look.messageX, y + look.messageY,
                dil == 0 ? "iNTERNET YOK! BAGLANTINIZI KONTROL EDiN!" : "NO iNTERNET!");
  else
    canvas.text(x + look.messageX, y + look.messageY,
                dil == 0 ? "REKLAM HENUZ YUKLENMEDI. AZ SONRA DENE!" : "ADS NOT LOADED. TRY LATER!");
}

void registerEarnTiles(core::KindRegistry& kinds) {
  kinds.add<EarnTile>(kEarnTile, kPanelTile).picture("izle_kazan").depth(-1111118);
  kinds.add<EarnTile>(kShopEarnTile, kShopTile).picture("reklass").depth(-1111119);
}

}  // namespace velmo::shop
