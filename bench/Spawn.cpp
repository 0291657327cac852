/*
 * Runs a program with posix_spawn, its standard output sent to a pipe or to /dev/null, reads that
 * pipe until end of file, then reaps the child with wait4 to fill in wall time, CPU time and
 * success; any failure returns a default run, whose ok is false.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

SpawnRun Spawn(const std::vector<std::string>& arguments, SpawnOutput output) {
  SpawnRun run;
  int out[2];
  if (arguments.empty() || pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == SpawnOutput::Discarded) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  }
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close, or read would never see end of file once the child exits.
  close(out[1]);
  char buffer[65536];
  // With Discarded, nothing holds the write end, so the first read ends the loop.
  for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    if (output == SpawnOutput::Kept) run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  // wait4 also returns the child's resource usage, the source of cpuSeconds.
  if (!started || wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
  };
  run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}
