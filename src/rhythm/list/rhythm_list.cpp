/*
 * Opens the rhythm list as a panel of separate objects and runs its plates and ad covers. One
 * release of the opener reads the unlock flags, freezes the main screen and creates the panel at
 * computed grid points; after that each object works on its own through its events. The shared
 * chrome is created only if its kinds are registered, whereas the entries and the two plates are
 * created without that test and must be registered beforehand.
 */
#include "rhythm/list/rhythm_list.hpp"

#include <string>

#include "app/main_screen_set.hpp"
#include "app/panel_depths.hpp"
#include "rhythm/list/catalogue.hpp"
#include "rhythm/list/rhythm_entry.hpp"

namespace velmo::rhythm::list {
namespace {

// The chrome the voice browser shares with this list, by name.
constexpr const char* kBackdrop = "o_b_ekran_arka";
constexpr const char* kCloseButton = "o_b_kapat";
constexpr const char* kSwipeStarter = "o_b_oklar";
constexpr const char* kScrollStrip = "sesler_kaydirma";
constexpr const char* kEmptyTile = "b_ses_bos";
constexpr const char* kBlinkMarker = "o_tamam_sutu";

// Columns 6 to 8 hold NO 37 .. 54 in an order of their own, row by row.
constexpr int kMiddleColumns[6][3] = {{37, 38, 39}, {43, 44, 45}, {49, 50, 46},
                                      {40, 41, 42}, {47, 48, 53}, {51, 52, 54}};

// Column 13 gives 26 + 1625 = 1651, column 14 gives 36 + 1750 = 1786.
double columnX(int column) {
  // The three chord columns stand 10 px further right than the pitch gives.
  return column <= 13 ? 26 + 125.0 * column : 36 + 125.0 * column;
}
double rowY(int row) {
  return 100 + 57.0 * row;
}

// A dil other than 0, 1 or 2 leaves the picture as it was.
void setPictureByLanguage(core::Instance& i, double dil, const char* tr, const char* en, const char* ar) {
  if (dil == 0) i.setPicture(tr);
  if (dil == 1) i.setPicture(en);
  if (dil == 2) i.setPicture(ar);
}

core::Instance* createIfBuilt(core::World& w, const char* kind, double x, double y) {
  return w.kinds().find(kind) == core::kNoKind ? nullptr : w.create(kind, x, y);
}

}  // namespace

GridPoint gridPoint(int number) {
  // Six to a row: 14 gives column 1, row 2, which is the point (151, 214).
  if (number <= 36) return {columnX((number - 1) % 6), rowY((number - 1) / 6)};
  if (number <= 54)
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 3; ++c)
        if (kMiddleColumns[r][c] == number) return {columnX(6 + c), rowY(r)};
  if (number <= 79) return {columnX(9 + (number - 55) % 5), rowY((number - 55) / 5)};
  if (number == 80) return {columnX(9), rowY(5)};
  // Three to a row: 98 gives 17 % 3 = 2 and 17 / 3 = 5, so column 16, row 5 and the point (2036,
  // 385).
  return {columnX(14 + (number - 81) % 3), rowY((number - 81) / 3)};
}

void RhythmListOpener::onRelease(const core::PointerEvent&) {
  core::World& w = world();
  services::Settings* settings = services().settings;
  // The flags are read before the entries exist, so their first draw already tests the current
  // values.
  for (const RhythmGroup& group : rhythmGroups()) app::readGroupAndCoverIfLocked(w, g(), settings, group);
  app::deactivateMainScreenSet(w);
  createIfBuilt(w, kBackdrop, 0, 0);
  createIfBuilt(w, kCloseButton, 742, 37);
  w.create(kRhythmTitle, 118, 58);
  createIfBuilt(w, kSwipeStarter, 405, 435);
  createIfBuilt(w, kScrollStrip, 26, 400);
  for (const RhythmRow& row : rhythmCatalogue()) {
    if (row.number == kFirstChordRhythm)
      for (GridPoint cell : kEmptyCells) createIfBuilt(w, kEmptyTile, cell.x, cell.y);
    GridPoint p = gridPoint(row.number);
    w.create("b_ritim_" + std::to_string(row.number), p.x, p.y);
  }
  w.create(kPadlockPlate, kPadlockX, kPadlockY);
}

void RhythmTitlePlate::onCreate() {
  xscale = 0.8;
  yscale = 0;
}

void RhythmTitlePlate::onStep() {
  // The height passes 0.8 after about nine steps and is then set back to it; settled_ keeps it
  // there, since 0.8 itself does not pass the test below.
  if (!settled_) yscale += 0.1;
  if (yscale > 0.8) settled_ = true;
  if (settled_) xscale = yscale = 0.8;
  setPictureByLanguage(*this, g().dil, "b_ekran_ritimler", "b_ekran_ritimler_ing", "b_ekran_ritimler_ar");
  if (world().exists(kBlinkMarker)) g().dpadsil_mavi = 1;
}

void PadlockPlate::onStep() {
  // Arabic shows the English plate.
  setPictureByLanguage(*this, g().dil, "kilit_tr", "kilit_ing", "kilit_ing");
}

void RhythmAdCover::onCreate() {
  if (group().coverPopIn > 0) {
    xscale = 0;
    yscale = 1;
  } else {
    grown_ = true;
  }
}

void RhythmAdCover::onStep() {
  if (grown_) return;
  // A step of 0.1 takes about ten frames; the excess over 1 is cut in the same step that passes
  // it.
  xscale += group().coverPopIn;
  if (xscale > 1) {
    grown_ = true;
    xscale = yscale = 1;
  }
}

void RhythmAdCover::onRelease(const core::PointerEvent&) {
  // Removed first, so repeated taps leave one prompt and not a stack.
  world().destroyAll(group().prompt);
  createIfBuilt(world(), group().prompt, x, y);
}

const RhythmGroup& RhythmAdCover::group() const {
  return rhythmGroups()[static_cast<std::size_t>(row())];
}

void registerRhythmList(core::KindRegistry& kinds) {
  kinds.add<RhythmListOpener>(kRhythmListOpener).picture(kRhythmListOpener);
  kinds.add<RhythmTitlePlate>(kRhythmTitle).picture("b_ekran_ritimler").depth(app::kListFrontDepth);
  kinds.add<PadlockPlate>(kPadlockPlate).picture("kilit_tr").depth(app::kListFrontDepth);
  // Must follow the order of rhythmGroups(), because group() uses it as the subscript.
  int index = 0;
  for (const RhythmGroup& group : rhythmGroups())
    kinds.add<RhythmAdCover>(group.cover, index++).picture(group.cover).depth(app::kAdCoverDepth);
  registerRhythmEntries(kinds);
}

}  // namespace velmo::rhythm::list
