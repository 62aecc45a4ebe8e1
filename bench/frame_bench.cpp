// One frame of a busy screen, headless: 2,000 instances that step, count timers, move and draw.
// Reports the cost per instance per frame.

#include <benchmark/benchmark.h>

#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"
#include "platform/headless/recording_sound.hpp"

namespace {

using namespace velmo;

class Busy : public core::Instance {
 public:
  void onCreate() override {
    setTimer(0, 1 + static_cast<int>(id() % 10));
    speed = 1;
    direction = static_cast<double>(id() % 360);
  }
  void onStep() override {
    alpha += 0.01;
    if (alpha > 1) alpha = 0.2;
    if (x < 0 || x > 800) direction = 180 - direction;
    if (y < 0 || y > 480) direction = -direction;
  }
  void onTimer(int) override {
    xscale = xscale > 1 ? 0.9 : 1.1;
    setTimer(0, 10);
  }
};

void FrameOf2000Instances(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  core::KindRegistry kinds;
  kinds.add<Busy>("busy").picture("tile");
  core::ScreenRegistry screens;
  screens.add("bench");
  gfx::PictureCatalogue pictures;
  pictures.add({"tile", 40, 40, 20, 20, 4});
  headless::EventLog log;
  headless::RecordingSound sound(log);
  core::World world({kinds, screens, pictures, sound, {}});
  world.start("bench");
  for (int k = 0; k < count; ++k) world.create("busy", (k * 37) % 800, (k * 53) % 480)->depth = k % 17;
  world.pointers().move(0, 400, 240);  // a resting pointer, so touches are tested every frame
  for (auto _ : state) world.frame();
  // Shown in seconds per instance and frame (for example "60n" for 60 ns).
  state.counters["per_instance_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOf2000Instances)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
