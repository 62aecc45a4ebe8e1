#include "platform/audio/sample_loader.hpp"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/audio/wav_file.hpp"

namespace velmo::audio {

// The notes and the rhythm loops are most of the library, seconds long each, and only a few of them
// sound at a time: they are kept packed. The short hits, shouts and one-shots stay whole.
Keeping keepingFor(SampleKind kind) {
  return kind == SampleKind::Note || kind == SampleKind::Loop ? Keeping::Packed : Keeping::Whole;
}

bool declareSamples(const SoundCatalogue& catalogue, SampleBank& bank) {
  for (const CatalogueEntry& entry : catalogue.entries())
    if (!bank.declare(entry.name, entry.group, keepingFor(entry.kind))) return false;
  return true;
}

SampleLoader::SampleLoader(SampleBank& bank, std::string directory, Reporter report)
    : bank_(bank),
      directory_(std::move(directory)),
      report_(std::move(report)),
      total_(bank.size()),
      why_(total_) {}

SampleLoader::~SampleLoader() {
  stopping_.store(true, std::memory_order_relaxed);
  wait();
}

void SampleLoader::start() {
  if (!workers_.empty()) return;
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { run(); });
}

void SampleLoader::wait() {
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
}

void SampleLoader::run() {
  while (!stopping_.load(std::memory_order_relaxed)) {
    const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= total_) break;
    auto id = static_cast<SampleId>(i);
    std::string why;
    if (!loadOne(id, why)) {
      why_[i] = why.empty() ? "cannot be loaded" : why;
      failed_.fetch_add(1, std::memory_order_acq_rel);
    }
    tried_.fetch_add(1, std::memory_order_acq_rel);
  }
  // The last worker to finish tells what failed, in order, whichever worker met it.
  if (workersDone_.fetch_add(1, std::memory_order_acq_rel) + 1 == kWorkers) reportFailures();
}

void SampleLoader::reportFailures() {
  if (!report_) return;
  for (std::size_t i = 0; i < total_; ++i)
    if (!why_[i].empty()) report_(bank_.name(static_cast<SampleId>(i)), why_[i]);
}

bool SampleLoader::loadOne(SampleId id, std::string& why) {
  std::string path = directory_ + "/" + bank_.name(id) + ".wav";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    why = "no file " + path;
    return false;
  }
  WavSound sound;
  if (!readWav(path, sound, why)) {
    why = "cannot read " + path + ": " + why;
    return false;
  }
  // A stereo file whose channels are one and the same costs half as much kept mono; the mixer
  // plays a mono sample on both channels alike.
  foldIdenticalChannels(sound);
  if (!bank_.install(id, std::move(sound.pcm), sound.channels, sound.sampleRate)) {
    why = path + " is not a mono or stereo sound";
    return false;
  }
  return true;
}

}  // namespace velmo::audio
