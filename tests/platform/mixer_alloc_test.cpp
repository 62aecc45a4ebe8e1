// Proves the audio callback never allocates: this test binary replaces the global allocation functions
// and counts every call made while mix() runs.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "mixer_fixture.hpp"
#include "platform/audio/mixer.hpp"

namespace {

// Opened only around mix(), so what the test itself allocates between blocks stays out of the
// count.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

// Shared by every replaced operator new; an alignment of 0 means the default one. Returns null on
// failure and leaves it to the caller whether to throw.
void* allocate(std::size_t size, std::size_t alignment = 0) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which allocateOrThrow would take for exhausted memory.
  if (size == 0) size = 1;
  if (alignment > alignof(std::max_align_t)) {
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 128.
    size = (size + alignment - 1) / alignment * alignment;
    return std::aligned_alloc(alignment, size);
  }
  return std::malloc(size);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  void* p = allocate(size, alignment);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t size) {
  return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
  return allocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return allocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return allocateOrThrow(size, static_cast<std::size_t>(a));
}
// The nothrow forms report failure as null, so they skip allocateOrThrow.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
// Memory from malloc and aligned_alloc alike goes back through free, so every form of delete can
// share it.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace velmo::audio {
namespace {

using namespace velmo::audio::testing;

TEST(MixerAllocation, MixNeverAllocates) {
  SampleBank bank;
  add(bank, "note", sine(330, 0.3, 9000));
  add(bank, "loop", sine(110, 0.3, 4800), GainGroup::Rhythm);
  std::vector<float> stereo(2 * 6000, 0.1f);
  SampleId wide = *bank.declare("wide", GainGroup::Notes);
  bank.install(wide, stereo, 2, 44100);
  Mixer mixer(bank);
  // An observer that does nothing adds no allocations of its own to the count.
  mixer.setOnsetObserver([](void*, SoundHandle, std::size_t) noexcept {}, nullptr);

  // Room for the largest block mixed below, 1024 stereo frames.
  std::vector<float> out(2 * 1024);
  long during = 0;
  auto mixCounted = [&](std::size_t frames) {
    // Publishing the commands comes before the count starts, so only the work inside mix() is
    // measured.
    mixer.endFrame();
    allocations = 0;
    counting = true;
    mixer.mix(out.data(), frames);
    counting = false;
    during += allocations.load();
  };

  std::vector<SoundHandle> handles;
  for (int frame = 0; frame < 60; ++frame) {
    // More plays than voices (steals), every kind of command, odd block sizes.
    for (int i = 0; i < 40; ++i) {
      const char* name = i % 3 == 0 ? "note" : i % 3 == 1 ? "loop" : "wide";
      handles.push_back(mixer.play(name, i % 4, i % 3 == 1));
    }
    // Third from the end is i = 37 of this frame, and 37 % 3 is 1, so the new rate goes to a loop
    // just started.
    mixer.setRate(handles[handles.size() - 3], 1.37);
    mixer.setSampleRate("note", 0.5 + frame % 3 * 0.5);
    // The middle of the list falls ever further behind: in frame 0 it is a handle just made, in
    // frame 59 one from frame 30.
    mixer.stop(handles[handles.size() / 2]);
    if (frame % 7 == 0) mixer.stop("loop");
    if (frame % 11 == 0) mixer.stopAll();
    if (frame % 5 == 0) mixer.setGain(GainGroup::Rhythm, frame % 2 ? 0.2 : 1.0, 0.05);
    // The resume follows one frame later, so a block is mixed in the paused state each time.
    if (frame % 13 == 0) mixer.pauseAll();
    if (frame % 13 == 1) mixer.resumeAll();
    // Changes the output rate halfway, with voices from earlier frames already started.
    if (frame == 30) mixer.setOutputRate(44100);
    mixCounted(frame % 2 ? 800 : 1024);
  }
  EXPECT_EQ(during, 0);
  // A dropped command would never reach mix(), and the zero above would then cover less than the
  // loop asks for.
  EXPECT_EQ(mixer.droppedCommands(), 0u);
}

}  // namespace
}  // namespace velmo::audio
