/*
 * Creates `ad_org` once at the badge's own position, picks the picture from `vpara` each frame
 * (999 gives `rank_yazisi`, 1000 `rank_yazisi_4`), and silences all sound before changing screen.
 */
#include "shell/title_badge.hpp"

#include "platform/audio/sound.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {

void TitleBadge::onCreate() {
  world().create("ad_org", x, y);
}

void TitleBadge::onStep() {
  setPicture(g().vpara > 999 ? "rank_yazisi_4" : "rank_yazisi");
}

void TitleBadge::onRelease(const core::PointerEvent&) {
  sound().stopAll();
  world().gotoScreen(kNameChangeLoading);
}

void registerTitleBadge(core::KindRegistry& kinds) {
  kinds.add<TitleBadge>("org_rank_yazisi").picture("rank_yazisi").depth(-15);
}

}  // namespace velmo::shell
