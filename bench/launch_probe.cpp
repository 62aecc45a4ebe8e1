// Launch to first frame: starts the app (`velmo --screen room261 --frames 0`, which shows the first
// frame and ends) again and again and times each run from the spawn to its exit, so the figure is an
// upper bound that also holds the app's shutdown. Needs a display (run it under Xvfb); the drivers are
// whatever the environment chooses, as when a user starts the app.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" launch_probe [--runs N] [--screen NAME]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  int runs = 20;
  std::string screen = "room261";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (option == "--screen") screen = argv[i + 1];
  }
  std::string binary = VELMO_BINARY;
  std::vector<std::string> words = {binary, "--screen", screen, "--frames", "0"};
  std::vector<char*> args;
  for (auto& w : words) args.push_back(w.data());
  args.push_back(nullptr);
  // The app's own complaints (no sound card under Xvfb, say) would drown the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::vector<double> ms;
  for (int i = 0; i < runs + 1; ++i) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, args.data(), environ) != 0) {
      std::perror("launch_probe: cannot start velmo");
      return 1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "launch_probe: velmo failed (status %d)\n", status);
      return 1;
    }
    if (i > 0) ms.push_back(took);  // the first run warms the file cache
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "launch_probe: %s, %d runs, launch to first frame and exit: min %.1f ms, median %.1f ms, max %.1f ms "
      "(goal 300 ms)\n",
      screen.c_str(), runs, ms.front(), ms[ms.size() / 2], ms.back());
  return 0;
}
