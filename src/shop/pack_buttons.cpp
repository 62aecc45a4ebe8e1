/*
 * Runs both halves of a pack's purchase control in one class: registry rows 0..19 are the buttons
 * for sale, rows 20..39 their owned states, and the row alone tells them apart. Each frame a
 * button advances its growth, picks its picture and checks the ownership flag. A tap spends points
 * and, on success, takes the same change of kind as that check.
 */
#include "shop/pack_buttons.hpp"

#include <string>

#include "app/language.hpp"
#include "app/points.hpp"

namespace velmo::shop {
namespace {

constexpr int kPopTimer = 0;
constexpr const char* kOwnedPicture = "ritim_kare_alindi";
// The owned states that write what happened over a plain lit button.
constexpr const char* kOwnedBlank = "ritim_kare_alindi_bos";

bool saysBought(int number) {
  return number == 1 || number == 12;
}

}  // namespace

void PackButton::onCreate() {
  StripButton::onCreate();
  depth = -1111120;
  pop_.begin(*this, kGrowBy02, packRow(number()).popDelay, kPopTimer);
}

void PackButton::onStep() {
  StripButton::onStep();
  pop_.step(*this, kGrowBy02);
  if (owned()) {
    setPicture(saysBought(number()) ? kOwnedBlank : kOwnedPicture);
    return;
  }
  setPicture(
      packRow(number()).pointsPicture
          ? "v_money_satinal_buton"
          : app::byLanguage(g().dil, "satin_alma_ritim", "satin_alma_ritim_ing", "satin_alma_ritim_ar"));
  // Also catches a flag set elsewhere while the button stands; the picture chosen just above is
  // then replaced within the same step.
  if (g().*packFlag(number()).owned == 1) becomeOwned();
}

void PackButton::onTimer(int index) {
  if (index == kPopTimer) pop_.startGrowing();
}

void PackButton::onTap() {
  if (owned() || g().*packFlag(number()).owned != 0) return;
  const app::PointsValue flag = packFlag(number()).owned;
  if (app::spendPoints(context(), settings(), kPackPrice, {flag})) becomeOwned();
}

void PackButton::becomeOwned() {
  // Same family: this object goes on, with its pop-in and its timers.
  world().changeKind(*this, packOwnedKind(number()), false);
  // The pack number survives the change: pack 12 goes from row 11 to row 31, and 31 % 20 + 1 is 12
  // again.
  setPicture(saysBought(number()) ? kOwnedBlank : kOwnedPicture);
}

void PackButton::onDrawOverlay(gfx::Canvas& canvas) {
  if (!owned() || !saysBought(number()) || !pop_.shown()) return;
  const bool turkish = g().dil == 0;
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  // Pack 1 says it in English in the thin font, a little lower.
  const bool thin = number() == 1 && !turkish;
  canvas.setFont(thin ? "ince_font" : "kalin_font");
  canvas.text(x, y - (thin ? 5 : 10), turkish ? "ALINDI" : "PURCHASED");
}

void registerPackButtons(core::KindRegistry& kinds) {
  for (const PackRow& p : packRows())
    kinds.add<PackButton>(std::string(packButtonKind(p.number)), p.number - 1)
        .picture(p.pointsPicture ? "v_money_satinal_buton" : "satin_alma_ritim")
        .depth(-1111120);
  // Owned rows must follow the buttons' rows directly, as owned() and number() are worked out from
  // the row.
  for (const PackRow& p : packRows())
    kinds.add<PackButton>(std::string(packOwnedKind(p.number)), kPackCount + p.number - 1)
        .picture(saysBought(p.number) ? kOwnedBlank : kOwnedPicture)
        .depth(-1111120);
}

}  // namespace velmo::shop
