#pragma once
// Two logos that come in late. `o_logo1` fades in by 0.05 a frame from frame 50. `o_logo2` starts faint
// and small, brings the task-screen illustration `o_dersler_kiz_gorevler` in at the screen's bottom
// right corner, and from frame 60 grows and brightens by 0.05 a frame, each held at 1. The
// illustration stands behind everything (depth 100) and grows by 0.1 a frame until it is whole.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class FadingLogo : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int) override { coming_ = true; }

 private:
  bool coming_ = false;
};

class TaskIllustration : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerFadingLogos(core::KindRegistry& kinds);

}  // namespace velmo::shell
