#include "sounds/speech.hpp"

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

// The sox effects a shout may use: each only reshapes the audio it is given.
constexpr std::string_view kEffects[] = {
    "bass",    "chorus",   "compand", "contrast",  "echo",    "echos",  "equalizer", "fade",   "flanger",
    "gain",    "highpass", "lowpass", "overdrive", "pad",     "phaser", "pitch",     "repeat", "reverb",
    "reverse", "speed",    "tempo",   "treble",    "tremolo", "trim",   "vol"};

constexpr std::size_t kMostWords = 200;
// espeak-ng may open a word mid-wave; each layer is eased in and out so its start is no click in the mix.
constexpr std::size_t kLayerFade = kSampleRate * 5 / 1000;

template <typename T>
bool parseNumber(std::string_view text, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool goodVoice(std::string_view voice) {
  return !voice.empty() && isLetter(voice.front()) && std::all_of(voice.begin(), voice.end(), [](char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '_';
  });
}

bool goodWords(std::string_view words) {
  return !words.empty() && words.size() <= kMostWords && words.front() != '-' &&
         std::all_of(words.begin(), words.end(), [](char c) {
           return isLetter(c) || c == ' ' || c == '\'' || c == ',' || c == '.' || c == '!' || c == '?' ||
                  c == '-';
         });
}

// An effect argument is a number, a time or a frequency ("-300", "0.5", "10%", "2k", "0,1:30"), never a path.
bool goodArgument(std::string_view argument) {
  return !argument.empty() && argument.front() != '/' &&
         std::all_of(argument.begin(), argument.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == ':' || c == '%' ||
                  c == 'k' || c == 'q' || c == 'h' || c == 'd' || c == 's' || c == 't' || c == 'l';
         });
}

bool parseOption(std::string_view option, SpeechLayer& layer, std::string& why) {
  auto equals = option.find('=');
  std::string_view key = option.substr(0, equals);
  std::string_view value = equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
  bool good = false;
  if (key == "v") {
    good = goodVoice(value);
    layer.voice = value;
  } else if (key == "p") {
    good = parseNumber(value, layer.pitch) && layer.pitch >= 0 && layer.pitch <= 99;
  } else if (key == "s") {
    good = parseNumber(value, layer.speed) && layer.speed >= 80 && layer.speed <= 450;
  } else if (key == "at") {
    good = parseNumber(value, layer.start) && layer.start >= 0 && layer.start <= 10;
  } else if (key == "db") {
    good = parseNumber(value, layer.levelDb) && layer.levelDb >= -40 && layer.levelDb <= 12;
  } else if (key == "fx") {
    auto parts = split(value, ',');
    good = std::find(std::begin(kEffects), std::end(kEffects), parts[0]) != std::end(kEffects) &&
           std::all_of(parts.begin() + 1, parts.end(), goodArgument);
    if (good) layer.effects.emplace_back(parts.begin(), parts.end());
  }
  if (!good) why = "bad speech option '" + std::string(option) + "'";
  return good;
}

// Runs a program with its arguments (no shell), its output thrown away; true when it exits with 0.
bool run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 1, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 1, 0);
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

std::optional<Speech> parseSpeech(std::string_view text, std::string* error) {
  Speech speech;
  std::string why;
  for (auto layerText : split(text, ';')) {
    auto arrow = layerText.find('>');
    if (arrow == std::string_view::npos) {
      why = "a speech layer is 'OPTIONS > WORDS'";
      break;
    }
    SpeechLayer layer;
    for (auto option : split(trim(layerText.substr(0, arrow)), ' '))
      if (!option.empty() && !parseOption(option, layer, why)) break;
    if (!why.empty()) break;
    layer.words = trim(layerText.substr(arrow + 1));
    if (!goodWords(layer.words)) {
      why = "bad words '" + layer.words + "' (letters, blanks and ' , . ! ? -)";
      break;
    }
    speech.layers.push_back(std::move(layer));
  }
  if (why.empty()) return speech;
  if (error) *error = why;
  return std::nullopt;
}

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
