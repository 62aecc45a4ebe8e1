#include "keyboard/black_key_mode.hpp"

#include <array>

#include "app/language.hpp"
#include "keyboard/black_key_player.hpp"
#include "platform/audio/sound.hpp"

namespace velmo::keyboard {
namespace {

struct ModeButtonRow {
  const char* kind;
  double flag;          // written at creation: the mode of the screen it stands on
  const char* turkish;  // picture while `dil` is 0
  const char* english;  // picture in English, and in Arabic, which has no form of its own
  bool clearsFlagOnPress;
};

constexpr std::array<ModeButtonRow, 2> kModeButtons = {{
    {"siyah_tus_acik", 1, "acik_tr_b", "acik_ing__b", true},
    {"siyah_tus_kapali", 0, "kapali_tr_b", "kapali_ing_b", false},
}};

struct ChooserRow {
  const char* kind;
  const char* screen;
};

constexpr std::array<ChooserRow, 2> kChooserButtons = {{
    {"bemol_ac", "room261_siyah"},
    {"bemol_kapa", "room261"},
}};

const ModeButtonRow& modeRow(int row) {
  return kModeButtons[static_cast<std::size_t>(row)];
}

}  // namespace

void ModeButton::onCreate() {
  g().siyahlar = modeRow(row()).flag;
}

void ModeButton::onStep() {
  const ModeButtonRow& r = modeRow(row());
  setPicture(app::byLanguage(g().dil, r.turkish, r.english));
}

void ModeButton::onPress(const core::PointerEvent&) {
  sound().stopAll();
  if (modeRow(row()).clearsFlagOnPress) g().siyahlar = 0;
  world().gotoScreen(kChooserScreen);
}

void ChooserButton::onPress(const core::PointerEvent&) {
  world().gotoScreen(kChooserButtons[static_cast<std::size_t>(row())].screen);
}

void PlayerSwitch::onCreate() {
  if (g().siyahlar == 0) world().destroyAll(kBlackKeyPlayer);
  if (g().siyahlar == 1) world().create(kBlackKeyPlayer, x, y);
}

void registerBlackKeyKinds(core::KindRegistry& kinds) {
  int row = 0;
  // Before the first frame's step has read `dil`, the English picture.
  for (const ModeButtonRow& button : kModeButtons)
    kinds.add<ModeButton>(button.kind, row++).picture(button.english);
  row = 0;
  for (const ChooserRow& button : kChooserButtons)
    kinds.add<ChooserButton>(button.kind, row++).picture(button.kind);
  kinds.add<PlayerSwitch>("o_ses_ayarlama");
  kinds.add<BlackKeyPlayer>(kBlackKeyPlayer);
  // The chooser's backdrop and title: pictures only.
  kinds.add<core::Instance>("bemol_arka").picture("bemol_arka").depth(100);
  kinds.add<app::Object>("bemol_baslik").picture("bemol_baslik");
}

}  // namespace velmo::keyboard
