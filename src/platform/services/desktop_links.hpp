#pragma once
// Opens web links in the desktop's browser with `xdg-open URL`, started directly from an argument
// vector (never through a shell), so nothing in an address can run as a command.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/links.hpp"

namespace velmo::services {

// True for an http:// or https:// address with something after the scheme and no spaces or control
// characters in it.
bool isWebAddress(std::string_view url);

class DesktopLinks final : public Links {
 public:
  // Starts a program from its argument vector and returns its process id (to be reaped), 0 when there is
  // no child to reap, or -1 when it could not start.
  using Spawner = std::function<int(const std::vector<std::string>& argv)>;

  DesktopLinks();  // the real thing: posix_spawnp
  explicit DesktopLinks(Spawner spawner) : spawner_(std::move(spawner)) {}
  ~DesktopLinks() override;
  DesktopLinks(const DesktopLinks&) = delete;
  DesktopLinks& operator=(const DesktopLinks&) = delete;

  // Refuses anything but a web address, with one line on standard error.
  void open(std::string_view kind, std::string_view url) override;

  // Collects the openers that have finished, without waiting for the others. open() calls it too, so at
  // most the openers started since the last call are ever left over.
  void reapFinished();
  std::size_t runningOpeners() const { return children_.size(); }

 private:
  Spawner spawner_;
  std::vector<int> children_;
};

}  // namespace velmo::services
