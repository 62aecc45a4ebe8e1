#pragma once
// What the song room's objects share: the note speed's motions and lifetimes, the song's settings
// files as the room reads them, and drawing only what lies in the layer (a chart stands far above it).

#include <string_view>

#include "app/context.hpp"

namespace velmo::songgame {

// Pixels per frame at note speed 0, 1, 2; still at any other value (4 while paused).
double fallSpeed(double ak);     // falling notes, the falling end marker and window markers
double passingSpeed(double ak);  // passing notes

// The note speed in Settings2.ini ("Score", "Score3"); anything but 0, 1 or 2 reads 0.
double readNoteSpeed(const services::Settings& settings);
void writeNoteSpeed(services::Settings& settings, double ak);
// hards.ini ("Score", "Score2"); a value that is not finite and at least 0 reads 0.
double readHardPoints(const services::Settings& settings);

class SongObject : public app::Object {
 public:
  void onDraw(gfx::Canvas& canvas) override;

 protected:
  // Changes every active instance of `from` into `to`, running the new form's creation step.
  void replaceAll(std::string_view from, std::string_view to);
  void hideAll(std::string_view kind);  // transparent and deactivated
  void setSpeedDown(double pixels);     // moving straight down
};

}  // namespace velmo::songgame
