#pragma once
// Scoring a run: the two targets a note leaves on the hit line, the marks they turn into, the smiley,
// the score display and the extra counters of two rooms.
//   o_tam_zamaninda  the on-time target (invisible, short-lived): +1/+2/+3 by speed
//   o_mavilendim     the note target: +1, +3 more in a combo window; untapped it becomes a miss (-1)
//   o_morlandim, o_kirmizilandin   the hit and miss marks      o_smile_1   the on-time smiley
//   puan_sistemi     the score display; the run's score and combo state start at 0 with it
//   o_puan_yazisi    the score caption      o_fikom   the Fidayda combo switch
//   cokerme_zor_puan the hard-mode area (invisible)     combo_puan_sistemi   the window's hit counter

#include "songgame/song_object.hpp"

namespace velmo::songgame {

class OnTimeTarget : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
};

class NoteTarget : public SongObject {
 public:
  enum Form { Target, Miss, Hit };
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
};

class Smiley : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class ScoreDisplay : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(gfx::Canvas& canvas) override;
};

class ScoreCaption : public SongObject {
 public:
  void onCreate() override;
};

class FidaydaSwitch : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

class HardModeArea : public SongObject {
 public:
  void onCreate() override;
  void onHeld(const core::PointerEvent&) override;
};

class ComboCounter : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw(gfx::Canvas& canvas) override;
};

void registerScoringKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
