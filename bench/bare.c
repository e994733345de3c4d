/* The least a program can do for the start-up: write the frames the program
   wrote, byte for byte and each in one write, the first at once and each
   next one once a key has come, then end. The start-up reference for the
   benchmark, which wrote FRAMES from a run of the program: the number of
   frames, then each frame's length, as native ints, then the bytes.

     ffleague_bare FRAMES < keys */

#include <fcntl.h>
#include <unistd.h>

enum { kMost = 16, kRoom = 65536 };

int main(int argc, char** argv) {
  static char file[kRoom];
  if (argc != 2) return 2;
  const int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  const ssize_t size = read(fd, file, sizeof file);
  close(fd);
  int count = 0;
  if (size < (ssize_t)sizeof count) return 1;
  __builtin_memcpy(&count, file, sizeof count);
  if (count < 1 || count > kMost || size < (ssize_t)((count + 1) * (int)sizeof count)) return 1;
  const char* bytes = file + (count + 1) * sizeof count;
  for (int i = 0; i < count; ++i) {
    int length = 0;
    __builtin_memcpy(&length, file + (i + 1) * sizeof count, sizeof length);
    char key;
    if (i > 0 && read(STDIN_FILENO, &key, 1) != 1) return 1;
    if (length > 0 && write(STDOUT_FILENO, bytes, (size_t)length) != length) return 1;
    bytes += length;
  }
  return 0;
}
