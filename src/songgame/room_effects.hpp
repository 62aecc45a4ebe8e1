#pragma once
// The small moving pieces of a song room: the combo window's display, the sparkles and glows of a
// note reaching the hit line, and the pause effect.
//   o_x_harif          the combo x letter, wandering along a short path
//   durdurucular       the stopper the combo dots run into (no behaviour)
//   efek_nokta         a combo dot, streaming left in a loop while the window is open
//   o_comco_arka / o_comco_arka2   the combo backdrop: hidden or fading in, then fading out
//   o_pir_1, o_pir_2, o_pir_3      falling sparkles (only the first is ever made)
//   o_pirilti_yanan1 / o_pirilti_yanan_2   the hit glow, in and out
//   o_beyaz_parla      the note flash
//   o_efed_aciliyor / o_efed2      the pause effect: fading in while the menu is open, resting
//   o_efek4, o_efek5, o_efek_6     the pause menu's item highlights

#include "songgame/song_object.hpp"

namespace velmo::songgame {

class ComboLetter : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
};

class ComboDot : public SongObject {
 public:
  void onCreate() override;
  void onCollision(core::Instance& other) override;
};

class ComboBackdrop : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class Sparkle : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class HitGlow : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class NoteFlash : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class PauseEffect : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
};

class ItemHighlight : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
};

void registerRoomEffectKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
