/*
 * The question runs on two shared fields, `ulke` for the title asked about and `ulkelerim` for the
 * unlocked flag, and on switching instances active and inactive. The question parts put themselves
 * to sleep at creation; a press on a locked title wakes them and sets `ulke`, from which the
 * preview picks its flag in each step. An answer puts them back to sleep and restarts or leaves
 * the screen, and `CountryUnlocks` reads the saved flag when it is next created.
 */
#include "shell/country_question.hpp"

#include <algorithm>
#include <string>

#include "app/ad_points.hpp"
#include "platform/audio/sound.hpp"
#include "platform/services/services.hpp"
#include "shell/name_screen_names.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {
namespace {

enum Part { kBackdropPart, kYesPart, kNoPart };
constexpr double kBackdropStep = 0.05, kAnswerStep = 0.03;

void movePreview(core::World& world, double x, double y) {
  for (const char* kind : {kHint, kPreviewPlate})
    world.forEach(kind, [x, y](core::Instance& i) {
      i.x = x;
      i.y = y;
    });
}

}  // namespace

void LockedCountry::onCreate() {
  xscale = yscale = 0.45;  // as the title buttons
}

void LockedCountry::onHover(const core::PointerEvent&) {
  blend = kLockedHoverTint;
  alpha = 1;
}

void LockedCountry::onLeave() {
  blend = gfx::kWhite;
  alpha = 1;
}

void LockedCountry::onPress(const core::PointerEvent&) {
  world().deactivateAll(kBackOk);
  for (const char* kind : {kBackdrop, kYes, kNo}) world().activateAll(kind);
  world().deactivateAll(kStartOk);
  sound().play(kClick, 1, false, audio::GainGroup::Notes);
  // Rows start at 0 but `ulke` at 1, as 0 stands for no title: `o_fas` has row 4 and sets 5, which
  // the preview turns back into index 4.
  g().ulke = row() + 1;
  movePreview(world(), kAwayX, kAwayY);
}

void CountryUnlocks::onCreate() {
  g().ulkelerim = 0;
  g().ulkelerim = settings().readReal(kCountriesFile, kScoreSection, kScoreKey);
  if (g().ulkelerim != 1) return;
  for (const Country& c : kCountries)
    for (core::Instance* locked : world().all(c.locked)) world().changeKind(*locked, c.unlocked, false);
}

void FadingQuestionPart::onCreate() {
  alpha = 0;
  world().deactivate(*this);
}

void FadingQuestionPart::onStep() {
  // From 0 the backdrop is full after about 20 steps and the answers after 34, where the limit
  // cuts 0.99 + 0.03 to 1.
  alpha = std::min(1.0, alpha + (row() == kBackdropPart ? kBackdropStep : kAnswerStep));
}

void FadingQuestionPart::onRelease(const core::PointerEvent&) {
  if (row() == kBackdropPart) return;
  if (row() == kNoPart) {
    g().isim = 1;
    for (const char* kind : {kBackdrop, kYes, kNo}) world().deactivateAll(kind);
    world().activateAll(kStartOk);
    world().restartScreen();
    return;
  }
  movePreview(world(), kPreviewX, kPreviewY);
  world().deactivateAll(kBackdrop);
  world().deactivateAll(kNo);
  world().activateAll(kStartOk);
  world().activateAll(kBackOk);
  world().deactivate(*this);
  g().ulke = 0;
  const services::Services& s = services();
  // Without a network service or a connection `ulkelerim` keeps its value; that value is saved
  // below and then decides which screen follows.
  if (s.network && s.network->online()) g().ulkelerim = 1;
  settings().writeReal(kCountriesFile, kScoreSection, kScoreKey, g().ulkelerim);
  if (g().ulkelerim != 1) {
    world().gotoScreen(kNoConnectionScreen);
    return;
  }
  // The unlock is granted now; the video is the user's thanks, not its condition.
  app::passAdPoint(context(), s, services::AdKind::Rewarded);
  world().restartScreen();
}

void FlagPreview::onCreate() {
  g().ulke = 0;
  visible = false;
}

void FlagPreview::onStep() {
  double u = g().ulke;
  // Only the whole numbers 1 to 6 pass, which keeps the index below within 0 to 5; 0, 7 or 2.5
  // hide the preview.
  visible = u >= 1 && u <= 6 && u == static_cast<int>(u);
  if (visible) setPicture(kCountries[static_cast<std::size_t>(u) - 1].flag);
}

void registerCountryQuestion(core::KindRegistry& kinds) {
  int row = 0;
  for (const Country& c : kCountries)
    kinds.add<LockedCountry>(std::string(c.locked), row++).picture(std::string(c.flag) + "_kilit");
  kinds.add<CountryUnlocks>("ulkeler_save");
  kinds.add<FadingQuestionPart>(kBackdrop, kBackdropPart).picture("reklam_arka").depth(-50);
  kinds.add<FadingQuestionPart>(kYes, kYesPart).picture("evet").depth(-60);
  kinds.add<FadingQuestionPart>(kNo, kNoPart).picture("hayir").depth(-60);
  kinds.add<FlagPreview>("isim_ulkeler").picture("tr_tr").depth(-55);
}

}  // namespace velmo::shell
