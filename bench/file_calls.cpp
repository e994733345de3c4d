/*
 * Each wrapper tallies its call in one shared record, then passes the arguments on and returns the
 * real result. Counting comes first, so failed calls count too.
 */
#include "bench/file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

ffl::bench::FileCalls g_calls;

// A failed fstat gives false, so that flush counts as a file's.
bool is_folder(int fd) {
  struct stat st{};
  return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

void count_flush(int fd) { ++(is_folder(fd) ? g_calls.folder_flushes : g_calls.file_flushes); }

std::string base_name(const char* path) {
  const std::string p(path);
  const std::size_t slash = p.find_last_of('/');
  // "BEFORE/OWNERFBL" gives "OWNERFBL"; a path ending in a slash gives an empty name.
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

extern "C" {
// The linker binds these to the unwrapped functions, and C linkage keeps the names unmangled so
// that they match.
ssize_t __real_write(int fd, const void* buf, size_t n);
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);
int __real_renameat(int from_dir, const char* from, int to_dir, const char* to);

ssize_t __wrap_write(int fd, const void* buf, size_t n) {
  ++g_calls.writes;
  return __real_write(fd, buf, n);
}
int __wrap_fsync(int fd) {
  count_flush(fd);
  return __real_fsync(fd);
}
int __wrap_fdatasync(int fd) {
  count_flush(fd);
  return __real_fdatasync(fd);
}
int __wrap_rename(const char* from, const char* to) {
  ++g_calls.renames;
  g_calls.renamed_to.push_back(base_name(to));
  return __real_rename(from, to);
}
int __wrap_renameat(int from_dir, const char* from, int to_dir, const char* to) {
  ++g_calls.renames;
  g_calls.renamed_to.push_back(base_name(to));
  return __real_renameat(from_dir, from, to_dir, to);
}
}

namespace ffl::bench {

// Moves the names out with the counts, leaving zeros and an empty list.
FileCalls take_file_calls() { return std::exchange(g_calls, FileCalls{}); }

}  // namespace ffl::bench
