// The panel protocol over the keyboard screen: a list freezes the main-screen set and its close button
// gives it back as it stood; touches on the panel stay on the panel.

#include <gtest/gtest.h>

#include <map>

#include "app/main_screen_set.hpp"
#include "support/panel_world.hpp"
#include "voices/list_close_button.hpp"

namespace velmo::testing {
namespace {

std::map<std::string, int> setCounts(core::World& w) {
  std::map<std::string, int> out;
  for (std::string_view kind : app::kMainScreenSet) out[std::string(kind)] = w.count(kind);
  return out;
}

TEST(PanelProtocol, FreezesTheWholeSetAndTheCloseButtonGivesItBackAsItStood) {
  PanelWorld p;
  p.frames(2);
  auto before = setCounts(p.world());
  int present = 0;
  for (const auto& [kind, n] : before) present += n > 0 ? 1 : 0;
  // All but the black-key player and the forms the white-key screen does not show: vibration on, note
  // names off, auto-bass on, black keys on, and the variation buttons' active forms.
  EXPECT_EQ(present, 47);
  // A member of the set with a timer pending that its kind does nothing with (every member is built
  // now, so none is a stand-in any more).
  core::Instance* member = p.world().first("o_tema_dugme");
  StandIn* styleButton = p.standIn(kStyleButtonStandIn);
  ASSERT_TRUE(member && styleButton);
  member->setTimer(4, 40);
  p.frames(10);

  p.openList();
  int outsideSteps = styleButton->steps;
  p.frames(100);
  for (const auto& [kind, n] : setCounts(p.world())) EXPECT_EQ(n, 0) << kind << " still active";
  EXPECT_EQ(member->timer(4), 30) << "frozen";
  EXPECT_GT(styleButton->steps, outsideSteps + 90);  // outside the set: runs on

  p.closeList();
  EXPECT_EQ(setCounts(p.world()), before);
  for (const std::string& kind : voices::listPanelKinds()) EXPECT_EQ(p.world().count(kind), 0) << kind;
  EXPECT_EQ(p.world().count("o_b_kapat"), 0);
  // The timer resumes where it stood: 30 more frames.
  p.frames(29);
  EXPECT_EQ(member->timer(4), 1);
  p.frames(1);
  EXPECT_LE(member->timer(4), 0) << "fired";
}

struct BlackKeyCase {
  const char* screen;
  int blackKeyPlayers;
};

void PrintTo(const BlackKeyCase& c, std::ostream* os) {
  *os << c.screen;
}

class PanelOverKeyboard : public ::testing::TestWithParam<BlackKeyCase> {};

TEST_P(PanelOverKeyboard, ReactivationCreatesNoBlackKeyPlayerAndStopsNoSound) {
  PanelWorld p(GetParam().screen);
  p.frames(1);
  EXPECT_EQ(p.world().count("cal_siyah"), GetParam().blackKeyPlayers);
  audio::SoundHandle held = p.world().sound().play("kavak_do", 10, true);
  p.openList();
  EXPECT_EQ(p.world().count("cal_siyah"), 0);
  p.closeList();
  p.frames(1);
  EXPECT_EQ(p.world().count("cal_siyah"), GetParam().blackKeyPlayers);
  EXPECT_TRUE(p.sound().isPlaying(held));
  // The keyboard plays again in the next frame.
  p.run("touch 1 down 95 460\nframes 1\n");
  EXPECT_TRUE(p.world().keys().pressed(96));
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelOverKeyboard,
                         ::testing::Values(BlackKeyCase{"room261", 0}, BlackKeyCase{"room261_siyah", 1}),
                         [](const ::testing::TestParamInfo<BlackKeyCase>& param) {
                           return std::string(param.param.screen);
                         });

TEST(PanelProtocol, ATapOnThePanelPressesNothingBehindItButTheZonesThatAnswerOnPurpose) {
  PanelWorld p("room261_siyah");
  p.frames(1);
  StandIn* styleButton = p.standIn(kStyleButtonStandIn);
  p.run("tap 350 300\n");
  EXPECT_EQ(styleButton->presses, 1);  // no panel: the button answers

  p.openList();
  p.frames(1);
  p.globals().drv = 0;
  p.run("tap 350 300\ntap 454 304\n");
  EXPECT_EQ(styleButton->presses, 1);
  EXPECT_EQ(styleButton->releases, 1);
  EXPECT_EQ(p.globals().drv, -3) << "the slowest tempo zone, held under the panel";
  // The black-key layout goes on turning touches into key codes under the panel.
  p.run("touch 2 down 120 360\nframes 1\n");
  EXPECT_TRUE(p.world().keys().pressed(112));
  p.run("touch 2 up\nframes 1\n");

  p.closeList();
  p.run("tap 350 300\n");
  EXPECT_EQ(styleButton->presses, 2);
}

}  // namespace
}  // namespace velmo::testing
