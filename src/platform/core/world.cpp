/*
 * Owns the instances of the current screen and runs them frame by frame: input and timers first,
 * then steps, movement, collisions, removal and drawing, and last a pending exit or screen change.
 * Handlers may create, destroy or change instances while a phase runs, so destruction only sets a
 * flag and the memory is freed at the end of the frame or with the screen. instances_ owns the
 * objects in creation order, while the per-kind lists hold raw pointers to the same objects and
 * must be kept in step.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "platform/audio/sound.hpp"

namespace velmo::core {

// Both per-kind tables get one slot per kind registered so far, indexed by KindId, and nothing
// below grows them. Collision names are resolved to ids here, so a kind may name one registered
// after it.
World::World(WorldParts parts)
    : kinds_(parts.kinds),
      screens_(parts.screens),
      pictures_(parts.pictures),
      sound_(parts.sound),
      services_(parts.services),
      byKind_(parts.kinds.size()),
      collisionKinds_(parts.kinds.size()) {
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    if (kinds_.info(static_cast<KindId>(k)).shieldsTouches) anyShieldKind_ = true;
    for (const auto& name : kinds_.info(static_cast<KindId>(k)).collidesWith) {
      KindId other = kinds_.find(name);
      if (other == kNoKind)
        reportError("unknown kind " + name + " in the collisions of " +
                    kinds_.info(static_cast<KindId>(k)).name);
      else
        collisionKinds_[k].push_back(other);
    }
  }
}

World::~World() {
  // Instances may touch the world from their destructors; free them while it is still whole.
  instances_.clear();
  retired_.clear();
}

void World::reportError(const std::string& message) {
  if (onError) onError(message);
  // onError hears every occurrence, while the log shows each distinct text once, so an error
  // repeated every frame does not flood it.
  if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
  reported_.push_back(message);
  std::cerr << "velmo: " << message << '\n';
}

// ---------------------------------------------------------------------------------------------
// Instances

std::vector<Instance*>& World::kindList(KindId kind) {
  return byKind_[static_cast<std::size_t>(kind)];
}

const std::vector<Instance*>* World::kindListIfAny(KindId kind) const {
  return kind == kNoKind ? nullptr : &byKind_[static_cast<std::size_t>(kind)];
}

Instance* World::create(std::string_view kind, double x, double y) {
  KindId id = kinds_.find(kind);
  if (id == kNoKind) {
    reportError("no kind " + std::string(kind));
    return nullptr;
  }
  return create(id, x, y);
}

Instance* World::create(KindId kind, double x, double y) {
  return initialise(kinds_.info(kind).factory(), kind, x, y);
}

Instance* World::initialise(std::unique_ptr<Instance> owned, KindId kind, double x, double y) {
  const KindInfo& info = kinds_.info(kind);
  Instance* i = owned.get();
  // The built-in state is set and the instance is in both lists before onCreate runs, so its
  // creation step can use the world and create others, which then rank after it in creation order.
  i->world_ = this;
  i->id_ = nextId_++;
  i->kind_ = kind;
  i->order_ = nextOrder_++;
  i->x = i->xstart = i->xprevious = x;
  i->y = i->ystart = i->yprevious = y;
  i->depth = info.depth;
  i->visible = info.visible;
  i->picture = info.picture.empty() ? gfx::kNoPicture : pictures_.find(info.picture);
  if (!info.picture.empty() && i->picture == gfx::kNoPicture) reportError("no picture " + info.picture);
  instances_.push_back(std::move(owned));
  kindList(kind).push_back(i);
  i->onCreate();
  i->created_ = true;
  return i;
}

void World::destroy(Instance& i) {
  if (i.destroyed_) return;
  // Set before the handler, so a destroy call from inside onDestroy returns at once instead of
  // recursing. The object stays allocated until removeDestroyed or enterScreen.
  i.destroyed_ = true;
  i.onDestroy();
}

void World::destroyAll(std::string_view kind) {
  const auto* list = kindListIfAny(kinds_.find(kind));
  if (!list) return;
  // Goes over a copy, since onDestroy may create instances or change kinds and so alter the list.
  // Inactive instances are spared.
  for (Instance* i : std::vector<Instance*>(*list))
    if (i->active_) destroy(*i);
}

// Within a family the same object stays and only its kind and picture change. Across families a
// new object takes over the state, id and creation order included, and the old one is flagged
// destroyed, so callers must go on with the returned pointer. Depth and visibility are kept, not
// reset to the new kind's defaults.
Instance* World::changeKind(Instance& instance, std::string_view kind, bool runCreate) {
  KindId to = kinds_.find(kind);
  if (to == kNoKind) {
    reportError("no kind " + std::string(kind));
    return &instance;
  }
  if (instance.destroyed_) return &instance;
  const KindInfo& info = kinds_.info(to);
  auto& from = kindList(instance.kind_);
  std::erase(from, &instance);

  Instance* now = &instance;
  if (kinds_.info(instance.kind_).family != info.family) {
    std::unique_ptr<Instance> fresh = info.factory();
    static_cast<InstanceState&>(*fresh) = static_cast<const InstanceState&>(instance);
    // instances_ is sorted by order_, so a binary search finds the slot, and the new object takes
    // the old one's place in event order.
    auto slot = std::lower_bound(
        instances_.begin(), instances_.end(), instance.order_,
        [](const std::unique_ptr<Instance>& p, std::uint64_t order) { return p->order_ < order; });
    now = fresh.get();
    // The old object may be the one whose handler is running now, so it is parked in retired_
    // until the frame ends rather than freed here.
    retired_.push_back(std::exchange(*slot, std::move(fresh)));
    instance.destroyed_ = true;  // the old object is inert from here on
  }
  now->kind_ = to;
  now->picture = info.picture.empty() ? gfx::kNoPicture : pictures_.find(info.picture);
  // Keep the kind's list in creation order: the instance keeps its place among its new kin.
  auto& into = kindList(to);
  into.insert(std::upper_bound(into.begin(), into.end(), now,
                               [](const Instance* a, const Instance* b) { return a->order_ < b->order_; }),
              now);
  if (runCreate) now->onCreate();
  return now;
}

void World::deactivate(Instance& i) {
  if (!i.active_ || i.destroyed_) return;
  i.active_ = false;
  i.hovered_ = false;  // deaf while hidden: coming back under a resting pointer is not a leave
  i.onDeactivate();
}
void World::activate(Instance& i) {
  if (i.active_ || i.destroyed_) return;
  i.active_ = true;
  i.onActivate();
}

void World::deactivateAll(std::string_view kind) {
  if (const auto* list = kindListIfAny(kinds_.find(kind)))
    for (Instance* i : *list) deactivate(*i);
}

void World::activateAll(std::string_view kind) {
  if (const auto* list = kindListIfAny(kinds_.find(kind)))
    for (Instance* i : *list) activate(*i);
}

std::vector<Instance*> World::all(std::string_view kind) const {
  std::vector<Instance*> out;
  if (const auto* list = kindListIfAny(kinds_.find(kind)))
    for (Instance* i : *list)
      if (eligible(i)) out.push_back(i);
  return out;
}

Instance* World::first(std::string_view kind) const {
  if (const auto* list = kindListIfAny(kinds_.find(kind)))
    for (Instance* i : *list)
      if (eligible(i)) return i;
  return nullptr;
}

int World::count(std::string_view kind) const {
  int n = 0;
  if (const auto* list = kindListIfAny(kinds_.find(kind)))
    for (Instance* i : *list) n += eligible(i) ? 1 : 0;
  return n;
}

// Finds inactive instances too. An id survives changeKind, since it is copied with the state and
// the replaced object leaves instances_.
Instance* World::find(InstanceId id) const {
  for (const auto& i : instances_)
    if (i->id_ == id && !i->destroyed_) return i.get();
  return nullptr;
}

std::size_t World::instanceCount() const {
  return static_cast<std::size_t>(
      std::count_if(instances_.begin(), instances_.end(), [](const auto& i) { return !i->destroyed_; }));
}

// ---------------------------------------------------------------------------------------------
// Screens

void World::gotoScreen(std::string_view name) {
  if (!screens_.find(name)) {
    reportError("no screen " + std::string(name));
    return;
  }
  // Only noted here: entering a screen frees its predecessor's instances, and one of them may be
  // the caller. The handlers still due this frame are skipped and the switch comes at its end.
  pendingScreen_ = std::string(name);
  gotoPending_ = true;
  stopEvents_ = true;
}

void World::endApp() {
  endPending_ = true;
  stopEvents_ = true;
}

void World::start(std::string_view screen) {
  if (!screens_.find(screen)) {
    reportError("no screen " + std::string(screen));
    ended_ = true;
    return;
  }
  if (onFrameStart) onFrameStart(frame_);
  enterScreen(std::string(screen));
}

void World::enterScreen(const std::string& name) {
  // The leaving screen's instances go without further events but their destroy handlers.
  for (std::size_t k = 0; k < instances_.size(); ++k) destroy(*instances_[k]);
  for (auto& list : byKind_) list.clear();
  retired_.clear();
  instances_.clear();
  keys_.clearRects();
  // Cleared before the creation steps, so that a change one of them asks for stays pending; the
  // next frame then skips its events and enters that screen.
  gotoPending_ = false;

  screen_ = name;
  if (onScreenEnter) onScreenEnter(screen_);
  const ScreenLayout* layout = screens_.find(name);
  for (const auto& p : layout->placements) {
    if (gotoPending_ || endPending_) break;  // a creation step already left the screen
    create(p.kind, p.x, p.y);
  }
}

// ---------------------------------------------------------------------------------------------
// The frame

template <typename F>
static void forEachEligible(std::vector<std::unique_ptr<Instance>>& instances, const bool& stop, F&& f) {
  std::size_t n = instances.size();  // instances created during the phase wait for the next frame
  // Indexing survives a reallocation when a handler creates an instance, and nothing is removed
  // during a phase. `stop` is a reference, so a request made by one handler ends the loop before
  // the next instance.
  for (std::size_t k = 0; k < n && !stop; ++k) {
    Instance* i = instances[k].get();
    if (i->active() && !i->destroyed()) f(*i);
  }
}

void World::frame() {
  if (ended_) return;
  ++frame_;
  if (onFrameStart) onFrameStart(frame_);
  pointers_.beginFrame();
  keys_.beginFrame(pointers_);
  // A screen change asked while the last one was being built: the leaving screen runs no events.
  stopEvents_ = gotoPending_ || endPending_;

  runTimers();
  runKeys();
  runTouches();
  runAsync();
  forEachEligible(instances_, stopEvents_, [](Instance& i) { i.onStep(); });
  runMovement();
  runCollisions();
  bool aborted = stopEvents_;
  removeDestroyed();
  if (!aborted) draw();  // an interrupted frame leaves the last picture on screen
  sound_.endFrame();

  // An exit wins over a screen change asked for in the same frame, and ended_ makes later frame
  // calls return at once.
  if (endPending_) {
    ended_ = true;
    return;
  }
  if (gotoPending_) enterScreen(pendingScreen_);
}

void World::runTimers() {
  forEachEligible(instances_, stopEvents_, [this](Instance& i) {
    for (int t = 0; t < kTimerCount; ++t) {
      int& left = i.timers[static_cast<std::size_t>(t)];
      if (left <= 0) continue;  // off, or set to 0: never fires
      // A timer set to 3 counts 2, 1, 0 and fires on the third run.
      if (--left > 0) continue;
      left = kTimerOff;  // before the handler, so it can arm the timer again
      i.onTimer(t);
      // The handler may have hidden, destroyed or replaced the instance; its remaining timers must
      // then not fire on this object.
      if (stopEvents_ || !eligible(&i)) return;
    }
  });
}

void World::runKeys() {
  auto each = [this](const input::KeySet& set, void (Instance::*handler)(int)) {
    if (set.none()) return;
    for (int code = 0; code < input::kKeyCodeCount && !stopEvents_; ++code) {
      if (!set[static_cast<std::size_t>(code)]) continue;
      forEachEligible(instances_, stopEvents_, [&](Instance& i) { (i.*handler)(code); });
    }
  };
  each(keys_.pressedSet(), &Instance::onKeyPress);
  each(keys_.heldSet(), &Instance::onKeyHeld);
  each(keys_.releasedSet(), &Instance::onKeyRelease);
}

void World::runTouches() {
  const auto& pointers = pointers_.all();
  if (pointers.empty()) return;
  // The frame's touches reach the instances that stood when they began: one that a touch creates (a
  // prompt made by a cover's release, a list made by its opener) hears of it from the next frame on.
  const std::size_t standing = instances_.size();
  auto each = [&](auto&& f) {
    for (std::size_t k = 0; k < standing && !stopEvents_; ++k) {
      Instance* i = instances_[k].get();
      if (i->active() && !i->destroyed()) f(*i);
    }
  };
  auto event = [](const input::Pointer& p) { return PointerEvent{p.id, p.x, p.y}; };
  // Where a shield lies under a pointer, what is drawn behind the nearest such shield is out of reach.
  // The shields are taken as the frame's touches begin, so a touch that removes a shield is still
  // kept from what lay behind it in the rest of this frame.
  auto& cover = shieldDepths_;
  cover.assign(pointers.size(), std::numeric_limits<double>::infinity());
  if (anyShieldKind_)
    for (const auto& owned : instances_) {
      const Instance* s = owned.get();
      if (!eligible(s) || !kinds_.info(s->kind_).shieldsTouches) continue;
      Box b = s->box();
      for (std::size_t k = 0; k < pointers.size(); ++k)
        if (b.contains({pointers[k].x, pointers[k].y})) cover[k] = std::min(cover[k], s->depth);
    }
  auto under = [&](const Instance& i, const input::Pointer& p) {
    // The index comes from the address, so p must be an element of the pointer list and not a
    // copy.
    double shield = cover[static_cast<std::size_t>(&p - pointers.data())];
    // Only strictly greater depths are blocked: under a shield at depth 10, an instance at 10, the
    // shield included, still answers and one at 11 does not.
    if (i.depth > shield && !kinds_.info(i.kind_).reachesBehindShields) return false;
    return i.box().contains({p.x, p.y});
  };

  for (const auto& p : pointers)
    if (p.pressed)
      each([&](Instance& i) {
        if (under(i, p)) i.onPress(event(p));
      });
  // A claimed release is withheld from the instances under it, but onReleaseAnywhere below still
  // reports it.
  for (const auto& p : pointers)
    if (p.released && !p.claimed)
      each([&](Instance& i) {
        if (under(i, p)) i.onRelease(event(p));
      });
  // Held and hovered come once a frame per instance, whichever pointers lie on it.
  each([&](Instance& i) {
    for (const auto& p : pointers)
      if (p.down && under(i, p)) {
        i.onHeld(event(p));
        return;
      }
  });
  each([&](Instance& i) {
    const input::Pointer* over = nullptr;
    for (const auto& p : pointers)
      if (under(i, p)) {
        over = &p;
        break;
      }
    bool was = i.hovered_;
    // Updated before the handler, because onHover may deactivate the instance, which clears
    // hovered_ again. A shield newly covering the instance also counts as a leave.
    i.hovered_ = over != nullptr;
    if (over)
      i.onHover(event(*over));
    else if (was)
      i.onLeave();
  });
  for (const auto& p : pointers)
    if (p.pressed) each([&](Instance& i) { i.onPressAnywhere(event(p)); });
  for (const auto& p : pointers) {
    if (!p.down) continue;
    each([&](Instance& i) { i.onHeldAnywhere(event(p)); });
    break;  // once a frame, for the first finger down
  }
  for (const auto& p : pointers)
    if (p.released) each([&](Instance& i) { i.onReleaseAnywhere(event(p)); });

  for (const auto& p : pointers) {
    // A frame that starts a drag sends the start and no update; an end can follow either in the
    // same frame.
    DragEvent d{p.id, p.x, p.y, p.downX, p.downY, p.x - p.previousX, p.y - p.previousY};
    if (p.dragStarted)
      each([&](Instance& i) { i.onDragStart(d); });
    else if (p.dragging && p.moved)
      each([&](Instance& i) { i.onDragUpdate(d); });
    if (p.dragEnded) each([&](Instance& i) { i.onDragEnd(d); });
  }
}

void World::runAsync() {
  if (services_.messageBox) services_.messageBox->poll(async_);
  if (services_.ads) services_.ads->poll(async_);
  if (async_.empty()) return;
  for (const services::AsyncEvent& e : async_.take()) {
    // The run's own listener hears every event, whatever the screen is doing.
    if (onAsyncEvent) onAsyncEvent(e);
    forEachEligible(instances_, stopEvents_, [&](Instance& i) { i.onAsync(e); });
  }
}

void World::runMovement() {
  forEachEligible(instances_, stopEvents_, [this](Instance& i) {
    // Recorded after the step handlers, so it holds where this movement starts, not where the last
    // one ended.
    i.xprevious = i.x;
    i.yprevious = i.y;
    if (i.path.active()) {
      Point p = advancePath(i.path);
      i.x = p.x;
      i.y = p.y;
    } else if (i.speed != 0) {
      i.x += i.hspeed();
      i.y += i.vspeed();
    }
    if (i.frameSpeed != 0) {
      const gfx::Picture* pic = pictures_.get(i.picture);
      int frames = pic ? pic->frames : 1;
      i.frame += i.frameSpeed;
      // floor wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5.
      if (i.frame >= frames || i.frame < 0) i.frame -= std::floor(i.frame / frames) * frames;
    }
  });
}

void World::runCollisions() {
  forEachEligible(instances_, stopEvents_, [this](Instance& a) {
    const auto& targets = collisionKinds_[static_cast<std::size_t>(a.kind_)];
    if (targets.empty()) return;
    Box mine = a.box();
    if (!mine.valid) return;
    for (KindId k : targets) {
      // A copy, because the handler may create instances or change their kind and so alter this
      // list. The pointers stay valid, as nothing is freed before removeDestroyed.
      scratch_.assign(kindList(k).begin(), kindList(k).end());
      for (Instance* b : scratch_) {
        if (b == &a || !eligible(b) || !mine.overlaps(b->box())) continue;
        a.onCollision(*b);
        if (stopEvents_ || !eligible(&a)) return;
        // The handler may have moved the instance, so the remaining targets are tested against its
        // new box.
        mine = a.box();
      }
    }
  });
  forEachEligible(instances_, stopEvents_, [](Instance& i) {
    Box b = i.box();
    if (!b.valid) return;
    Box::Bounds e = b.bounds();
    bool out = e.right <= 0 || e.left >= kLayerWidth || e.bottom <= 0 || e.top >= kLayerHeight;
    bool was = i.outside_;
    // outside_ starts false, so an instance created off screen gets the event on its first check,
    // then not again until it has come back in.
    i.outside_ = out;
    if (out && !was) i.onOutside();
  });
}

void World::removeDestroyed() {
  // The kind lists go first: their test reads each object, which the erase from instances_ would
  // already have freed.
  for (auto& list : byKind_) std::erase_if(list, [](const Instance* i) { return i->destroyed_; });
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->destroyed_; });
  retired_.clear();
}

void World::draw() {
  drawList_.clear();
  std::vector<Instance*>& order = scratch_;
  order.clear();
  for (const auto& i : instances_)
    if (eligible(i.get()) && i->visible) order.push_back(i.get());
  // The stable sort keeps creation order among equal depths, so of two instances at one depth the
  // later created is drawn on top.
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  gfx::Canvas worldCanvas(drawList_, gfx::Layer::World);
  for (Instance* i : order) {
    worldCanvas.resetStyle();
    i->onDraw(worldCanvas);
  }
  gfx::Canvas overlay(drawList_, gfx::Layer::Overlay);
  for (Instance* i : order) {
    overlay.resetStyle();
    i->onDrawOverlay(overlay);
  }
}

}  // namespace velmo::core
