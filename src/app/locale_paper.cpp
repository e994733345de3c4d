#include "app/locale_paper.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>

namespace ffl {

bool is_chosen_locale(std::string_view name) {
  return !name.empty() && name != "C" && name != "POSIX" && name.substr(0, 2) != "C.";
}

SheetSize locale_sheet() {
  // Only the paper category is taken from the environment, and only here;
  // newlocale() would not load it in a program linked statically.
  const char* name = std::setlocale(LC_PAPER, "");
  if (name == nullptr || !is_chosen_locale(name)) return SheetSize::kLetter;
  // glibc gives these numbers in the place of the text's address.
  const auto width = static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  const auto height = static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  std::setlocale(LC_PAPER, "C");
  return sheet_size_for_paper(width, height);
}

}  // namespace ffl
