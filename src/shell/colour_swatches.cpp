/*
 * One class serves both forms of a swatch, told apart by row number, so a change of kind is enough
 * to close one. Creation starts the fade of an open form and each timer event hands it on to
 * `stepFade`; a press on an open swatch writes the shared `renk` and saves it.
 */
#include "shell/colour_swatches.hpp"

#include "shell/menu_swaps.hpp"
#include "shell/stepped_fade.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {

constexpr int kFadeFrom = 20;
constexpr double kSwatchDepth = -60;

constexpr SwatchRow kSwatches[] = {
    {"o_kirmizi", "o_kirmizi_kapali", "renk_kirmizi", 1},
    {"o_sari", "o_sari_kapali", "renk_sari", 2},
    {"o_yesil", "o_yesil_kapali", "renk_yesil", 3},
    {"o_mavi", "o_mavi_kapali", "renk_mavi", 4},
    {"o_mor", "o_mor_kapali", "renk_mor", 5},
    {"o_pembe", "o_pembe_kapali", "renk_pembe", 6},
    {"o_yavruagzi", "o_yavruagzi_kapali", "renk_yavruagzi", 7},
};
constexpr int kSwatchCount = static_cast<int>(std::size(kSwatches));

}  // namespace

std::span<const SwatchRow> swatchRows() {
  return kSwatches;
}

// Open forms are rows 0..6 of the family, closed forms 7..13.
bool ColourSwatch::open() const {
  return row() < kSwatchCount;
}

void ColourSwatch::onCreate() {
  if (open()) startSteppedFade(*this, kFadeFrom);
}

void ColourSwatch::onTimer(int timer) {
  stepFade(*this, timer);
}

void ColourSwatch::onPress(const core::PointerEvent&) {
  // A closed form has row 7 or more, past the end of the table read below. Open row 2, `o_yesil`,
  // sets `renk` to 3.
  if (!open()) return;
  g().renk = kSwatches[row()].renk;
  // Saved at once: the next entry of the keyboard screen (the black-key switch, R) loads the theme.
  saveTheme(services(), g().renk);
}

void SwatchBackButton::onCreate() {
  // Both forms are registered without a row, so the kind name tells them apart.
  if (isKind("o_geriy")) startSteppedFade(*this, kFadeFrom);
}

void SwatchBackButton::onTimer(int timer) {
  stepFade(*this, timer);
}

void SwatchBackButton::onPress(const core::PointerEvent&) {
  if (!isKind("o_geriy")) return;
  g().kapatbunu = 0;
  swapAll(world(), "o_acik_ietsim", "o_ilitism");
  for (const SwatchRow& s : kSwatches) swapAll(world(), s.open, s.closed);
  swapAll(world(), "o_ekran_arka", "o_ekran_arka_kapali");
  // With its kind changed, the check at the top turns further presses away.
  world().changeKind(*this, "o_geriy_kapali", false);
  saveTheme(services(), g().renk);
}

void registerColourSwatches(core::KindRegistry& kinds) {
  for (int i = 0; i < kSwatchCount; ++i) {
    kinds.add<ColourSwatch>(kSwatches[i].open, i).picture(kSwatches[i].picture).depth(kSwatchDepth);
    // The closed row is the open row plus 7, as `open()` expects: `o_mavi` has 3 and
    // `o_mavi_kapali` 10.
    kinds.add<ColourSwatch>(kSwatches[i].closed, kSwatchCount + i).picture(kBlankPicture);
  }
  kinds.add<SwatchBackButton>("o_geriy").picture("geri_renk").depth(kSwatchDepth);
  kinds.add<SwatchBackButton>("o_geriy_kapali").picture(kBlankPicture);
}

}  // namespace velmo::shell
