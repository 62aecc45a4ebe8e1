#include "platform/audio/sample_loader.hpp"

#include <sndfile.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace velmo::audio {

bool declareSamples(const SoundCatalogue& catalogue, SampleBank& bank) {
  for (const CatalogueEntry& entry : catalogue.entries())
    if (!bank.declare(entry.name, entry.group)) return false;
  return true;
}

SampleLoader::SampleLoader(SampleBank& bank, std::string directory, Reporter report)
    : bank_(bank), directory_(std::move(directory)), report_(std::move(report)), total_(bank.size()) {}

SampleLoader::~SampleLoader() {
  stopping_.store(true, std::memory_order_relaxed);
  if (worker_.joinable()) worker_.join();
}

void SampleLoader::start() {
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

void SampleLoader::wait() {
  if (worker_.joinable()) worker_.join();
}

void SampleLoader::run() {
  for (std::size_t i = 0; i < total_ && !stopping_.load(std::memory_order_relaxed); ++i) {
    auto id = static_cast<SampleId>(i);
    std::string why;
    if (!loadOne(id, why)) {
      failed_.fetch_add(1, std::memory_order_acq_rel);
      if (report_) report_(bank_.name(id), why);
    }
    tried_.fetch_add(1, std::memory_order_acq_rel);
  }
}

bool SampleLoader::loadOne(SampleId id, std::string& why) {
  std::string path = directory_ + "/" + bank_.name(id) + ".wav";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    why = "no file " + path;
    return false;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    why = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  std::vector<std::int16_t> pcm;  // the bank keeps 16-bit PCM: read it as such
  bool ok = info.channels >= 1 && info.channels <= 2 && info.frames > 0;
  if (ok) {
    pcm.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    sf_count_t read = sf_readf_short(file, pcm.data(), info.frames);
    pcm.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    ok = read > 0 && bank_.install(id, pcm, info.channels, info.samplerate);
  }
  sf_close(file);
  if (!ok) why = path + " is not a mono or stereo sound";
  return ok;
}

}  // namespace velmo::audio
