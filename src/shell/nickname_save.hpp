#pragma once
// The OK buttons `tmm_o` and `geri_git`: each frame `tmm` in Turkish, else `okay`. Both save the
// nickname id, the warning line and the confirmed flag (`yok` 1). `tmm_o` saves on press, and again
// while held only if the id changed since (another finger on a title), and goes to the logo splash on
// release; `geri_git` saves the same way and goes to the song-game hub.
//
// On the name-change screen an OK pressed before any title keeps the id already saved (read as 0 when it
// names no title): the preview sets `isim` to 0 at every start, and saving that would throw the user's
// title away. The first-run screen saves what `isim` holds.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class OkButton : public app::Object {
 public:
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
  void onHeld(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;
  void titleChosen() { chosen_ = true; }

 private:
  void save();
  bool chosen_ = false;
  double savedId_ = 0;  // the id this button saved last
};

// Tells the screen's OK buttons that a title was pressed.
void markTitleChosen(core::World& world);

// The save itself: `id` under "kayit"/"kayit1", the warning string, then `yok` 1 in the confirmed file.
void saveNickname(app::Globals& g, services::Settings& settings, double id);

void registerOkButtons(core::KindRegistry& kinds);

}  // namespace velmo::shell
