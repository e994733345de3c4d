#include "posix/calls.h"

#include <poll.h>
#include <unistd.h>

namespace ffl {
namespace {

// One write that took something or failed for good: retried after an
// interruption, and after waiting while a descriptor that does not block is full.
ssize_t write_some(int fd, std::string_view bytes) {
  for (;;) {
    const ssize_t n = retry_interrupted([&] { return ::write(fd, bytes.data(), bytes.size()); });
    if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return n;
    pollfd out{fd, POLLOUT, 0};
    (void)retry_interrupted([&] { return ::poll(&out, 1, 100); });
  }
}

}  // namespace

void close_quietly(int fd) { (void)::close(fd); }

int write_all(int fd, std::string_view bytes, const StepHook& hook) {
  while (!bytes.empty()) {
    if (const int err = before_step(hook, SystemStep::kWrite); err != 0) return err;
    const ssize_t n = write_some(fd, bytes);
    if (n < 0) return errno != 0 ? errno : EIO;
    // Nothing written and no error: the disk takes no more.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace ffl
