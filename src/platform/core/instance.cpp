/*
 * Gives an instance its link to the world and its geometry. Lookups go through world_, which must
 * be set before they are used, while motion, path and timers work on the instance's own fields.
 * Motion is stored as speed and direction, and converted to and from screen axes whose y grows
 * downward.
 */
#include "platform/core/instance.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/world.hpp"

namespace velmo::core {

std::string_view Instance::kindName() const {
  return world_->kinds().info(kind_).name;
}
int Instance::row() const {
  return world_->kinds().info(kind_).row;
}
Random& Instance::random() const {
  return world_->random();
}
const input::KeyCodes& Instance::keys() const {
  return world_->keys();
}
audio::Sound& Instance::sound() const {
  return world_->sound();
}
const services::Services& Instance::services() const {
  return world_->services();
}

void Instance::destroy() {
  world_->destroy(*this);
}

void Instance::setTimer(int index, int frames) {
  if (index < 0 || index >= kTimerCount) return;
  timers[static_cast<std::size_t>(index)] = frames;
}

void Instance::setPicture(std::string_view name) {
  // An unknown name still replaces the old picture, leaving the instance with none.
  picture = world_->pictures().find(name);
  if (picture == gfx::kNoPicture) world_->reportError("no picture " + std::string(name));
}

void Instance::setPicture(gfx::PictureId id) {
  picture = id;
}

static constexpr double kDegrees = std::numbers::pi / 180.0;

double Instance::hspeed() const {
  return speed * std::cos(direction * kDegrees);
}
double Instance::vspeed() const {
  return -speed * std::sin(direction * kDegrees);
}

void Instance::setMotion(double h, double v) {
  speed = std::hypot(h, v);
  // At a standstill the old direction is kept, as a zero vector has none. Moving down, (0, 3),
  // gives -90, which the next line turns into 270.
  direction = speed == 0 ? direction : std::atan2(-v, h) / kDegrees;
  if (direction < 0) direction += 360;
}

void Instance::startPath(std::shared_ptr<const Path> p, double pathSpeed, PathEnd end) {
  path = PathState{std::move(p), 0, pathSpeed, end, Point{x, y}};
}

Box Instance::box() const {
  // A mask, when set, decides the touch area instead of the picture shown.
  const gfx::Picture* pic = world_->pictures().get(mask != gfx::kNoPicture ? mask : picture);
  if (!pic) return {};
  return makeBox(x, y, pic->width, pic->height, pic->originX, pic->originY, xscale, yscale, angle);
}

void Instance::drawSelf(gfx::Canvas& canvas) const {
  gfx::PictureId shown = drawnPicture();
  if (shown == gfx::kNoPicture) return;
  gfx::SpriteCommand c;
  c.picture = shown;
  const gfx::Picture* pic = world_->pictures().get(shown);
  int frames = pic ? pic->frames : 1;
  // The frame wraps both ways: with 4 frames, 5.7 shows frame 1, and -0.5 floors to -1, which the
  // next line lifts to 3.
  c.frame = static_cast<int>(std::floor(frame)) % frames;
  if (c.frame < 0) c.frame += frames;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.alpha = alpha;
  c.blend = blend;
  canvas.sprite(c);
}

}  // namespace velmo::core
