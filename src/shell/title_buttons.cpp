#include "shell/title_buttons.hpp"

#include <string>

#include "platform/audio/sound.hpp"
#include "shell/name_hint.hpp"
#include "shell/name_screen_names.hpp"
#include "shell/nickname_save.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {
namespace {

constexpr int kZ = 24;
constexpr int kDecorationTimer = 100;
// The mission-complete decoration: nine sparkles trailing down to the left of the button.
constexpr double kSparkleOffsets[][2] = {{10, 0},  {20, 0},  {30, 0},  {40, 0},  {-10, 2},
                                         {-20, 4}, {-30, 6}, {-40, 8}, {-50, 10}};
// The buttons draw their titles at a bit under half the plates' size, so that all 35 fit.
constexpr double kButtonScale = 0.45;

const Title& titleOf(const core::Instance& i) {
  return titles()[static_cast<std::size_t>(i.row())];
}

}  // namespace

void TitleButton::onCreate() {
  xscale = yscale = kButtonScale;
  if (row() == kMissionComplete) setTimer(0, kDecorationTimer);  // counts only while shown
  if (titleOf(*this).start != TitleStart::Shown) world().deactivate(*this);
}

void TitleButton::onStep() {
  const Title& t = titleOf(*this);
  if (!t.fixedPicture) setPicture(byLanguage(t, g().dil));
}

void TitleButton::onHover(const core::PointerEvent&) {
  blend = kHoverTint;
  alpha = 1;
}

void TitleButton::onLeave() {
  blend = gfx::kWhite;
  alpha = 1;
}

void TitleButton::onPress(const core::PointerEvent&) {
  markTitleChosen(world());
  if (row() != kZ) {
    fadeHint(world());
    sound().play(kClick, 1, false, audio::GainGroup::Notes);
  }
  g().isim = row();
}

void TitleButton::onTimer(int) {
  world().create("o_kafa", x, y);
  for (const auto& offset : kSparkleOffsets) world().create(kSparkle, x + offset[0], y + offset[1]);
}

void registerTitleButtons(core::KindRegistry& kinds) {
  int id = 0;
  for (const Title& t : titles())
    kinds.add<TitleButton>(std::string(t.button), id++).picture(std::string(t.turkish));
}

}  // namespace velmo::shell
