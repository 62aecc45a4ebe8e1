/*
 * Builds and removes the for-you panel as a set of world objects found by kind name. Creating the
 * backdrop puts the main screen away and creates the tile builder, which makes the tiles from
 * stripRows(). Both ways out walk kPanelKinds: the back button clears the list and brings the main
 * screen back, while leaveForSubPanel() spares a few kinds and leaves the main screen away.
 * returnFromSubPanel() builds the panel anew from the backdrop.
 */
#include "shop/for_you_panel.hpp"

#include "app/language.hpp"
#include "app/main_screen_set.hpp"
#include "shop/shop_names.hpp"

namespace velmo::shop {
namespace {

// Closing the panel destroys only what is listed here, so a kind added to the strip rows must be
// added here too or its objects outlive the panel.
constexpr std::string_view kPanelKinds[] = {
    "o_senin_icin_arkaplan", "o_senin_icin_ikon",    "o_senin_icin_yazi_tr",   "o_senin_icin_yazi_tr_tusu",
    "kaydirma_senin_icin",   "o_b_geri_siyah",       "animasyon_baslatici",    "animasyon_baslatici_kapali",
    "o_v_money_gosterge",    "o_ritimler_karesi",    "o_grani_ritim_karesi",   "o_temalar_karesi",
    "o_dersler_karesi",      "o_anime_temasi_kare",  "o_anime_temasi_kare2",   "o_anime_temasi_kare3",
    "o_arabesk_set_kare",    "o_arabesk_set_kare_2", "o_arabesk_set_kare_3",   "o_arabesk_set_2",
    "o_arabesk_set_2_2",     "o_arabesk_set_2_2b",   "o_arabesk_set_2_3",      "o_arabik_set_kare",
    "o_arabik_set_kare_2",   "o_arabik_set_2b",      "o_arabik_set_kare_3",    "o_org_reklam_kare",
    "o_org_reklam_on",       "o_org_puankazan_izle", "o_sosyal_v_money_nedir", "o_insta_logo_tr",
    "o_sosyal_qorvit_logo",  "o_sosyal_face",        "o_sosyal_inst",          "o_sosyal_youtube",
    "o_sosyal_tik",          "o_sosyal_gizlilik",    "o_senin_icin_serit",
};

// Tells whether the kind is registered, not whether one exists in the world. Names on the list
// that have no registered kind are passed over.
bool built(const core::World& world, std::string_view kind) {
  return world.kinds().find(kind) != core::kNoKind;
}

}  // namespace

std::span<const std::string_view> forYouPanelKinds() {
  return kPanelKinds;
}

// What this spares is removed later: the hand objects by returnFromSubPanel(), the balance display
// by the tile builder when the panel is built again.
void leaveForSubPanel(core::World& world) {
  for (std::string_view kind : kPanelKinds)
    if (kind != kBalanceDisplay && kind != kHandHint && kind != kHandBacking && built(world, kind))
      world.destroyAll(kind);
}

void returnFromSubPanel(core::World& world) {
  world.create(kPanelBackdrop, 0, 0);
  // The backdrop's creation step makes a new hand hint, so this has to come after it; the other
  // way round, the new hint would stay on screen after each return.
  world.destroyAll(kHandHint);
  world.destroyAll(kHandBacking);
}

void PanelBackdrop::onCreate() {
  depth = -1111117;
  app::deactivateMainScreenSet(world());
  world().create(kHandHint, 400, 430);
  world().create(kTileBuilder, 7, 45);
  world().create(kTriggerA, 400, 240);
}

void TileBuilder::onCreate() {
  StripObject::onCreate();
  depth = -1111118;
  core::World& w = world();
  // Any balance display or visit button kept by a sub-panel gives way to the new ones.
  w.destroyAll(kBalanceDisplay);
  if (built(w, "o_insta_logo_tr")) w.destroyAll("o_insta_logo_tr");
  // The builder skips its own kind, because creating another builder here would run this same step
  // again without end.
  for (const StripRow& r : stripRows())
    if (r.kind != kindName() && built(w, r.kind)) w.create(r.kind, r.x, r.y);
  w.create(kStripScroller, 0, 0);
}

void TitlePlate::onStep() {
  StripObject::onStep();
  setPicture(app::byLanguage(g().dil, "senin_icin_tr", "senin_icin_ing", "senin_icin_ar"));
}

void PanelBackButton::onStep() {
  StripObject::onStep();
  setPicture(app::byLanguage(g().dil, "geri_senin", "geri_senin2_ing", "geri_senin2_ar"));
}

void PanelBackButton::onTap() {
  core::World& w = world();
  app::reactivateMainScreenSet(w);
  // The button's own kind is on the list, so the loop passes over it and the button destroys
  // itself last, when the rest is gone.
  for (std::string_view kind : kPanelKinds)
    if (kind != kindName() && built(w, kind)) w.destroyAll(kind);
  destroy();
}

void registerForYouPanel(core::KindRegistry& kinds) {
  kinds.add<PanelBackdrop>(kPanelBackdrop).picture("senin_icin_arkaplan").depth(-1111117).shieldsTouches();
  kinds.add<TileBuilder>(kTileBuilder).picture("senin_icin_ikon").depth(-1111118);
  kinds.add<TitlePlate>("o_senin_icin_yazi_tr").picture("senin_icin_tr").depth(-1111118);
  kinds.add<PanelBackButton>("o_senin_icin_yazi_tr_tusu").picture("geri_senin").depth(-1111118);
  registerStripScroller(kinds);
}

}  // namespace velmo::shop
