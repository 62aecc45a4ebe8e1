/*
 * Free functions turn the stored note speed into pixels per frame and replace unusable settings
 * values with 0, while SongObject gives the room's objects culled drawing and bulk changes by
 * kind.
 */
#include "songgame/song_object.hpp"

#include <cmath>

namespace velmo::songgame {

double fallSpeed(double ak) {
  return ak == 0 ? 4 : ak == 1 ? 5 : ak == 2 ? 6 : 0;
}

double passingSpeed(double ak) {
  return ak == 0 ? 2 : ak == 1 ? 3 : ak == 2 ? 5 : 0;
}

double readNoteSpeed(const services::Settings& settings) {
  double v = settings.readReal("Settings2.ini", "Score", "Score3");
  // NaN fails all three comparisons and reads 0, as does 1.5, so a caller gets exactly 0, 1 or 2.
  return v == 0 || v == 1 || v == 2 ? v : 0;
}

void writeNoteSpeed(services::Settings& settings, double ak) {
  settings.writeReal("Settings2.ini", "Score", "Score3", ak);
}

double readHardPoints(const services::Settings& settings) {
  double v = settings.readReal("hards.ini", "Score", "Score2");
  return std::isfinite(v) && v >= 0 ? v : 0;
}

void SongObject::onDraw(gfx::Canvas& canvas) {
  core::Box b = box();
  if (!b.valid) return;
  core::Box::Bounds e = b.bounds();
  // Edges are exclusive: a box with its bottom at exactly 0 merely touches the layer and is
  // skipped.
  if (e.bottom <= 0 || e.top >= core::kLayerHeight || e.right <= 0 || e.left >= core::kLayerWidth) return;
  drawSelf(canvas);
}

void SongObject::replaceAll(std::string_view from, std::string_view to) {
  for (core::Instance* i : world().all(from)) world().changeKind(*i, to, true);
}

void SongObject::hideAll(std::string_view kind) {
  for (core::Instance* i : world().all(kind)) {
    i->alpha = 0;
    world().deactivate(*i);
  }
}

void SongObject::setSpeedDown(double pixels) {
  speed = pixels;
  direction = 270;
}

}  // namespace velmo::songgame
