#include "print/child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "posix/calls.h"

extern char** environ;

namespace ffl {
namespace {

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

// "NAME=" of a variable NAME=VALUE.
std::string_view name_part(std::string_view variable) { return variable.substr(0, variable.find('=') + 1); }

// This program's environment with `added` in place of any of their names.
std::vector<std::string> environment_with(const std::vector<std::string>& added) {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view variable(*e);
    const auto same_name = [&](const std::string& a) { return name_part(a) == name_part(variable); };
    if (std::none_of(added.begin(), added.end(), same_name)) env.emplace_back(variable);
  }
  env.insert(env.end(), added.begin(), added.end());
  return env;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Starts `argv` reading `input` and writing to `output` (-1: /dev/null); 0 or the error.
int spawn(std::vector<std::string> argv, std::vector<std::string> env, int input, int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (int err = posix_spawn_file_actions_init(&actions); err != 0) return err;
  if (int err = posix_spawnattr_init(&attr); err != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return err;
  }
  int err = set_up_signals(attr);
  if (err == 0) err = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (err == 0) err = posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (err == 0 && output >= 0) err = posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (err == 0 && output < 0) err = posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  if (err == 0) {
    const std::vector<char*> args = pointers_to(argv);
    const std::vector<char*> vars = pointers_to(env);
    err = posix_spawn(&pid, args[0], &actions, &attr, args.data(), vars.data());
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

// All the child writes, up to its end.
void read_all(int fd, std::string& out) {
  char buf[65536];
  for (;;) {
    const ssize_t got = retry_interrupted([&] { return ::read(fd, buf, sizeof buf); });
    if (got <= 0) return;
    out.append(buf, static_cast<std::size_t>(got));
  }
}

}  // namespace

ChildEnd run_child(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string_view input,
                   std::string* output, const StepHook& steps) {
  ChildEnd end;
  if (const int err = before_step(steps, SystemStep::kRun); err != 0) return {.start_error = err};
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return {.start_error = errno};
  int out[2] = {-1, -1};
  if (output != nullptr && ::pipe2(out, O_CLOEXEC) != 0) {
    end.start_error = errno;
    close_quietly(in[0]);
    close_quietly(in[1]);
    return end;
  }
  pid_t pid = -1;
  end.start_error = spawn(argv, environment_with(env), in[0], out[1], pid);
  close_quietly(in[0]);
  if (out[1] >= 0) close_quietly(out[1]);
  if (end.start_error != 0) {
    close_quietly(in[1]);
    if (out[0] >= 0) close_quietly(out[0]);
    return end;
  }
  // A child that stops reading says by its status whether that is wrong,
  // so its pipe's end is no signal to this program, whoever started it.
  struct sigaction ignore{};
  struct sigaction old{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  const bool ignoring = ::sigaction(SIGPIPE, &ignore, &old) == 0;
  end.write_error = write_all(in[1], input, steps);
  if (ignoring) ::sigaction(SIGPIPE, &old, nullptr);
  if (end.write_error == EPIPE) end.write_error = 0;
  if (end.write_error != 0) ::kill(pid, SIGKILL);
  close_quietly(in[1]);
  if (out[0] >= 0) {
    read_all(out[0], *output);
    close_quietly(out[0]);
  }
  end.status = wait_for(pid);
  return end;
}

}  // namespace ffl
