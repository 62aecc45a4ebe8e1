// velmo_bake_sounds: renders every row of the sound catalogues into 48 kHz 16-bit WAV files.
//
//   velmo_bake_sounds --catalogues DIR --out DIR [--rhythms DIR] [--soundfont FILE] [--jobs N] [--force]
//
// DIR/*.tsv are read in name order; the samples go to <out>/sounds/<name>.wav. Loop patterns are read from
// --rhythms (default: DIR/../rhythms). Rows that have not changed since the last bake are skipped unless
// --force.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sounds/bake_state.hpp"
#include "sounds/row_render.hpp"
#include "sounds/synth_renderer.hpp"
#include "support/sound_catalogue.hpp"
#include "support/wav_file.hpp"

namespace fs = std::filesystem;
using namespace velmo::bake;

namespace {

// Bump when the rendering changes in a way the binary's own bytes would not show.
constexpr char kBakerVersion[] = "sounds-2";

// Where Debian installs each soundfont, by SoundfontId; the first place that holds it is used.
constexpr const char* kSoundfontPlaces[kSoundfontCount][2] = {
    {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2"},
    {"/usr/share/sounds/sf3/MuseScore_General_Full.sf3", "/usr/share/sounds/sf3/MuseScore_General.sf3"},
    {"/usr/share/sounds/sf2/Black_Pearl_4_LV2.sf2", "/usr/lib/lv2/avldrums.lv2/Black_Pearl_4_LV2.sf2"},
    {"/usr/share/sounds/sf2/Red_Zeppelin_4_LV2.sf2", "/usr/lib/lv2/avldrums.lv2/Red_Zeppelin_4_LV2.sf2"},
    {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/TimGM6mb.sf2"},
};

// The soundfont, or empty when it is not installed (rows that use it then fail).
std::string findFont(SoundfontId font) {
  for (const char* place : kSoundfontPlaces[font])
    if (fs::is_regular_file(place)) return place;
  return {};
}

struct Options {
  std::string catalogues;
  std::string rhythms;
  std::string out;
  std::string soundfont;
  unsigned jobs = 4;
  bool force = false;
};

int usage(const char* why) {
  std::fprintf(stderr,
               "bake sounds: %s\nusage: velmo_bake_sounds --catalogues DIR --out DIR [--rhythms DIR] "
               "[--soundfont FILE] [--jobs N] [--force]\n",
               why);
  return 2;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--force") {
      options.force = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (arg == "--catalogues") {
      options.catalogues = value;
    } else if (arg == "--rhythms") {
      options.rhythms = value;
    } else if (arg == "--out") {
      options.out = value;
    } else if (arg == "--soundfont") {
      options.soundfont = value;
    } else if (arg == "--jobs") {
      options.jobs = static_cast<unsigned>(std::clamp(std::atoi(value.c_str()), 1, 64));
    } else {
      return false;
    }
  }
  if (options.rhythms.empty() && !options.catalogues.empty())
    options.rhythms = (fs::path(options.catalogues) / ".." / "rhythms").lexically_normal().string();
  return !options.catalogues.empty() && !options.out.empty();
}

std::string findSoundfont(const std::string& given) {
  if (!given.empty()) return fs::is_regular_file(given) ? given : std::string();
  return findFont(kFluidGm);
}

// Every row is checked before any rendering starts, so a typo fails the build at once, with every bad row
// listed.
bool checkRows(const std::vector<SoundRow>& rows, const std::string& rhythms) {
  bool good = true;
  for (const auto& row : rows) {
    std::string why;
    if (!checkRow(row, rhythms, &why)) {
      std::fprintf(stderr, "bake sounds: %s: %s\n", row.file.c_str(), why.c_str());
      good = false;
    }
  }
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  Options options;
  if (!parseOptions(argc, argv, options)) return usage("missing or unknown option");
  std::string soundfont = findSoundfont(options.soundfont);
  if (soundfont.empty()) {
    std::fprintf(
        stderr,
        "bake sounds: the General MIDI soundfont FluidR3_GM.sf2 is missing (looked in "
        "/usr/share/sounds/sf2 and /usr/share/soundfonts); install the fluid-soundfont-gm package or "
        "pass --soundfont FILE\n");
    return 1;
  }

  std::vector<SoundRow> rows;
  std::string error;
  if (!readSoundCatalogues(options.catalogues, rows, &error)) {
    std::fprintf(stderr, "bake sounds: %s\n", error.c_str());
    return 1;
  }
  if (!checkRows(rows, options.rhythms)) return 1;

  fs::path soundDir = fs::path(options.out) / "sounds";
  std::error_code ec;
  fs::create_directories(soundDir, ec);
  if (ec) {
    std::fprintf(stderr, "bake sounds: cannot create %s: %s\n", soundDir.c_str(), ec.message().c_str());
    return 1;
  }

  std::vector<std::string> soundfonts = {soundfont, findFont(kMuseScore), findFont(kAvlBlackPearl),
                                         findFont(kAvlRedZeppelin), findFont(kTimGm)};
  Fingerprint baker;
  baker.add(kBakerVersion);
  for (const auto& font : soundfonts)
    baker.add(font.empty() ? std::string("-") : std::to_string(fs::file_size(font, ec)));
  addFile(baker, "/proc/self/exe");
  std::string statePath = (soundDir / ".bake-state").string();
  BakeState previous = readBakeState(statePath);
  BakeState next;
  std::vector<std::size_t> todo;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Fingerprint print = baker;
    print.add(rows[i].text);
    if (std::string pattern = patternPath(rows[i], options.rhythms); !pattern.empty())
      addFile(print, pattern);
    next[rows[i].name] = print.value();
    auto old = previous.find(rows[i].name);
    bool fresh = old != previous.end() && old->second == print.value() &&
                 fs::exists(soundDir / (rows[i].name + ".wav"));
    if (options.force || !fresh) todo.push_back(i);
  }

  // This synth holds the soundfont's samples in FluidSynth's cache for the whole bake, so that the synths the
  // workers open per row find them loaded.
  SynthRenderer::prepare();
  std::unique_ptr<SynthRenderer> keeper;
  if (!todo.empty() && !(keeper = SynthRenderer::open(soundfonts, &error))) {
    std::fprintf(stderr, "bake sounds: %s\n", error.c_str());
    return 1;
  }

  // Workers share nothing but the row counter, and each row goes to its own file. Every row gets a synth of
  // its own: FluidSynth keeps some state from one note to the next that a reset does not clear, and a row
  // must sound the same whichever worker renders it and whatever that worker rendered before.
  std::atomic<std::size_t> nextRow{0};
  std::vector<std::string> failures(rows.size());
  auto work = [&] {
    for (std::size_t n; (n = nextRow.fetch_add(1)) < todo.size();) {
      const SoundRow& row = rows[todo[n]];
      std::string why;
      AudioBuffer audio;
      // MuseScore General is compressed: loading it costs a second a synth, so only its rows load it.
      std::vector<std::string> fonts = soundfonts;
      if (row.source.find("ms:") == std::string::npos) fonts[kMuseScore].clear();
      auto synth = SynthRenderer::open(fonts, &why);
      if (!synth || !renderRow(*synth, row, options.rhythms, audio, &why) ||
          !writeWav((soundDir / (row.name + ".wav")).string(), audio, &why))
        failures[todo[n]] = row.file + ": " + why;
    }
  };
  std::vector<std::thread> workers;
  unsigned count = static_cast<unsigned>(std::min<std::size_t>(options.jobs, todo.size()));
  for (unsigned w = 0; w < count; ++w) workers.emplace_back(work);
  for (auto& worker : workers) worker.join();

  bool failed = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (failures[i].empty()) continue;
    std::fprintf(stderr, "bake sounds: %s\n", failures[i].c_str());
    next.erase(rows[i].name);
    failed = true;
  }
  // Samples whose rows are gone are removed, so nothing stale is loaded by the app.
  for (const auto& [name, hash] : previous)
    if (!next.count(name)) fs::remove(soundDir / (name + ".wav"), ec);
  if (!writeBakeState(statePath, next)) {
    std::fprintf(stderr, "bake sounds: cannot write %s\n", statePath.c_str());
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("bake sounds: %zu samples, %zu new, %.1f s\n", rows.size(), todo.size(), seconds);
  return failed ? 1 : 0;
}
