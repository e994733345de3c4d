/* The least a program can do before its first frame: write one screenful of
   bytes and wait for a key. The start-up reference for the benchmark. */

#include <string.h>
#include <unistd.h>

int main(void) {
  static const char frame[] =
      "\x1b[37;40m\x1b[2J\x1b[7;35H\x1b[93;44mWELCOME TO \x1b[8;25HVORLANE'S FANTASY FOOTBALL LEAGUE"
      "\x1b[22;28HPRESS ANY KEY TO CONTINUE\x1b[23H\x1b[?25h\x1b[4 q";
  char key;
  if (write(STDOUT_FILENO, frame, strlen(frame)) < 0) return 1;
  while (read(STDIN_FILENO, &key, 1) > 0) {
  }
  return 0;
}
