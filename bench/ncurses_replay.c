/* The benchmark's frames drawn through ncurses, as a curses program showing
   the same screens would send them: the measured comparator for the bytes a
   frame takes. Each frame is 25 x 80 cells of character, foreground and
   background (PC palette numbers), then the cursor's row, column (1-based),
   whether it shows and whether it is a block, one byte each.

     ffleague_ncurses FRAMES OUTPUT

   ncurses writes to OUTPUT as to a terminal of type xterm-256color, 80 x 25;
   the bytes each frame took are printed on standard output, one a line. A
   curses program cannot set the cursor's shape: its bytes are not counted. */

#include <ncurses.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

enum { kRows = 25, kCols = 80, kFrame = kRows * kCols * 3 + 4 };

/* PC palette order to curses colour numbers, which run black, red, green,
   yellow, blue, ...; the bright half is 8 on. */
static short curses_colour(int pc) {
  static const short order[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return (short)(order[pc & 7] + ((pc & 8) ? 8 : 0));
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: ffleague_ncurses FRAMES OUTPUT\n", stderr);
    return 2;
  }
  FILE* frames = fopen(argv[1], "rb");
  FILE* out = fopen(argv[2], "wb");
  if (frames == NULL || out == NULL) return 1;
  setenv("LINES", "25", 1);
  setenv("COLUMNS", "80", 1);
  SCREEN* screen = newterm("xterm-256color", out, stdin);
  if (screen == NULL) return 1;
  start_color();
  /* One pair for each foreground and background: 256 of them. */
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 16; ++bg) init_pair((short)(1 + bg * 16 + fg), curses_colour(fg), curses_colour(bg));
  }
  /* What it sends to set the terminal up counts to the first frame. */
  long before = 0;
  unsigned char f[kFrame];
  while (fread(f, 1, sizeof f, frames) == sizeof f) {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        const unsigned char* cell = f + (r * kCols + c) * 3;
        const int pair = 1 + (cell[2] & 15) * 16 + (cell[1] & 15);
        mvaddch(r, c, (chtype)cell[0] | (chtype)COLOR_PAIR(pair));
      }
    }
    const unsigned char* cursor = f + kRows * kCols * 3;
    curs_set(cursor[2] ? 1 : 0);
    move(cursor[0] - 1, cursor[1] - 1);
    refresh();
    fflush(out);
    const long now = lseek(fileno(out), 0, SEEK_CUR);
    printf("%ld\n", now - before);
    before = now;
  }
  endwin();
  delscreen(screen);
  fclose(out);
  fclose(frames);
  return 0;
}
