#include "support/panel_world.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "app/asset_paths.hpp"
#include "app/main_screen_set.hpp"
#include "app/script_globals.hpp"
#include "screens/app_screens.hpp"
#include "voices/voice_kinds.hpp"

namespace velmo::testing {

PanelWorld::PanelWorld(const std::string& screen) : ScriptedWorld("velmo-panel") {
  screens::registerKinds(kinds_);
  std::vector<std::string> missing;
  for (std::string_view kind : app::kMainScreenSet)
    if (kinds_.find(kind) == core::kNoKind) missing.emplace_back(kind);
  for (const std::string& kind : missing) kinds_.add<StandIn>(kind).picture("kenar");
  // A control outside the set that counts its touches, where a style button would stand; and stand-ins
  // for the kinds the lists name, while their subsystems have not built them.
  kinds_.add<StandIn>(kStyleButtonStandIn).picture("b_ses_bos");
  auto unbuilt = [this](const char* kind) { return kinds_.find(kind) == core::kNoKind; };
  if (unbuilt("aa6")) kinds_.add<StandIn>("aa6").picture("b_ses_bos");
  if (unbuilt("o_tamam_sutu")) kinds_.add<StandIn>("o_tamam_sutu").picture("kenar").depth(-1111112);
  voices::letTouchesThroughPanels(kinds_);

  screens::layOutScreens(screens_);
  for (const char* room : {"room261", "room261_siyah"}) {
    for (const std::string& kind : missing) screens_.place(room, kind, 0, 0);
    screens_.place(room, kStyleButtonStandIn, kStyleButtonX, kStyleButtonY);
    screens_.place(room, "aa6", kTempoZoneX, kTempoZoneY);
  }
  start(screen, false);
}

// Null when no instance of the kind is a StandIn, which includes a kind that already has its own
// behaviour.
StandIn* PanelWorld::standIn(const std::string& kind) const {
  for (const auto& i : world_->all(kind))
    if (auto* s = dynamic_cast<StandIn*>(i)) return s;
  return nullptr;
}

void PanelWorld::openList() {
  core::World& w = *world_;
  app::deactivateMainScreenSet(w);
  w.create("o_b_ekran_arka", 0, 0);
  w.create("o_b_kapat", 742, 37);
  w.create("o_b_sesler", 118, 58);
  w.create("o_b_oklar", 405, 435);
  w.create("sesler_kaydirma", 26, 400);
}

void PanelWorld::closeList() {
  frames(12);
  run("tap o_b_kapat\n");
}

void PanelWorld::allowStandInPictures() {
  // Replaces the handler set by start() for the rest of this world's life. The rfind at position 0
  // is a prefix test, so the text must open the message.
  world_->onError = [](const std::string& message) {
    if (message.rfind("no picture varvar", 0) != 0) ADD_FAILURE() << message;
  };
}

void PanelWorld::openForYouPanel() {
  allowStandInPictures();
  globals().hediye_ikon = 1;
  run("tap o_satin_al_reklamx\nframes 20\n");
  ASSERT_TRUE(world_->exists("o_senin_icin_arkaplan"));
}

}  // namespace velmo::testing
