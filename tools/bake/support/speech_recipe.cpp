/*
 * Splits a recipe into layers at ';' and each layer into options and words at its first '>',
 * holding every piece to a list of permitted characters, names or ranges. Options overwrite the
 * defaults of a fresh SpeechLayer. The first fault sets a message that ends the parsing, and then
 * no layers are returned, not even the good ones before it.
 */
#include "support/speech_recipe.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/base/parse.hpp"

namespace velmo::bake {

namespace {

// The sox effects a shout may use: each only reshapes the audio it is given.
constexpr std::string_view kEffects[] = {
    "bass",    "chorus",   "compand", "contrast",  "echo",    "echos",  "equalizer", "fade",   "flanger",
    "gain",    "highpass", "lowpass", "overdrive", "pad",     "phaser", "pitch",     "repeat", "reverb",
    "reverse", "speed",    "tempo",   "treble",    "tremolo", "trim",   "vol"};

// Counts characters, not words.
constexpr std::size_t kMostWords = 200;

// Plain ASCII whatever the locale, so the bytes of an accented UTF-8 letter are refused.
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The leading letter keeps a voice from looking like a command-line option; "tr+m3" passes, "-v"
// does not.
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

// Values go into the layer before the verdict is known, so the layer must be discarded on false. A
// repeated option replaces the earlier value, except fx, which adds another effect.
bool parseOption(std::string_view option, SpeechLayer& layer, std::string& why) {
  auto equals = option.find('=');
  std::string_view key = option.substr(0, equals);
  // Without '=' the key is the whole option and the value is empty.
  std::string_view value = equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
  bool good = false;
  if (key == "v") {
    good = goodVoice(value);
    layer.voice = value;
  } else if (key == "p") {
    good = base::parseWhole(value, layer.pitch) && layer.pitch >= 0 && layer.pitch <= 99;
  } else if (key == "s") {
    good = base::parseWhole(value, layer.speed) && layer.speed >= 80 && layer.speed <= 450;
  } else if (key == "at") {
    good = base::parseWhole(value, layer.start) && layer.start >= 0 && layer.start <= 10;
  } else if (key == "db") {
    good = base::parseWhole(value, layer.levelDb) && layer.levelDb >= -40 && layer.levelDb <= 12;
  } else if (key == "fx") {
    auto parts = base::splitAt(value, ',');
    // The first part is the effect's name and the rest its arguments: "fade,0.1,2" is fade with
    // "0.1" and "2". Reading parts[0] relies on splitAt giving at least one part for an empty
    // value.
    good = std::find(std::begin(kEffects), std::end(kEffects), parts[0]) != std::end(kEffects) &&
           std::all_of(parts.begin() + 1, parts.end(), goodArgument);
    if (good) layer.effects.emplace_back(parts.begin(), parts.end());
  }
  if (!good) why = "bad speech option '" + std::string(option) + "'";
  return good;
}

}  // namespace

std::optional<Speech> parseSpeech(std::string_view text, std::string* error) {
  Speech speech;
  std::string why;
  for (auto layerText : base::splitAt(text, ';')) {
    auto arrow = layerText.find('>');
    if (arrow == std::string_view::npos) {
      why = "a speech layer is 'OPTIONS > WORDS'";
      break;
    }
    SpeechLayer layer;
    // The break leaves the option loop alone; the test of why below it ends the layer loop. Blank
    // options come from doubled spaces and are skipped.
    for (auto option : base::splitAt(base::trimSpaces(layerText.substr(0, arrow)), ' '))
      if (!option.empty() && !parseOption(option, layer, why)) break;
    if (!why.empty()) break;
    // Trimmed before the check, so a leading '-' can't hide behind a blank and words made of
    // blanks count as empty.
    layer.words = base::trimSpaces(layerText.substr(arrow + 1));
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

}  // namespace velmo::bake
