/*
 * Holds the layout of the for-you strip and the behaviour its objects share: growing in, telling a
 * tap from a swipe, and scrolling. An object finds its row by kind name, starts at no width if the
 * row has it grow, and grows once its delay has passed. The scroller's own x is the scroll offset,
 * 0 at rest and negative when scrolled; moveTo shifts the tiles and that x by the same amount, so
 * the two must not be changed apart.
 */
#include "shop/strip.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

constexpr double kGrowStep = 0.2;
constexpr double kSwipeSlop = 8;  // as the lists: more sideways than this is a swipe
constexpr double kFlickCalibration = 4, kFlickReduction = 3;
// The strip's left margin as laid out (its first tiles stand at x 98): its right end comes in as far.
constexpr double kStripMargin = 98;

constexpr StripRow kRows[] = {
    {"o_senin_icin_ikon", 7, 45, 0, Growth::Wide, false},
    {"o_senin_icin_yazi_tr", 35, 45, 0, Growth::Wide, false},
    {"o_senin_icin_yazi_tr_tusu", 720, 430, 12, Growth::Both, false},
    {"o_ritimler_karesi", 98, 155, 0, Growth::Both, true},
    {"o_grani_ritim_karesi", 98, 310, 0, Growth::Both, true},
    {"o_insta_logo_tr", 26, 430, 3, Growth::Wide, false},
    {"o_v_money_gosterge", 601, 48, 0, Growth::None, false},
    {"o_dersler_karesi", 422, 155, 6, Growth::Both, true},
    {"o_temalar_karesi", 260, 155, 5, Growth::Both, true},
    {"o_arabesk_set_2", 920, 210, 12, Growth::Both, true},
    {"o_anime_temasi_kare", 185, 310, 3, Growth::Both, true},
    {"o_arabesk_set_kare", 647, 210, 9, Growth::Both, true},
    {"o_org_reklam_kare", 1464, 177, 0, Growth::Both, true},
    {"o_org_puankazan_izle", 1464, 307, 0, Growth::Both, true},
    {"o_sosyal_v_money_nedir", 1750, 120, 0, Growth::None, true},
    {"o_sosyal_qorvit_logo", 1806, 250, 0, Growth::None, true},
    {"o_sosyal_face", 1700, 330, 0, Growth::None, true},
    {"o_sosyal_inst", 1753, 330, 0, Growth::None, true},
    {"o_sosyal_youtube", 1810, 330, 0, Growth::None, true},
    {"o_sosyal_tik", 1870, 330, 0, Growth::None, true},
    {"o_sosyal_gizlilik", 1830, 375, 0, Growth::None, true},
};

// The tiles above and the parts their tiles make of themselves.
constexpr std::string_view kMoving[] = {
    "o_ritimler_karesi",    "o_grani_ritim_karesi",   "o_dersler_karesi",     "o_temalar_karesi",
    "o_arabesk_set_2",      "o_arabesk_set_2_2",      "o_arabesk_set_2_2b",   "o_arabesk_set_2_3",
    "o_anime_temasi_kare",  "o_anime_temasi_kare2",   "o_anime_temasi_kare3", "o_arabesk_set_kare",
    "o_arabesk_set_kare_2", "o_arabesk_set_kare_3",   "o_arabik_set_kare",    "o_arabik_set_kare_2",
    "o_arabik_set_2b",      "o_arabik_set_kare_3",    "o_org_reklam_kare",    "o_org_reklam_on",
    "o_org_puankazan_izle", "o_sosyal_v_money_nedir", "o_sosyal_qorvit_logo", "o_sosyal_face",
    "o_sosyal_inst",        "o_sosyal_youtube",       "o_sosyal_tik",         "o_sosyal_gizlilik",
};

}  // namespace

std::span<const StripRow> stripRows() {
  return kRows;
}

const StripRow* stripRow(std::string_view kind) {
  for (const StripRow& r : kRows)
    if (r.kind == kind) return &r;
  return nullptr;
}

// Each kind may stand here once: moveTo shifts the instances of every entry, so a repeated name
// would move twice as far. Parts that a tile makes need entries too, or they stay behind.
std::span<const std::string_view> movingStripKinds() {
  return kMoving;
}

void StripObject::onCreate() {
  const StripRow* r = stripRow(kindName());
  if (!r || r->growth == Growth::None) return;
  xscale = 0;
  if (r->growth == Growth::Both) yscale = 0;
}

void StripObject::onStep() {
  const StripRow* r = stripRow(kindName());
  ++age_;
  // With a delay of 12, steps 1 to 12 return here; step 13 gives 0.2 and step 17 reaches 1.
  if (!r || r->growth == Growth::None || age_ <= r->delay) return;
  xscale = std::min(1.0, xscale + kGrowStep);
  if (r->growth == Growth::Both) yscale = xscale;
}

void StripButton::onPress(const core::PointerEvent& p) {
  // A second finger on the same button replaces the first, whose release then counts for nothing.
  pointer_ = p.pointer;
}

void StripButton::onRelease(const core::PointerEvent& p) {
  if (p.pointer != pointer_) return;
  pointer_ = -1;
  onTap();
}

void StripButton::onReleaseAnywhere(const core::PointerEvent& p) {
  // Forgets a touch that slid off and ended elsewhere; otherwise a later touch with the same
  // number, begun somewhere else, could fire the button. For one release, onRelease has to come
  // first, or the tap would be lost.
  if (p.pointer == pointer_) pointer_ = -1;
}

void StripScroller::onDragStart(const core::DragEvent& d) {
  // Held from where the finger went down, so the strip stays under it from the first move on.
  grab_ = x - d.startX;
  lastDx_ = d.dx;
  flickVelX = 0;
  moveTo(d.x + grab_);
  claimIfSwipe(d);
}

void StripScroller::onDragUpdate(const core::DragEvent& d) {
  lastDx_ = d.dx;
  // With the strip at -200 and the finger down at 500, grab_ is -700, so a finger at 480 puts the
  // strip at -220.
  moveTo(d.x + grab_);
  claimIfSwipe(d);
}

void StripScroller::onDragEnd(const core::DragEvent& d) {
  // The end event can report no movement, so the last step before it then gives the speed.
  flickVelX = d.dx != 0 ? d.dx : lastDx_;
}

void StripScroller::onStep() {
  if (flickVelX == 0) return;
  const double power = std::abs(flickVelX), sign = flickVelX > 0 ? 1 : -1;
  if (power > kFlickReduction) {
    // A flick of 20 moves 5, then 4.25, 3.5, 2.75, 2 and 1.25, 18.75 in all, and stops once the
    // speed is down to 2.
    moveTo(x + sign * power / kFlickCalibration);
    flickVelX -= sign * kFlickReduction;
  } else {
    flickVelX = 0;
  }
}

void StripScroller::moveTo(double wanted) {
  // The content's edges as laid out, before any scroll.
  double left = std::numeric_limits<double>::infinity(), right = -left;
  for (std::string_view kind : movingKinds())
    for (const core::Instance* i : world().all(kind)) {
      const core::Box b = i->box();
      if (!b.valid) continue;
      const core::Box::Bounds e = b.bounds();
      left = std::min(left, e.left - x);
      right = std::max(right, e.right - x);
    }
  // With no valid box the infinities are still crossed, and there is nothing to measure or move.
  if (left > right) return;
  const double margin = std::clamp(left, 0.0, kStripMargin);
  // With left 60 and right 2000, the limit is the layer width minus 2060. The cap at 0 holds
  // content that fits in place and keeps lowest from passing the upper bound, which std::clamp
  // requires.
  const double lowest = std::min(0.0, core::kLayerWidth - margin - right);
  const double now = std::clamp(wanted, lowest, 0.0);
  const double dx = now - x;
  if (dx == 0) return;
  for (std::string_view kind : movingKinds())
    for (core::Instance* i : world().all(kind)) i->x += dx;
  x = now;
}

void StripScroller::claimIfSwipe(const core::DragEvent& d) {
  // Measured from the start of the drag, so slow drags count too: from 500, a finger at 508 can
  // still tap and one at 509 cannot.
  if (std::abs(d.x - d.startX) > kSwipeSlop) world().pointers().claim(d.pointer);
}

void registerStripScroller(core::KindRegistry& kinds) {
  kinds.add<StripScroller>(kStripScroller);
}

}  // namespace velmo::shop
