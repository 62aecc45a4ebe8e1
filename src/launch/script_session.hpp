#pragma once
// A driver script and its log, as both backends run them: the script file, the log (the --log file or
// standard output) and the world's screen, frame and error lines written to it.

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "launch/command_line.hpp"
#include "platform/core/world.hpp"
#include "platform/headless/event_log.hpp"

namespace velmo::launch {

class ScriptSession {
 public:
  // Nothing (after a message on standard error) when the script cannot be read (a directory
  // included) or the log written.
  static std::unique_ptr<ScriptSession> open(const Options& options);
  // True (after a message on standard error) when a log line could not be written.
  bool logFailed() const;

  std::ifstream& script() { return script_; }
  headless::EventLog& log() { return *log_; }
  // Writes the world's frame numbers, screen entries and errors to the log.
  void follow(core::World& world);

 private:
  ScriptSession() = default;
  std::ifstream script_;
  std::ofstream logFile_;
  std::string logName_ = "(standard output)";
  std::optional<headless::EventLog> log_;
};

}  // namespace velmo::launch
