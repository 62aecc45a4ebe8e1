#pragma once
// The song room's top bar, which slides in from above: the back-to-list button (it counts a visit),
// the scoring-info icon beside it with its panel, and the song restart button.
//   o_listeye_don       back to the song list; counts one visit 20 frames after the room starts
//   o_puanlama_ikon     opens the scoring-info panel o_puanlama_goster, which a release closes
//   o_tekrar_sarki      restarts the room from its beginning

#include "songgame/song_object.hpp"

namespace velmo::songgame {

class BackToList : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
};

class ScoringIcon : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onRelease(const core::PointerEvent&) override;
};

class ScoringPanel : public SongObject {
 public:
  void onCreate() override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

class RestartButton : public SongObject {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onPress(const core::PointerEvent&) override;
};

void registerTopBarKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
