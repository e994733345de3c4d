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

}  // namespace

TerminalDescription describe_terminal(const char* term) {
  TerminalDescription d;
  d.enter_alternate = "\x1b[?1049h";
  d.leave_alternate = "\x1b[?1049l";
  int err = 0;
  // With a place for the error nothing is printed, whatever went wrong.
  if (term == nullptr || setupterm(term, STDOUT_FILENO, &err) != 0) return d;
  d.caps.bce = tigetflag("bce") > 0;
  d.caps.erase_chars = has("ech");
  d.caps.column_moves = has("hpa");
  d.caps.row_moves = has("vpa");
  d.enter_alternate = string_cap("smcup");
  d.leave_alternate = string_cap("rmcup");
  del_curterm(cur_term);
  return d;
}

}  // namespace ffl
