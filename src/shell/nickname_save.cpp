/*
 * Stores the nickname id and the confirmed flag for two OK buttons. A press settles which id
 * counts, writes it and remembers it; a hold compares against that memory. On the name-change
 * screen a title press must reach the buttons through markTitleChosen before OK, or the id on file
 * wins over the new one.
 */
#include "shell/nickname_save.hpp"

#include <cmath>

#include "app/language.hpp"
#include "shell/name_screen_names.hpp"
#include "shell/nickname_files.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {
namespace {
enum Row { kStart, kBack };
constexpr const char* kWarningSection = "UYARI";
constexpr const char* kWarningKey = "DIKKAT";
constexpr const char* kWarning = "Bu dosyayi silmek kayit dosyasini silecek";
}  // namespace

void saveNickname(app::Globals& g, services::Settings& settings, double id) {
  settings.writeReal(kNicknameFile, kNicknameSection, kNicknameKey, id);
  settings.writeString(kNicknameFile, kWarningSection, kWarningKey, kWarning);
  g.yok = 1;
  settings.writeReal(kConfirmedFile, kConfirmedSection, kConfirmedKey, g.yok);
}

void OkButton::onStep() {
  setPicture(app::byLanguage(g().dil, "tmm", "okay"));
}

void OkButton::save() {
  // Puts the stored id back into `isim` itself, so the plates show it too, not title 0.
  if (world().screen() == kNameChangeScreen && !chosen_) g().isim = readNickname(settings());
  saveNickname(g(), settings(), g().isim);
  savedId_ = g().isim;
}

void OkButton::onPress(const core::PointerEvent&) {
  save();
  if (row() == kBack) world().gotoScreen(kSongGameHub);
}

// A held button saves again only when another finger chose a title meanwhile: three synced file
// writes every frame would wear the storage for nothing.
void OkButton::onHeld(const core::PointerEvent&) {
  // nan differs from itself, so the first test alone would save on every held frame; two nans
  // count as unchanged.
  if (g().isim != savedId_ && !(std::isnan(g().isim) && std::isnan(savedId_))) save();
}

void OkButton::onRelease(const core::PointerEvent&) {
  if (row() == kStart) world().gotoScreen(kLogoScreen);
}

void markTitleChosen(core::World& world) {
  for (const char* kind : {kStartOk, kBackOk})
    world.forEach(kind, [](core::Instance& i) { static_cast<OkButton&>(i).titleChosen(); });
}

void registerOkButtons(core::KindRegistry& kinds) {
  kinds.add<OkButton>(kStartOk, kStart).picture("tmm").depth(-10);
  kinds.add<OkButton>(kBackOk, kBack).picture("tmm").depth(-10);
}

}  // namespace velmo::shell
