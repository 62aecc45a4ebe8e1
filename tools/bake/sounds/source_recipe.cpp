/*
 * Turns the text of a source column into the recipe the renderer plays: layered sounds, phrases of
 * timed notes, speech or a loop pattern's name. The prefix picks the form, and text without a
 * phrase, speak or loop prefix is read as layers. A phrase is cut into voices, each holding a
 * layered source and its events, so layer parsing serves both forms and also a loop's tracks.
 * Helpers return false with a reason in `why`, and the two public parsers copy it to the caller's
 * `error` only on failure.
 */
#include "sounds/source_recipe.hpp"

#include <algorithm>
#include <charconv>

#include "platform/base/parse.hpp"
#include "sounds/modal_drum.hpp"

namespace velmo::bake {

namespace {

// The drum kits of bank 128 that the soundfont holds.
constexpr int kDrumKits[] = {0, 8, 16, 24, 25, 32, 40, 48};

// Reads one layer, such as 'gm:0/46@-6': the level is cut off first, leaving 'gm:0/46' for the
// prefix tests. On failure `layer` may be partly filled, so the caller must drop it.
bool parseLayer(std::string_view text, SourceLayer& layer, std::string& why) {
  if (auto at = text.find('@'); at != std::string_view::npos) {
    if (!base::parseWhole(text.substr(at + 1), layer.levelDb) || layer.levelDb > 24 || layer.levelDb < -60) {
      why = "bad layer level in '" + std::string(text) + "'";
      return false;
    }
    text = text.substr(0, at);
  }
  // Without a slash the lone number goes to `second` and `first` becomes -1. A melodic or AVL
  // layer then fails its range check, while a drum layer takes the default kit.
  auto numbers = [&](std::string_view body, int& first, int& second) {
    auto slash = body.find('/');
    if (slash == std::string_view::npos) return base::parseWhole(body, second) && (first = -1, true);
    return base::parseWhole(body.substr(0, slash), first) && base::parseWhole(body.substr(slash + 1), second);
  };
  if (text.rfind("gm:", 0) == 0 || text.rfind("ms:", 0) == 0 || text.rfind("tm:", 0) == 0) {
    int bank = 0, program = 0;
    if (!numbers(text.substr(3), bank, program) || bank < 0 || bank > 127 || program < 0 || program > 127) {
      why = "bad melodic layer '" + std::string(text) + "' (gm:, ms: or tm:BANK/PROG)";
      return false;
    }
    // The first letter is enough here, since the test above let only the three prefixes through.
    layer.font = text[0] == 'm' ? kMuseScore : text[0] == 't' ? kTimGm : kFluidGm;
    layer.bank = bank;
    layer.program = program;
    return true;
  }
  if (text.rfind("drum:", 0) == 0) {
    int kit = 0, note = 0;
    if (!numbers(text.substr(5), kit, note) || note < 0 || note > 127) {
      why = "bad drum layer '" + std::string(text) + "' (drum:NOTE or drum:KIT/NOTE)";
      return false;
    }
    // 'drum:38' arrives as kit -1, note 38, and plays note 38 of kit 0.
    if (kit < 0) kit = 0;
    if (std::find(std::begin(kDrumKits), std::end(kDrumKits), kit) == std::end(kDrumKits)) {
      why = "no drum kit " + std::to_string(kit);
      return false;
    }
    layer.drum = true;
    layer.bank = kit;
    layer.drumNote = note;
    return true;
  }
  if (text.rfind("avl:", 0) == 0) {
    int kit = 0, note = 0;
    if (!numbers(text.substr(4), kit, note) || kit < 0 || kit > kAvlRedZeppelin - kAvlBlackPearl ||
        note < 0 || note > 127) {
      why = "bad AVL drum layer '" + std::string(text) + "' (avl:0/NOTE or avl:1/NOTE)";
      return false;
    }
    // Kit numbers are offsets from the first AVL font, so the AVL font constants must stay
    // consecutive.
    layer.font = kAvlBlackPearl + kit;
    layer.drum = true;
    layer.drumNote = note;
    return true;
  }
  if (text.rfind("modal:", 0) == 0) {
    auto stroke = modalDrumStroke(text.substr(6));
    if (!stroke) {
      why = "no modal drum stroke '" + std::string(text) +
            "' (modal:darbuka/dum, .../tek, .../ka, "
            "modal:davul/tokmak, .../cubuk)";
      return false;
    }
    // A modal stroke counts as a drum, so it needs no pitch and mixes with sampled drum layers.
    // The renderer tests modalStroke before it asks the synth for anything.
    layer.drum = true;
    layer.modalStroke = *stroke;
    return true;
  }
  why = "unknown layer '" + std::string(text) + "'";
  return false;
}

// Reads 'LAYER+LAYER|OPTION|OPTION'. Options may come in any order and apply to the whole source;
// a repeated one overwrites the earlier value.
bool parseLayered(std::string_view text, LayeredSource& source, std::string& why) {
  auto parts = base::splitAt(base::trimSpaces(text), '|');
  for (auto layerText : base::splitAt(parts[0], '+')) {
    SourceLayer layer;
    if (!parseLayer(base::trimSpaces(layerText), layer, why)) return false;
    source.layers.push_back(layer);
  }
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string_view filter = base::trimSpaces(parts[i]);
    if (filter == "partials") {
      source.tuneByPartials = true;
      continue;
    }
    // A struck string's partials stretch more the higher it is: a lower string's sample, retuned up, keeps
    // them nearer the harmonic series.
    if (filter.rfind("key=", 0) == 0) {
      // With key=-3 a note at key 64 is played from key 61 and tuned 300 cents up, so the pitch
      // heard stays the same.
      if (!base::parseWhole(filter.substr(4), source.keyShift) || source.keyShift > 0 ||
          source.keyShift < -12) {
        why = "bad key shift '" + std::string(filter) + "' (key=-1 .. key=-12)";
        return false;
      }
      continue;
    }
    // 'pick=-12/3000' gives a burst peaking 12 dB under the note, in a band from 1500 to 6000 Hz.
    // The lower limit on the centre also keeps it above zero, which is what makes a strike active.
    if (filter.rfind("pick=", 0) == 0) {
      auto slash = filter.find('/');
      if (slash == std::string_view::npos ||
          !base::parseWhole(filter.substr(5, slash - 5), source.pick.levelDb) ||
          !base::parseWhole(filter.substr(slash + 1), source.pick.centreHz) || source.pick.levelDb > 6 ||
          source.pick.levelDb < -40 || source.pick.centreHz < 300 || source.pick.centreHz > 8000) {
        why = "bad pick '" + std::string(filter) + "' (pick=DB/HZ, -40..6 dB, 300..8000 Hz)";
        return false;
      }
      continue;
    }
    // A course's strings a few cents apart shimmer; more than a quarter tone apart they are out of tune.
    if (filter.rfind("course=", 0) == 0) {
      std::string_view body = filter.substr(7);
      bool ok = true;
      if (auto at = body.find('@'); at != std::string_view::npos) {
        ok = base::parseWhole(body.substr(at + 1), source.courseDb) && source.courseDb <= 0 &&
             source.courseDb >= -40;
        body = body.substr(0, at);
      }
      // Zero cents is refused because the renderer reads it as no second string. 'course=8@-6'
      // adds one 8 cents sharp at about half the amplitude.
      if (!ok || !base::parseWhole(body, source.courseCents) || source.courseCents <= 0 ||
          source.courseCents > 25) {
        why =
            "bad course '" + std::string(filter) + "' (course=CENTS[@DB], above 0 up to 25 cents, -40..0 dB)";
        return false;
      }
      continue;
    }
    double hz = 0;
    // The length test comes first, so that reading filter[2] and the text after it stays within
    // the string.
    if (filter.size() < 4 || filter[2] != '=' || !base::parseWhole(filter.substr(3), hz) || hz < 10 ||
        hz > 20000 || (filter.substr(0, 2) != "lp" && filter.substr(0, 2) != "hp")) {
      why = "bad filter '" + std::string(filter) + "' (lp=HZ or hp=HZ)";
      return false;
    }
    (filter[0] == 'l' ? source.lowPassHz : source.highPassHz) = hz;
  }
  // The renderer dereferences the pitch for a melodic layer, but checkRow demands one only when
  // the source as a whole is not a drum. A mixed source would break that rule.
  for (const auto& layer : source.layers) {
    if (layer.drum != source.layers.front().drum) {
      why = "melodic and drum layers do not mix in one source";
      return false;
    }
  }
  return true;
}

bool parseEvent(std::string_view text, bool drum, PhraseEvent& event, std::string& why) {
  // Set before `text` is cut, so the message quotes the whole event; cleared once every part has
  // parsed.
  why = "bad phrase event '" + std::string(text) + "' (NOTE@START[~LENGTH][!VELOCITY])";
  auto bang = text.find('!');
  if (bang != std::string_view::npos) {
    if (!base::parseWhole(text.substr(bang + 1), event.velocity) || event.velocity < 1 ||
        event.velocity > 127)
      return false;
    text = text.substr(0, bang);
  }
  auto tilde = text.find('~');
  if (tilde != std::string_view::npos) {
    if (!base::parseWhole(text.substr(tilde + 1), event.length) || event.length <= 0 || event.length > 30)
      return false;
    text = text.substr(0, tilde);
  }
  auto at = text.find('@');
  if (at == std::string_view::npos || !base::parseWhole(text.substr(at + 1), event.start) ||
      event.start < 0 || event.start > 30)
    return false;
  std::string_view note = text.substr(0, at);
  if (drum) {
    // The drum layer already carries its own note, so 'x' only marks a hit.
    if (note != "x") return false;
  } else {
    auto pitch = parseNoteName(note);
    if (!pitch) return false;
    event.note = *pitch;
  }
  why.clear();
  return true;
}

bool parsePhrase(std::string_view text, Phrase& phrase, std::string& why) {
  for (auto voiceText : base::splitAt(text, ';')) {
    auto arrow = voiceText.find('>');
    if (arrow == std::string_view::npos) {
      why = "a phrase voice is 'SOURCE > EVENTS'";
      return false;
    }
    PhraseVoice voice;
    if (!parseLayered(voiceText.substr(0, arrow), voice.source, why)) return false;
    for (auto eventText : base::splitAt(base::trimSpaces(voiceText.substr(arrow + 1)), ' ')) {
      // Several spaces in a row leave empty pieces between events.
      if (eventText.empty()) continue;
      PhraseEvent event;
      if (!parseEvent(eventText, voice.source.drum(), event, why)) return false;
      voice.events.push_back(event);
    }
    if (voice.events.empty()) {
      why = "a phrase voice without events";
      return false;
    }
    phrase.voices.push_back(std::move(voice));
  }
  return true;
}

// The name becomes part of a file path in patternPath, so slashes and dots are kept out and it
// names one file directly in the rhythm directory.
bool isPatternName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

// The latest end, not the end of the last event: a note at 0 lasting 4 seconds outlasts one at 1
// lasting 0.5, giving 4. Zero without events.
double Phrase::end() const {
  double last = 0;
  for (const auto& voice : voices)
    for (const auto& event : voice.events) last = std::max(last, event.start + event.length);
  return last;
}

std::optional<LayeredSource> parseLayeredSource(std::string_view text, std::string* error) {
  LayeredSource source;
  std::string why;
  if (!parseLayered(text, source, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  return source;
}

std::optional<SourceRecipe> parseSourceRecipe(std::string_view text, std::string* error) {
  std::string why;
  if (text.rfind("phrase:", 0) == 0) {
    Phrase phrase;
    if (parsePhrase(text.substr(7), phrase, why)) return phrase;
  } else if (text.rfind("speak:", 0) == 0) {
    if (auto speech = parseSpeech(text.substr(6), &why)) return *speech;
  } else if (text.rfind("loop:", 0) == 0) {
    if (isPatternName(text.substr(5))) return LoopSource{std::string(text.substr(5))};
    why = "bad pattern name in '" + std::string(text) + "' (lower-case letters, digits, '_')";
  } else {
    LayeredSource source;
    if (parseLayered(text, source, why)) return source;
  }
  // Reached only on failure, as each success returns above. checkRow takes any text in `error` as
  // a failure, so a success must leave it untouched.
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace velmo::bake
