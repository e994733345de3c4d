#include "posix/calls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

namespace ffl {
namespace {

// A call interrupted twice is made a third time; any other failure, or a
// success, is returned at once.
TEST(RetryInterrupted, MakesTheCallAgainOnlyAfterAnInterruption) {
  const struct {
    std::vector<int> errors;  // each call's errno, 0 for a success
    int calls;
    int result;
  } cases[] = {
      {{0}, 1, 0},
      {{EINTR, EINTR, 0}, 3, 0},
      {{EIO}, 1, -1},
      {{EINTR, ENOSPC}, 2, -1},
  };
  for (const auto& c : cases) {
    int calls = 0;
    const int result = retry_interrupted([&] {
      errno = c.errors[static_cast<std::size_t>(calls++)];
      return errno == 0 ? 0 : -1;
    });
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(result, c.result);
  }
}

struct Counted {
  int steps = 0, fail_at = 0;
};

int counted_step(void* context) {
  Counted& c = *static_cast<Counted*>(context);
  return ++c.steps == c.fail_at ? EIO : 0;
}

// A pipe that does not block and is full is waited on, not given up: far
// more than a pipe holds arrives whole, one write a step.
TEST(WriteAll, WaitsWhileAFullPipeIsRead) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
  const std::string bytes(1 << 20, 'x');
  std::string got;
  std::thread reader([&] {
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
  });
  Counted counted;
  EXPECT_EQ(write_all(fds[1], bytes, {counted_step, &counted}), 0);
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  EXPECT_EQ(got.size(), bytes.size());
  EXPECT_GE(counted.steps, 1);
}

// The hook's error stands for the write, which is then not made.
TEST(WriteAll, AFailedStepWritesNothingMore) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  Counted counted{.fail_at = 1};
  EXPECT_EQ(write_all(fds[1], "abc", {counted_step, &counted}), EIO);
  ::close(fds[1]);
  char buf[4];
  EXPECT_EQ(::read(fds[0], buf, sizeof buf), 0);
  ::close(fds[0]);
  EXPECT_EQ(write_all(-1, "abc"), EBADF);
}

}  // namespace
}  // namespace ffl
