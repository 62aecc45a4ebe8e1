#include "shell/menu_items.hpp"

#include "app/language.hpp"
#include "app/links.hpp"
#include "shell/menu_swaps.hpp"
#include "shell/stepped_fade.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {

enum class Action { None, Facebook, Privacy, Settings, Close };

struct ItemRow {
  const char* open;
  const char* closed;
  const char* picture;
  int fadeFrom;
  Action action;
};

constexpr ItemRow kItems[] = {
    {"o_ekran_arka", "o_ekran_arka_kapali", "ekran_arka", 10, Action::None},
    {"o_face", "o_face_kapali", "menu_face", 20, Action::Facebook},
    {"o_web", "o_web_kapali", "web_sayfa", 20, Action::Privacy},
    {"o_ayarlar", "o_ayarlar_kapali", "menu_ayarlar", 20, Action::Settings},
    {"o_cikis_tusu", "o_cikistusu_kapali", "menu_kapat", 20, Action::Close},
};
constexpr int kItemCount = static_cast<int>(std::size(kItems));
// In front of the fader handles (-100), which stand under the drop-down.
constexpr double kBackdropDepth = -105, kItemDepth = -108;

// Open forms are rows 0..4 of the family, closed forms 5..9.
const ItemRow* openRow(int row) {
  return row < kItemCount ? &kItems[row] : nullptr;
}

void closeMenu(core::Instance& item, app::Globals& g) {
  core::World& world = item.world();
  g.kapatbunu = 0;
  swapAll(world, "o_acik_ietsim", "o_ilitism");
  for (int i : {1, 2, 3, 0}) swapAll(world, kItems[i].open, kItems[i].closed);
  world.changeKind(item, kItems[4].closed, false);
}

}  // namespace

void MenuItem::onCreate() {
  const ItemRow* r = openRow(row());
  if (!r) return;
  // The open form comes from a closed one in place, which keeps the closed form's depth: take the open
  // form's own, or the controls of the rhythm band would draw over the dropped-down menu.
  depth = row() == 0 ? kBackdropDepth : kItemDepth;
  startSteppedFade(*this, r->fadeFrom);
}

void MenuItem::onTimer(int timer) {
  stepFade(*this, timer);
}

void MenuItem::onStep() {
  const ItemRow* r = openRow(row());
  if (r && r->action == Action::Privacy) setPicture(app::byLanguage(g().dil, "web_sayfa", "web_sayfa_ing"));
}

void MenuItem::onPress(const core::PointerEvent&) {
  const ItemRow* r = openRow(row());
  if (!r) return;
  switch (r->action) {
    case Action::None:
      break;
    case Action::Facebook:
      app::openLink(services(), "facebook");
      break;
    case Action::Privacy:
      app::openLink(services(), "privacy");
      break;
    case Action::Settings:
      runCloseAll(world());
      swapAll(world(), "redist_kapali", "redist_acik");
      break;
    case Action::Close:
      closeMenu(*this, g());
      break;
  }
}

void registerMenuItems(core::KindRegistry& kinds) {
  // The open menu's backdrop drops over the controls at the left of the rhythm band: a touch on it
  // reaches the menu items in front of it and nothing behind it.
  kinds.add<MenuItem>(kItems[0].open, 0).picture(kItems[0].picture).depth(kBackdropDepth).shieldsTouches();
  for (int i = 1; i < kItemCount; ++i)
    kinds.add<MenuItem>(kItems[i].open, i).picture(kItems[i].picture).depth(kItemDepth);
  for (int i = 0; i < kItemCount; ++i)
    kinds.add<MenuItem>(kItems[i].closed, kItemCount + i).picture(kBlankPicture);
}

}  // namespace velmo::shell
