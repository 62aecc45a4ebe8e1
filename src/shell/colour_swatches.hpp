#pragma once
// The seven colour swatches and their back button, each a twin of an open and a closed form.
//   o_kirmizi .. o_yavruagzi   on press set `renk` to 1..7 and save it (`Settings.ini`)
//   o_geriy                    on press closes the swatches and the menu backdrop, turns the menu
//                              button back and saves `renk`; clears `kapatbunu`
// Open forms fade in from frame 20 of their creation; closed forms only hold the place, unseen.
// Nothing opens them again: they are open only when a screen is laid out with them open.

#include <span>

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

struct SwatchRow {
  const char* open;
  const char* closed;
  const char* picture;
  double renk;
};

// The swatches in the order every closing walks them: red, yellow, green, blue, purple, pink, peach.
std::span<const SwatchRow> swatchRows();

class ColourSwatch : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int timer) override;
  void onPress(const core::PointerEvent&) override;

 private:
  bool open() const;
};

class SwatchBackButton : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int timer) override;
  void onPress(const core::PointerEvent&) override;
};

void registerColourSwatches(core::KindRegistry& kinds);

}  // namespace velmo::shell
