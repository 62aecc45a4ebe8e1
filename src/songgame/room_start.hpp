#pragma once
// A song room's start: the song marker, the start button and its countdown, the prompts and hints
// that stand before the start, the tinted cover, the end overlay and the title logo.
//   oda_<song>            creation step only: the song number and the first-visit reward
//   baslat_dersi          the start button: one press starts the countdown and the notes
//   o_geri_say .. o_geri_go  the countdown, 35 frames a picture; the go picture releases the markers
//   baslatiii, baslatiii2, basla3, o_onluk, o_yanlik, o_basmayi_unutma   prompts and hints
//   morluk                the cover over the chart until the start
//   kararti4              the end overlay; it sets up the nameplate in the top right
//   o_sarki_isimlerimiz   the song's title

#include "songgame/song_object.hpp"

namespace velmo::songgame {

class SongMarker : public SongObject {
 public:
  void onCreate() override;
};

class StartButton : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent& e) override;
  void onHeld(const core::PointerEvent& e) override;
  static constexpr int kReleaseTimer = 3;

 private:
  void duringTouch();
  bool pressed_ = false;
  int pointer_ = -1;
};

class Countdown : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class StartPrompt : public SongObject {
 public:
  enum Kind { Grow, GrowMaker, GrowMade, Hint, SlidingHint };
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class PressHint : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
};

class Cover : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
};

class EndOverlay : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
};

class TitleLogo : public SongObject {
 public:
  void onStep() override;
};

// Every countdown picture, as the pause menu removes them.
void removeCountdown(core::World& world);
// The nameplate and its caption leave the top right for the rest of the visit.
void hideNameplate(core::World& world);

void registerRoomStartKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
