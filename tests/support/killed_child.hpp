#pragma once
// For the tests that a write killed midway leaves the old file or the new one: `work` runs in a child
// process that is killed with SIGKILL after `microseconds`, and this returns once it is gone.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace velmo::testing {

// False when the child could not be started.
inline bool runKilledAfter(int microseconds, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    work();
    ::_exit(0);
  }
  ::usleep(static_cast<useconds_t>(microseconds));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return true;
}

}  // namespace velmo::testing
