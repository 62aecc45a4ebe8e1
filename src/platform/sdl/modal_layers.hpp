#pragma once
// What the window puts over the app: the message box on top, the placeholder ad under it. While
// either is up, input goes to it and never reaches the world: a click, a tap, Return or Escape
// closes the message box; a click or tap skips the ad.

#include "platform/sdl/desktop_hooks.hpp"
#include "platform/sdl/draw_list_replay.hpp"
#include "platform/sdl/input_event.hpp"
#include "platform/sdl/layer_painter.hpp"

namespace velmo::sdl {

class ModalLayers {
 public:
  explicit ModalLayers(const DesktopHooks& hooks) : hooks_(hooks) {}

  bool active() const { return messageBoxUp() || adUp(); }
  // Consumes an event while active().
  void handle(const InputEvent& event);
  // The box's and the ad's words in the default font of `resources`.
  void paint(LayerPainter& painter, DrawResources& resources) const;

 private:
  bool messageBoxUp() const;
  bool adUp() const;

  DesktopHooks hooks_;
};

}  // namespace velmo::sdl
