#include "print/command.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "errors/errors.h"
#include "posix/calls.h"

extern char** environ;

namespace ffl {
namespace {

// Statuses of a shell that could not find (127) or run (126) the command.
constexpr int kCannotRun = 126;
constexpr int kNotFound = 127;

// The child starts with the signals as a fresh program has them: this one
// ignores SIGPIPE, and may hold end signals back during a save.
int set_up_signals(posix_spawnattr_t& attr) {
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  if (int err = posix_spawnattr_setsigdefault(&attr, &all); err != 0) return err;
  if (int err = posix_spawnattr_setsigmask(&attr, &none); err != 0) return err;
  return posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

// Starts `/bin/sh -c command` reading `input`; 0 or the error.
int spawn_shell(const std::string& command, int input, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (int err = posix_spawn_file_actions_init(&actions); err != 0) return err;
  if (int err = posix_spawnattr_init(&attr); err != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return err;
  }
  int err = set_up_signals(attr);
  if (err == 0) err = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (err == 0) err = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (err == 0) err = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  if (err == 0) {
    char sh[] = "/bin/sh";
    char dash_c[] = "-c";
    std::string text = command;
    char* argv[] = {sh, dash_c, text.data(), nullptr};
    err = posix_spawn(&pid, sh, &actions, &attr, argv, environ);
  }
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return err;
}

// The child's status once it has ended.
int wait_for(pid_t pid) {
  int status = 0;
  return retry_interrupted([&] { return ::waitpid(pid, &status, 0); }) < 0 ? -1 : status;
}

}  // namespace

void run_print_command(std::string_view command, std::string_view job, const StepHook& steps) {
  if (before_step(steps, SystemStep::kRun) != 0) fail(kNoPrinter);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) fail(kNoPrinter);
  pid_t pid = -1;
  const int spawn_err = spawn_shell(std::string(command), fds[0], pid);
  close_quietly(fds[0]);
  if (spawn_err != 0) {
    close_quietly(fds[1]);
    fail(kNoPrinter);
  }
  // A command that stops reading says by its status whether that is wrong,
  // so its pipe's end is no signal to this program, whoever started it.
  struct sigaction ignore{};
  struct sigaction old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  const bool ignoring = ::sigaction(SIGPIPE, &ignore, &old) == 0;
  int write_err = write_all(fds[1], job, steps);
  if (ignoring) ::sigaction(SIGPIPE, &old, nullptr);
  if (write_err == EPIPE) write_err = 0;
  if (write_err != 0) ::kill(pid, SIGKILL);
  close_quietly(fds[1]);
  const int status = wait_for(pid);
  if (write_err != 0) fail_errno(write_err, Device::kPrinter);
  if (status < 0 || WIFSIGNALED(status)) fail(kPrinterFault);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 0) return;
  const int code = WEXITSTATUS(status);
  fail(code == kCannotRun || code == kNotFound ? kNoPrinter : kPrinterFault);
}

}  // namespace ffl
