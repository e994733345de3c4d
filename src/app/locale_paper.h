#pragma once
// The paper of the user's locale, for the PDFs' default sheet size.

#include <string_view>

#include "pdf/sheets.h"

namespace ffl {

// Whether the locale `name` (setlocale's answer) is one the environment
// chose: not the C or POSIX locale, whose paper nobody chose.
bool is_chosen_locale(std::string_view name);

// The sheet of the paper of LC_PAPER as the environment sets it (LC_ALL,
// LC_PAPER, LANG, the first one set) where it names a locale that is there;
// else Letter.
SheetSize locale_sheet();

}  // namespace ffl
