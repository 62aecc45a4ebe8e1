/*
 * Runs the help screen's link buttons from one table. Registration gives each kind its table index
 * as its row, and creation, step and press find the fade, pictures and link through that row.
 */
#include "shell/link_buttons.hpp"

#include <algorithm>

#include "app/language.hpp"
#include "app/links.hpp"

namespace velmo::shell {
namespace {

struct Row {
  const char* kind;
  const char* turkish;
  const char* english;  // the same for Arabic
  const char* link;
  double fadeStep;  // 0: shown at once
};

constexpr Row kRows[] = {
    {"webe", "webe", "webe", "website", 0},
    {"faceye", "faceye", "faceye", "facebook", 0},
    {"o_gizlilik", "gizlilik", "gizlilik", "privacy", 0},
    {"o_youtb", "youtb", "youtb", "video_channel", 0},
    {"o_hepsi", "hepsi", "hepsi", "video_playlist", 0.01},
    {"o_katil", "katil", "join", "store_kids", 0},
};

}  // namespace

void LinkButton::onCreate() {
  if (kRows[row()].fadeStep > 0) alpha = 0;
}

void LinkButton::onStep() {
  const Row& r = kRows[row()];
  setPicture(app::byLanguage(g().dil, r.turkish, r.english));
  // At 0.01 a frame the playlist button is opaque after about 100 frames; the limit of 1 holds it
  // there.
  if (r.fadeStep > 0) alpha = std::min(1.0, alpha + r.fadeStep);
}

void LinkButton::onPress(const core::PointerEvent&) {
  app::openLink(services(), kRows[row()].link);
}

void registerLinkButtons(core::KindRegistry& kinds) {
  // The index passed here must be the entry's own place in `kRows`, since row() is used unchecked
  // as the subscript.
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<LinkButton>(kRows[i].kind, i).picture(kRows[i].turkish).depth(-20);
  kinds.add<DeveloperCredit>("o_gelistirici").picture("gelistirii").depth(-20);
  kinds.add<app::Object>("o_yardim_arka").picture("yardim_arka").depth(100);
}

}  // namespace velmo::shell
