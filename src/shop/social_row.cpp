/*
 * Makes the social buttons from one table: the row number given at registration picks a button's
 * pictures and its link. Placing, scrolling and telling a tap from a swipe come from the strip,
 * whose table gives these kinds no growth, so they stand at full size at once.
 */
#include "shop/social_row.hpp"

#include "app/language.hpp"
#include "app/links.hpp"

namespace velmo::shop {
namespace {

struct SocialRow {
  const char* kind;
  const char* turkish;
  const char* english;
  const char* arabic;
  const char* link;
};

// A new row also needs a place in the strip table, and an entry among the scroller's moving kinds
// to scroll with the rest.
constexpr SocialRow kRows[] = {
    {"o_sosyal_face", "sosyal_face", "sosyal_face", "", "facebook"},
    {"o_sosyal_inst", "sosyal_inst", "sosyal_inst", "", "instagram"},
    {"o_sosyal_youtube", "sosyal_youtube", "sosyal_youtube", "", "video_channel"},
    {"o_sosyal_tik", "sosyal_tik", "sosyal_tik", "", "tiktok"},
    {"o_sosyal_gizlilik", "sosyal_gizlilik_tr", "sosyal_gizlilik_ing", "sosyal_gizlilik_ar", "privacy"},
};
constexpr double kRowDepth = -1111119;

}  // namespace

void SocialButton::onCreate() {
  StripButton::onCreate();
  depth = kRowDepth;
}

void SocialButton::onStep() {
  StripButton::onStep();
  const SocialRow& r = kRows[row()];
  setPicture(app::byLanguage(g().dil, r.turkish, r.english, r.arabic));
}

void SocialButton::onTap() {
  app::openLink(services(), kRows[row()].link);
}

void registerSocialRow(core::KindRegistry& kinds) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<SocialButton>(kRows[i].kind, i).picture(kRows[i].turkish).depth(kRowDepth);
}

}  // namespace velmo::shop
