#pragma once
// The world: the live screen's instances and the frame loop that runs them.
//
// One frame, in order: input is latched; timers count down and fire; key events; touch events;
// service callbacks; per-frame steps; movement and paths; collisions and leaving the screen; removal
// of destroyed instances; world draw (larger depth first); overlay draw. An instance created during
// a phase takes part from the next phase on (all the touch events of a frame are one phase). A go-to
// lets the asking event finish, runs no further instance event in that frame, and the new screen is
// built at the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/instance.hpp"
#include "platform/core/kind.hpp"
#include "platform/core/random.hpp"
#include "platform/core/screen.hpp"
#include "platform/gfx/draw_list.hpp"
#include "platform/gfx/picture_catalogue.hpp"
#include "platform/input/key_codes.hpp"
#include "platform/input/pointers.hpp"
#include "platform/services/async_event.hpp"
#include "platform/services/services.hpp"

namespace velmo::audio {
class Sound;
}

namespace velmo::core {

inline constexpr double kLayerWidth = 800;
inline constexpr double kLayerHeight = 480;
inline constexpr int kFramesPerSecond = 60;

struct WorldParts {
  const KindRegistry& kinds;
  const ScreenRegistry& screens;
  const gfx::PictureCatalogue& pictures;
  audio::Sound& sound;
  services::Services services;
};

class World {
 public:
  explicit World(WorldParts parts);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Enters the first screen (as frame 0), then frame() runs frames 1, 2, ...
  void start(std::string_view screen);
  void frame();
  bool ended() const { return ended_; }
  std::int64_t frameNumber() const { return frame_; }
  std::string_view screen() const { return screen_; }

  // Instances.
  Instance* create(std::string_view kind, double x, double y);
  Instance* create(KindId kind, double x, double y);
  void destroy(Instance& instance);
  void destroyAll(std::string_view kind);
  // Turns the instance into `kind` in place and returns the object that now holds it (the same one
  // when both kinds are of one family). It keeps its state, takes the new kind's picture, and runs
  // the new kind's creation step only when asked. An object left behind by a change of family is inert.
  Instance* changeKind(Instance& instance, std::string_view kind, bool runCreate);
  void deactivate(Instance& instance);
  void activate(Instance& instance);
  void deactivateAll(std::string_view kind);
  void activateAll(std::string_view kind);

  // Queries see active, living instances only, in creation order.
  std::vector<Instance*> all(std::string_view kind) const;
  Instance* first(std::string_view kind) const;
  int count(std::string_view kind) const;
  bool exists(std::string_view kind) const { return first(kind) != nullptr; }
  Instance* find(InstanceId id) const;  // also an inactive one
  template <typename F>
  void forEach(std::string_view kind, F&& f) {
    for (Instance* i : all(kind)) f(*i);
  }
  std::size_t instanceCount() const;  // every living instance, active or not

  // Screens.
  void gotoScreen(std::string_view name);
  void restartScreen() { gotoScreen(screen_); }
  void endApp();

  // Parts of the runtime.
  input::PointerSet& pointers() { return pointers_; }
  input::KeyCodes& keys() { return keys_; }
  const input::KeyCodes& keys() const { return keys_; }
  const gfx::DrawList& drawList() const { return drawList_; }
  const gfx::PictureCatalogue& pictures() const { return pictures_; }
  const KindRegistry& kinds() const { return kinds_; }
  Random& random() { return random_; }
  audio::Sound& sound() const { return sound_; }
  const services::Services& services() const { return services_; }
  services::AsyncQueue& asyncQueue() { return async_; }

  // The app's own context (its globals), reachable from every instance.
  void setUserData(void* data) { userData_ = data; }
  void* userData() const { return userData_; }

  // Observers for the headless driver and the backends.
  std::function<void(std::string_view screen)> onScreenEnter;
  std::function<void(std::int64_t frame)> onFrameStart;
  std::function<void(const std::string& message)> onError;
  // Hears every service callback before the screen's instances do; it outlives every screen.
  std::function<void(const services::AsyncEvent& event)> onAsyncEvent;
  void reportError(const std::string& message);

 private:
  bool eligible(const Instance* i) const { return i && i->active_ && !i->destroyed_; }
  Instance* initialise(std::unique_ptr<Instance> instance, KindId kind, double x, double y);
  void dispatchAll(const std::function<void(Instance&)>& handler);
  void runTimers();
  void runKeys();
  void runTouches();
  void runAsync();
  void runMovement();
  void runCollisions();
  void removeDestroyed();
  void draw();
  void enterScreen(const std::string& name);
  std::vector<Instance*>& kindList(KindId kind);
  const std::vector<Instance*>* kindListIfAny(KindId kind) const;

  const KindRegistry& kinds_;
  const ScreenRegistry& screens_;
  const gfx::PictureCatalogue& pictures_;
  audio::Sound& sound_;
  services::Services services_;

  std::vector<std::unique_ptr<Instance>> instances_;  // creation order
  std::vector<std::vector<Instance*>> byKind_;        // living instances per kind, creation order
  std::vector<std::unique_ptr<Instance>> retired_;    // freed once no handler can be running on them
  std::vector<std::vector<KindId>> collisionKinds_;   // per kind, resolved once
  std::vector<Instance*> scratch_;                    // reused each frame: draw order, collision partners
  std::vector<double> shieldDepths_;                  // reused each frame: the nearest shield per pointer
  bool anyShieldKind_ = false;

  input::PointerSet pointers_;
  input::KeyCodes keys_;
  gfx::DrawList drawList_;
  Random random_;
  services::AsyncQueue async_;
  void* userData_ = nullptr;

  std::string screen_;
  std::string pendingScreen_;
  bool gotoPending_ = false;
  bool endPending_ = false;
  bool stopEvents_ = false;  // a go-to or an end was asked: no further instance event this frame
  bool ended_ = false;
  std::int64_t frame_ = 0;
  InstanceId nextId_ = 100001;
  std::uint64_t nextOrder_ = 0;
  std::vector<std::string> reported_;
};

}  // namespace velmo::core
