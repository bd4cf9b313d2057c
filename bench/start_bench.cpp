// The start of the `kobaru` command against a C hello world's: each run as a process of its own,
// its processor time (user and system, as the kernel counts it for the finished child) reported
// as the iteration's time, so that what the program spends before and around main's work counts,
// and the machine's other load counts less than it would on the wall clock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs a program with its arguments, standard output to /dev/null; the processor time it took,
// or a negative number when it could not be run or failed.
double ChildSeconds(std::vector<const char*> argv) {
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawn takes the arguments as char* const[]; it does not change them.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void Run(benchmark::State& state, const std::vector<const char*>& argv) {
  for (auto _ : state) {
    const double seconds = ChildSeconds(argv);
    if (seconds < 0) {
      state.SkipWithError("the program could not be run");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_StartKobaruDraw(benchmark::State& state) { Run(state, {KOBARU_COMMAND, "draw", "fix-window-plan"}); }
BENCHMARK(BM_StartKobaruDraw)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartHelloWorld(benchmark::State& state) { Run(state, {KOBARU_HELLO_WORLD}); }
BENCHMARK(BM_StartHelloWorld)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
