#include "launch/script_session.hpp"

#include <iostream>
#include <string>

namespace velmo::launch {

std::unique_ptr<ScriptSession> ScriptSession::open(const Options& options) {
  std::unique_ptr<ScriptSession> session(new ScriptSession);
  session->script_.open(options.script);
  if (!session->script_) {
    std::cerr << "velmo: cannot read the script " << options.script << '\n';
    return nullptr;
  }
  std::ostream* out = &std::cout;
  if (!options.logFile.empty()) {
    session->logFile_.open(options.logFile, std::ios::trunc);
    if (!session->logFile_) {
      std::cerr << "velmo: cannot write the log " << options.logFile << '\n';
      return nullptr;
    }
    out = &session->logFile_;
  }
  session->log_.emplace(out);
  return session;
}

void ScriptSession::follow(core::World& world) {
  headless::EventLog& log = *log_;
  world.onFrameStart = [&log](std::int64_t frame) { log.setFrame(frame); };
  world.onScreenEnter = [&log](std::string_view name) { log.write("screen " + std::string(name)); };
  world.onError = [&log](const std::string& message) { log.write("error " + message); };
}

}  // namespace velmo::launch
