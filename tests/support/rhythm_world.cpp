/*
 * Works out what is sounding by replaying the log from its first line, and filters the same log
 * for sound events. Nothing is cached between calls, so each query reflects the log as it stands
 * and costs a full pass. The parsing depends on the exact wording and token order of the log
 * lines.
 */
#include "support/rhythm_world.hpp"

#include <map>
#include <sstream>

namespace velmo::testing {
namespace {

// The event of a log line: what follows "F n ".
std::string eventOf(const std::string& line) {
  // Starting at 2 skips the space after the F: in "F 12 play x" the search finds the space at 4
  // and returns "play x".
  auto space = line.find(' ', 2);
  return space == std::string::npos ? "" : line.substr(space + 1);
}

bool isSoundEvent(const std::string& e) {
  // The trailing space keeps "stop " from matching "stophandle"; "stopall" is matched without one.
  for (const char* p : {"play ", "stop ", "stophandle ", "stopall", "rate ", "samplerate "})
    if (e.rfind(p, 0) == 0) return true;
  return false;
}

}  // namespace

std::vector<RhythmWorld::Playing> RhythmWorld::playing() const {
  std::map<std::uint64_t, Playing> voices;  // by handle: handles grow, so this is oldest first
  // Outlives the voices: a rate set before a sample plays, or before a stopall, still applies to
  // its next play.
  std::map<std::string, double> sampleRates;
  for (const std::string& line : log()) {
    std::istringstream in(eventOf(line));
    std::string what;
    in >> what;
    if (what == "play") {
      std::string sample, prio, loop, handle;
      in >> sample >> prio >> loop >> handle;
      auto own = sampleRates.find(sample);
      // The number follows a seven-character label in the handle token; a token without a number
      // makes the parse throw. A sample with no logged rate starts at 1.
      voices[std::stoull(handle.substr(7))] = {sample, loop == "loop=1",
                                               own == sampleRates.end() ? 1 : own->second};
    } else if (what == "samplerate") {
      std::string sample;
      double r;
      in >> sample >> r;
      sampleRates[sample] = r;
      // As the mixer does: a sample's own rate reaches its playing instances too.
      for (auto& [handle, v] : voices)
        if (v.sample == sample) v.rate = r;
    } else if (what == "stopall") {
      voices.clear();
    } else if (what == "stophandle") {
      std::uint64_t h;
      in >> h;
      voices.erase(h);
    } else if (what == "stop") {
      std::string sample;
      in >> sample;
      // Stopping by sample name ends all its playing instances, while stophandle ends just one.
      std::erase_if(voices, [&](const auto& v) { return v.second.sample == sample; });
    } else if (what == "rate") {
      std::uint64_t h;
      double r;
      in >> h >> r;
      // A rate for a voice already gone is ignored; indexing the map instead would create a
      // nameless voice.
      if (auto v = voices.find(h); v != voices.end()) v->second.rate = r;
    }
  }
  std::vector<Playing> out;
  for (const auto& [handle, v] : voices) out.push_back(v);
  return out;
}

std::vector<std::string> RhythmWorld::loops() const {
  std::vector<std::string> out;
  for (const Playing& p : playing())
    if (p.loop) out.push_back(p.sample);
  return out;
}

std::vector<std::string> RhythmWorld::soundEvents(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < log().size(); ++i) {
    std::string e = eventOf(log()[i]);
    if (isSoundEvent(e)) out.push_back(e);
  }
  return out;
}

void RhythmWorld::hold(const std::string& kind, int frames) {
  run("touch 1 down " + kind + "\nframes " + std::to_string(frames) + "\ntouch 1 up\nframes 1\n");
}

}  // namespace velmo::testing
