#pragma once
// The chart of a song room: guide notes, the end marker and the combo window markers, and how the
// start, the pause and the countdown freeze and release them.
//   o_tus_1 waiting, o_tus_3 falling, o_tus_2 passing (one family: a note changes form in place)
//   nota_bitirme frozen, nota_bitime_basla falling (invisible): the end of the song
//   combo_ac_1 / combo_ac, combo_kapat_1 / comco_kapat: frozen and falling window markers
//   efelemek_icin: the hit line, which the falling forms meet

#include "platform/core/world.hpp"
#include "songgame/song_object.hpp"

namespace velmo::songgame {

class GuideNote : public SongObject {
 public:
  enum Form { Waiting, Falling, Passing };
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
  void onCollision(core::Instance& other) override;

 private:
  bool pressed_ = false;
};

class EndMarker : public SongObject {
 public:
  void onStep() override;
  void onTimer(int index) override;
  void onCollision(core::Instance& other) override;
  bool met() const { return met_; }

 private:
  bool met_ = false;
};

class WindowMarker : public SongObject {
 public:
  enum Form { OpeningFrozen, Opening, ClosingFrozen, Closing };
  void onCreate() override;
  void onStep() override;
  void onCollision(core::Instance& other) override;

 private:
  void open();
  void close();
};

// Every waiting note starts falling and the frozen end marker with them.
void releaseNotes(core::World& world);
// The pause: falling markers and notes stop where they are, the end marker too unless it has met the
// hit line already.
void freezeMarkers(core::World& world);
void freezeNotes(core::World& world);
// The go step of a countdown: the frozen markers fall again, each put back level with the notes it
// bounds (its chart place, 160 px lower, plus what the notes have fallen since the room started).
void releaseMarkers(core::World& world);

void registerChartKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
