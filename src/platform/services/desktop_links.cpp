/*
 * Starts the browser opener for web addresses and keeps the process ids that remain to be reaped.
 * Opening a link first collects finished children, then checks the address, then calls the
 * spawner; only a positive id joins the list. It stays there until waitpid shows that the child
 * has finished or is not ours.
 */
#include "platform/services/desktop_links.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

extern char** environ;

namespace velmo::services {

namespace {

// The prefix must be given in lower case, since only the text's letters are folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

int spawnProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The array must end in null; its other pointers borrow argv's strings, which outlive the call.
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::size_t schemeLength = 0;
  if (startsWithNoCase(url, "https://")) {
    schemeLength = 8;
  } else if (startsWithNoCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return false;
  }
  if (url.size() == schemeLength) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

DesktopLinks::DesktopLinks() : spawner_(spawnProgram) {}

DesktopLinks::~DesktopLinks() {
  reapFinished();
}

void DesktopLinks::open(std::string_view kind, std::string_view url) {
  reapFinished();
  if (!isWebAddress(url)) {
    std::cerr << "velmo: link \"" << kind
              << "\" not opened: only http:// and https:// addresses are allowed\n";
    return;
  }
  int pid = spawner_({"xdg-open", std::string(url)});
  if (pid < 0) {
    std::cerr << "velmo: link \"" << kind << "\" not opened: xdg-open could not be started\n";
    return;
  }
  // A 0 must stay out of the list: waitpid would take it as any child in our process group.
  if (pid > 0) children_.push_back(pid);
}

void DesktopLinks::reapFinished() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    pid_t result = waitpid(pid, &status, WNOHANG);
    // An interrupted call says nothing about the child, so its id is kept for the next round.
    if (result == -1 && errno == EINTR) return false;
    return result != 0;  // reaped, or not (or no longer) our child
  });
}

}  // namespace velmo::services
