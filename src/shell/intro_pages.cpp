#include "shell/intro_pages.hpp"

#include <array>

#include "app/language.hpp"
#include "shell/tour_names.hpp"

namespace velmo::shell {
namespace {

using namespace tour;

constexpr std::array<const char*, 5> kPagePictures = {"tt1", "tt2", "tt3", "tt4", "tt5"};
// In front of everything of the rhythm band they lie over (the update button's badge at -121 is the
// nearest) and of the tour's bubbles; the menu drops down beside them, never over them.
constexpr double kPagesDepth = -125, kPageButtonDepth = -126;

bool pagesExist(core::World& w) {
  return w.exists(kPages);
}

}  // namespace

void IntroButton::onStep() {
  if (isKind(kIntroClosed)) setPicture(app::byLanguage(g().dil, "tanitim_kapali", "tanitim_kapali_ing"));
}

void IntroButton::onPress(const core::PointerEvent&) {
  if (!isKind(kIntroClosed)) return;
  core::World& w = world();
  g().kapatbunu = 1;
  w.activateAll(kClosePages);
  w.activateAll(kNextPage);
  if (pagesExist(w)) g().sayfa = 1;
  w.changeKind(*this, kIntroOpen, true);
}

void IntroPages::onCreate() {
  g().sayfa = 0;
  alpha = 0;
  setPicture(gfx::kNoPicture);
}

void IntroPages::onStep() {
  double& sayfa = g().sayfa;
  if (sayfa == 1) alpha = 1;
  for (std::size_t page = 1; page <= kPagePictures.size(); ++page)
    if (sayfa == static_cast<double>(page)) setPicture(kPagePictures[page - 1]);
  if (sayfa > static_cast<double>(kPagePictures.size())) sayfa = 1;
  // Closed, it has no picture: nothing of it is left to keep touches from the controls.
  if (sayfa == 0) setPicture(gfx::kNoPicture);
}

void PageButton::onCreate() {
  world().deactivate(*this);
}

void PageButton::onPress(const core::PointerEvent&) {
  if (!isKind(kClosePages)) return;
  core::World& w = world();
  g().kapatbunu = 0;
  g().sayfa = 0;
  for (core::Instance* pages : w.all(kPages)) pages->alpha = 0;
  w.deactivateAll(kClosePages);
  w.deactivateAll(kNextPage);
  for (core::Instance* open : w.all(kIntroOpen)) w.changeKind(*open, kIntroClosed, true);
}

void PageButton::onRelease(const core::PointerEvent&) {
  if (isKind(kNextPage) && pagesExist(world())) g().sayfa += 1;
}

void registerIntroPages(core::KindRegistry& kinds) {
  kinds.add<IntroButton>(kIntroClosed).picture("tanitim_kapali").depth(kPageButtonDepth);
  kinds.add<IntroButton>(kIntroOpen).picture("tanitim_aciks").depth(kPageButtonDepth);
  kinds.add<IntroPages>(kPages).depth(kPagesDepth).shieldsTouches();
  kinds.add<PageButton>(kNextPage).picture("diger_sayfaya").depth(kPageButtonDepth);
  kinds.add<PageButton>(kClosePages).picture("syfas_kapat").depth(kPageButtonDepth);
}

}  // namespace velmo::shell
