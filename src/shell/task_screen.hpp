#pragma once
// The task screen's controls, beside the logo that brings in its illustration.
//   gorev_basla     start: `basla_gorev_tr` in Turkish, `basla_gorev_ing` otherwise; its release goes
//                   to the song-game hub
//   o_nedir_bu      what-is-it: animated at 0.2; `nedir_ing` in English, `nedir_tr` otherwise (Arabic
//                   included); its release shows the info panel
//   o_tanitim_gorev the info panel: transparent at creation; a press on it hides it again
//   o_yardim_iste   help: its release goes to the help screen

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class TaskScreenButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

class TaskInfoPanel : public app::Object {
 public:
  void onCreate() override { alpha = 0; }
  void onPress(const core::PointerEvent&) override { alpha = 0; }
};

void registerTaskScreen(core::KindRegistry& kinds);

}  // namespace velmo::shell
