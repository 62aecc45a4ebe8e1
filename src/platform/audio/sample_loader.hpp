#pragma once
// Fills the sample bank from the baked sound files, <directory>/<name>.wav, on worker threads of its
// own (a few: the notes and loops are packed as they load, which is most of the work), so the app can
// show its loading screen meanwhile and ask how far it has got. Each sample is published whole (the
// bank's install), so the audio thread never sees one half-read.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/sample_bank.hpp"
#include "platform/audio/sound_catalogue.hpp"

namespace velmo::audio {

// How a sample of a kind is held once loaded.
Keeping keepingFor(SampleKind kind);
// Declares every catalogued sample in the bank, with its gain group and keeping. False when the bank
// is full.
bool declareSamples(const SoundCatalogue& catalogue, SampleBank& bank);

class SampleLoader {
 public:
  // Told once for each sample that could not be loaded, its name and why: on one of the loader's
  // threads, once every sample has been tried, in the bank's order.
  using Reporter = std::function<void(std::string_view name, const std::string& why)>;

  // Will load every sample declared in `bank` now; names declared later are not its business.
  SampleLoader(SampleBank& bank, std::string directory, Reporter report);
  // Stops after the file being read and waits for the thread.
  ~SampleLoader();
  SampleLoader(const SampleLoader&) = delete;
  SampleLoader& operator=(const SampleLoader&) = delete;

  static constexpr int kWorkers = 3;

  // Starts the worker threads (once).
  void start();
  // Blocks until every sample has been tried.
  void wait();

  // Safe from any thread.
  std::size_t total() const { return total_; }
  std::size_t tried() const { return tried_.load(std::memory_order_acquire); }  // loaded or failed
  std::size_t failed() const { return failed_.load(std::memory_order_acquire); }
  bool done() const { return tried() == total_; }

 private:
  void run();
  void reportFailures();
  bool loadOne(SampleId id, std::string& why);

  SampleBank& bank_;
  std::string directory_;
  Reporter report_;
  std::size_t total_;
  std::atomic<std::size_t> tried_{0};
  std::atomic<std::size_t> failed_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> next_{0};  // the next sample a worker takes
  std::atomic<int> workersDone_{0};
  std::vector<std::string> why_;  // by sample: why it could not be loaded, empty when it was
  std::vector<std::thread> workers_;
};

}  // namespace velmo::audio
