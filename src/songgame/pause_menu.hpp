#pragma once
// The song pause menu: one button in three forms, its entries and items, and the warning banner.
//   dd_menu (closed, before any pause), dd_menu2 (open), dd_memu3 (closed again, resuming)
//   o_nota_hizi, o_ritim_acma, o_ses_degis   the entries: note speed, vibration, voice
//   o_2x, o_x1, o_xx          note speed 0, 1, 2
//   o_r_ac, o_dur, o_r_kapa   vibration off, on, and the warning banner
//   o_ss_piano, o_ss_kanun, o_ss_saz   quick voices 9, 44, 5
//   uyari_yazi_ritim / uyari_yazi_ritim_2   the warning banner, resting and moving

#include "songgame/song_object.hpp"

namespace velmo::songgame {

class PauseButton : public SongObject {
 public:
  enum Form { Closed, Open, Resuming };
  void onCreate() override;
  void onDestroy() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent& e) override;
  void onHeld(const core::PointerEvent& e) override;
  static constexpr int kReleaseTimer = 4;

 private:
  void openMenu();
  void closeMenu();
  bool reacted_ = false;
  bool opening_ = false;  // this form's own press opened the menu
  int pointer_ = -1;
};

class MenuEntry : public SongObject {
 public:
  enum Entry { Speed, Vibration, Voice };
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
};

class MenuItem : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
};

class WarningBanner : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

void registerPauseMenuKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
