#include "shell/nickname_save.hpp"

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
  if (world().screen() == kNameChangeScreen && !chosen_) g().isim = readNickname(settings());
  saveNickname(g(), settings(), g().isim);
}

void OkButton::onPress(const core::PointerEvent&) {
  save();
  if (row() == kBack) world().gotoScreen(kSongGameHub);
}

void OkButton::onHeld(const core::PointerEvent&) {
  save();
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
