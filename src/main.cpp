// velmo: parses the command line, puts the app together, and runs it on the desktop or the headless
// backend.

#include <iostream>
#include <string>
#include <vector>

#include "launch/app_parts.hpp"
#include "launch/command_line.hpp"
#include "launch/run_desktop.hpp"
#include "launch/run_headless.hpp"
#include "platform/services/settings.hpp"

using namespace velmo;

// Returns 2 for a bad command line or an unknown screen and 1 when the parts cannot be assembled;
// past those checks the chosen backend's result is the exit code. Help is answered before anything
// is assembled.
int main(int argc, char** argv) {
  std::string error;
  auto options = launch::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "velmo: " << error << '\n' << launch::usage();
    return 2;
  }
  if (options->help) {
    std::cout << launch::usage();
    return 0;
  }
  launch::AppParts parts;
  if (!launch::assemble(parts)) return 1;
  // Needs the assembled parts to look the name up, and runs before the settings are set up, so a
  // mistyped screen stops here.
  if (!options->screen.empty() && !parts.screens.find(options->screen)) {
    std::cerr << "velmo: no screen " << options->screen << '\n';
    return 2;
  }
  services::Settings settings(options->dataDir.empty() ? services::Settings::defaultDirectory()
                                                       : options->dataDir);
  settings.sweepStaleTemporaries();
  return options->headless ? launch::runHeadless(*options, parts, settings)
                           : launch::runDesktop(*options, parts, settings);
}
