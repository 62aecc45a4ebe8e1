/*
 * Opens a driver script together with its log and routes a world's events into that log. open()
 * hands back a session only once both streams are open; follow() then hooks up a world, and
 * logFailed() reports afterwards on the writing. The hooks refer to the log inside the session, so
 * the session must outlive the world's use of them.
 */
#include "launch/script_session.hpp"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace velmo::launch {

std::unique_ptr<ScriptSession> ScriptSession::open(const Options& options) {
  std::unique_ptr<ScriptSession> session(new ScriptSession);
  // A directory opens as a stream here and then reads as an empty script: refuse it by name.
  std::error_code ec;
  if (!std::filesystem::is_directory(options.script, ec)) session->script_.open(options.script);
  if (!session->script_.is_open()) {
    std::cerr << "velmo: cannot read the script " << options.script << '\n';
    return nullptr;
  }
  std::ostream* out = &std::cout;
  if (!options.logFile.empty()) {
    session->logFile_.open(options.logFile, std::ios::trunc);
    if (!session->logFile_.is_open()) {
      std::cerr << "velmo: cannot write the log " << options.logFile << '\n';
      return nullptr;
    }
    out = &session->logFile_;
    session->logName_ = options.logFile;
  }
  // Filled last, once the stream is settled; log_ is empty until here, and the other methods
  // dereference it unchecked.
  session->log_.emplace(out);
  return session;
}

bool ScriptSession::logFailed() const {
  if (!log_->failed()) return false;
  std::cerr << "velmo: cannot write the log " << logName_ << '\n';
  return true;
}

void ScriptSession::follow(core::World& world) {
  headless::EventLog& log = *log_;
  world.onFrameStart = [&log](std::int64_t frame) { log.setFrame(frame); };
  world.onScreenEnter = [&log](std::string_view name) { log.write("screen " + std::string(name)); };
  world.onError = [&log](const std::string& message) { log.write("error " + message); };
}

}  // namespace velmo::launch
