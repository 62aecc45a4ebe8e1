#pragma once
// The keyboard layouts `o_ses_kontrol`, `o_ses_kontrol_syh_acik`, `o_ses_kontrol1` and `o_ses_kontrol_2`:
// one class over the rows of layout_tables. A layout binds its rectangles to key codes once per
// activation, draws its keys (a pressed picture for exactly the frame of the press) and, where its row
// says so, makes a flash on every pressed key. Nothing else in the keyboard reads touches.

#include <string_view>
#include <utility>
#include <vector>

#include "app/context.hpp"
#include "keyboard/layout_tables.hpp"
#include "platform/core/kind.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "platform/input/key_codes.hpp"

namespace velmo::keyboard {

class KeyboardLayout : public app::Object {
 public:
  void onCreate() override;
  void onDestroy() override;
  void onStep() override;
  void onDraw(gfx::Canvas& canvas) override;
  // A panel hides the layout: its keys give no codes until it is shown again.
  void onDeactivate() override { withdrawKeys(); }
  void onActivate() override { registerKeys(); }

 private:
  void registerKeys();
  void withdrawKeys();
  bool registered() const { return !handles_.empty(); }
  gfx::PictureId pictureNamed(std::string_view name);
  gfx::PictureId resolved(std::string_view name) const;
  void makeFlashes(const std::vector<KeySpot>& spots, std::string_view flash);

  const LayoutRow* row_ = nullptr;
  double guiWidth_ = 0, guiHeight_ = 0;
  std::vector<input::RectHandle> handles_;  // the key handles, while registered
  // Every picture name the layout draws with its id, found once at creation (a dozen at most).
  std::vector<std::pair<std::string_view, gfx::PictureId>> pictures_;
  std::vector<std::string_view> missing_;  // pictures already reported missing
};

void registerLayouts(core::KindRegistry& kinds);

}  // namespace velmo::keyboard
