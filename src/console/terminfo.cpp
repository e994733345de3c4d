#include "console/terminfo.h"

#include <term.h>
#include <unistd.h>

// term.h names every capability as a macro; this one is also a field here.
#undef erase_chars

namespace ffl {
namespace {

// A string capability, "" when the entry lacks it.
std::string string_cap(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return "";
  return s;
}

bool has(const char* name) { return !string_cap(name).empty(); }

// xterm's modes: the mouse reports of every kind and their encoding, and Alt
// as Esc and the key (metaSendsEscape).
constexpr const char* kMouseOff = "\x1b[?1000;1002;1003;1006l";
constexpr const char* kMetaSave = "\x1b[?1036s";
constexpr const char* kMetaOn = "\x1b[?1036h";
// Off, then the value kept, where the terminal kept one.
constexpr const char* kMetaBack = "\x1b[?1036l\x1b[?1036r";

}  // namespace

TerminalDescription describe_terminal(const char* term, bool inside_tmux) {
  TerminalDescription d;
  d.caps.erase_keeps_foreground = !inside_tmux;
  d.enter_alternate = "\x1b[?1049h";
  d.leave_alternate = "\x1b[?1049l";
  int err = 0;
  // With a place for the error nothing is printed, whatever went wrong.
  if (term == nullptr || setupterm(term, STDOUT_FILENO, &err) != 0) return d;
  d.caps.bce = tigetflag("bce") > 0;
  d.caps.erase_chars = has("ech");
  d.caps.column_moves = has("hpa");
  d.caps.row_moves = has("vpa");
  d.caps.cursor_shapes = has("Ss");
  d.enter_alternate = string_cap("smcup");
  d.leave_alternate = string_cap("rmcup");
  d.mouse_modes = has("kmous");
  d.meta_modes = has("smm");
  d.reset_cursor_shape = d.caps.cursor_shapes ? string_cap("Se") : "";
  del_curterm(cur_term);
  return d;
}

std::string enter_sequence(const TerminalDescription& d) {
  std::string s = d.enter_alternate;
  if (d.mouse_modes) s += kMouseOff;
  if (d.meta_modes) s += kMetaOn;
  return s;
}

std::string save_modes(const TerminalDescription& d) { return d.meta_modes ? kMetaSave : ""; }

std::string leave_sequence(const TerminalDescription& d) {
  std::string s = "\x1b[0m\x1b[2J\x1b[H\x1b[?25h" + d.reset_cursor_shape;
  if (d.meta_modes) s += kMetaBack;
  return s + d.leave_alternate;
}

}  // namespace ffl
