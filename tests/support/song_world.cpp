/*
 * Lays out a song room from chart text and plays it through touches sent to the script driver. A
 * test hands the layout from fixtureRoom to a ShellWorld, calls startSong, lets playPerfectly tap
 * the targets, and reads the result with savedScore.
 */
#include "support/song_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <variant>

#include "screens/song_rooms.hpp"
#include "songgame/chart.hpp"
#include "songgame/song_table.hpp"

namespace velmo::testing {

ShellWorld::Layout fixtureRoom(const std::string& chartText, int song) {
  // Captures by value because the layout runs later, inside the ShellWorld constructor.
  return [chartText, song](core::ScreenRegistry& screens) {
    auto parsed = songgame::parseChart(chartText);
    const auto* chart = std::get_if<songgame::Chart>(&parsed);
    if (!chart)
      ADD_FAILURE() << "fixture chart: line " << std::get<songgame::ChartError>(parsed).line << ": "
                    << std::get<songgame::ChartError>(parsed).reason;
    screens::layOutSongRoom(screens, kFixtureRoom, *songgame::songByNumber(song), chart);
  };
}

void startSong(ShellWorld& w) {
  w.frames(1);
  tapOn(w, "baslat_dersi");
  // tapOn has already run two frames, so these make 100 counted from the press.
  w.frames(98);
}

void tapOn(ShellWorld& w, const std::string& kind) {
  core::Instance* i = w.first(kind);
  ASSERT_NE(i, nullptr) << kind;
  core::Box::Bounds b = i->box().bounds();
  std::ostringstream line;
  line << "touch 9 down " << (b.left + b.right) / 2 << " " << (b.top + b.bottom) / 2
       << "\nframes 1\ntouch 9 up\nframes 1\n";
  w.run(line.str());
}

int playPerfectly(ShellWorld& w, int limit, double tapY) {
  std::string room(w.world().screen());
  int taps = 0;
  for (int i = 0; i < limit && w.world().screen() == room; ++i) {
    // A pass that finds a target runs two frames, one with the finger down and one after it lifts;
    // other passes run one.
    if (core::Instance* t = w.first("o_tam_zamaninda")) {
      std::ostringstream line;
      line << "touch 8 down " << t->x << " " << (tapY < 0 ? t->y : tapY) << "\nframes 1\ntouch 8 up\n";
      w.run(line.str());
      ++taps;
    }
    w.frames(1);
  }
  return taps;
}

double savedScore(ShellWorld& w) {
  const services::Settings& s = *w.world().services().settings;
  // The file check tells a run that saved nothing from a saved score of 0.
  if (!std::filesystem::exists(std::filesystem::path(s.directory()) / "Settings3.ini")) return -1;
  return s.readReal("Settings3.ini", "Score", "Score2");
}

}  // namespace velmo::testing
