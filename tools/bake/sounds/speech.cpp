#include "sounds/speech.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "support/wav_file.hpp"

extern char** environ;

namespace velmo::bake {

namespace {

namespace fs = std::filesystem;

// espeak-ng may open a word mid-wave; each layer is eased in and out so its start is no click in the mix.
constexpr std::size_t kLayerFade = kSampleRate * 5 / 1000;

// Runs a program with its arguments (no shell), its output thrown away; true when it exits with 0.
bool run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A scratch directory of this layer's own, removed when it goes out of scope.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "velmo-speech-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

bool renderLayer(const SpeechLayer& layer, AudioBuffer& mono, std::string* error) {
  ScratchDir scratch;
  if (scratch.path().empty()) {
    if (error) *error = "cannot make a scratch directory";
    return false;
  }
  std::string said = scratch.path() + "/said.wav", shaped = scratch.path() + "/shaped.wav";
  if (!run({"espeak-ng", "-v", layer.voice, "-p", std::to_string(layer.pitch), "-s",
            std::to_string(layer.speed), "-w", said, layer.words})) {
    if (error)
      *error = "espeak-ng failed on '" + layer.words +
               "' (is the espeak-ng package installed? scripts/install-deps)";
    return false;
  }
  // Floating-point output, no dither and sox's repeatable mode: the same recipe gives the same samples.
  std::vector<std::string> sox = {"sox", "-R", "-D", said, "-e", "floating-point", "-b", "32", shaped};
  for (const auto& effect : layer.effects) sox.insert(sox.end(), effect.begin(), effect.end());
  sox.insert(sox.end(), {"rate", "-v", std::to_string(kSampleRate), "channels", "1"});
  int rate = 0;
  if (!run(sox) || !readWav(shaped, mono, &rate, error) || rate != kSampleRate) {
    if (error && error->empty())
      *error = "sox failed on '" + layer.words + "' (is the sox package installed?)";
    return false;
  }
  return true;
}

}  // namespace

bool renderSpeech(const Speech& speech, AudioBuffer& out, std::string* error) {
  out = AudioBuffer{};
  for (const auto& layer : speech.layers) {
    AudioBuffer mono;
    if (!renderLayer(layer, mono, error)) return false;
    auto from = static_cast<std::size_t>(std::lround(layer.start * kSampleRate));
    if (out.frames() < from + mono.frames()) out.samples.resize(from + mono.frames(), 0.0f);
    auto gain = static_cast<float>(std::pow(10.0, layer.levelDb / 20));
    std::size_t frames = mono.frames(), fade = std::min(kLayerFade, frames / 2);
    for (std::size_t i = 0; i < frames; ++i) {
      std::size_t edge = std::min(i, frames - 1 - i);
      float ease = edge < fade ? static_cast<float>(edge) / static_cast<float>(fade) : 1.0f;
      out.samples[from + i] += gain * ease * mono.samples[i];
    }
  }
  return true;
}

}  // namespace velmo::bake
