#include "app/locale_paper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "testing/temp_folder.h"

namespace ffl {
namespace {

TEST(IsChosenLocale, TheCAndPosixLocalesAreNobodysChoice) {
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "C.utf8"}) EXPECT_FALSE(is_chosen_locale(name)) << name;
  for (const char* name : {"en_US.UTF-8", "de_DE", "CA", "en_CA.utf8"}) EXPECT_TRUE(is_chosen_locale(name)) << name;
}

// Each variable set as given, or unset where null, for as long as it lives.
struct Environment {
  static constexpr const char* kNames[] = {"LC_ALL", "LC_PAPER", "LANG", "LOCPATH"};
  std::string saved[4];
  bool had[4] = {};
  Environment() {
    for (int i = 0; i < 4; ++i) {
      const char* v = std::getenv(kNames[i]);
      had[i] = v != nullptr;
      if (v != nullptr) saved[i] = v;
    }
  }
  ~Environment() {
    for (int i = 0; i < 4; ++i) had[i] ? ::setenv(kNames[i], saved[i].c_str(), 1) : ::unsetenv(kNames[i]);
  }
  void set(int i, const char* value) { value != nullptr ? ::setenv(kNames[i], value, 1) : ::unsetenv(kNames[i]); }
};

// Two locales built for the test: Germany's on A4, the United States' on
// Letter. Needs localedef and the locale sources (Debian's locales).
TEST(LocaleSheet, ThePaperOfTheLocaleTheEnvironmentChooses) {
  if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE") || std::system("command -v localedef >/dev/null")) {
    GTEST_SKIP() << "localedef or the locale sources (locales) are missing";
  }
  testing::TempFolder locales;
  for (const char* name : {"de_DE", "en_US"}) {
    const std::string made = "localedef -i " + std::string(name) + " -f UTF-8 '" +
                             (locales / (std::string(name) + ".UTF-8")).string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(made.c_str()), 0) << made;
  }
  const struct {
    const char *lc_all, *lc_paper, *lang;
    SheetSize sheet;
  } cases[] = {
      {nullptr, nullptr, nullptr, SheetSize::kLetter},
      {nullptr, nullptr, "de_DE.UTF-8", SheetSize::kA4},
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", SheetSize::kLetter},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", SheetSize::kA4},
      {"de_DE.UTF-8", "en_US.UTF-8", nullptr, SheetSize::kA4},
      {"", "de_DE.UTF-8", nullptr, SheetSize::kA4},
      // The C locale's paper is A4, but nobody chose it.
      {nullptr, nullptr, "C.UTF-8", SheetSize::kLetter},
      {"POSIX", nullptr, "de_DE.UTF-8", SheetSize::kLetter},
      // Not on this machine.
      {nullptr, nullptr, "xx_XX.UTF-8", SheetSize::kLetter},
  };
  Environment env;
  env.set(3, locales.path.c_str());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "-") + " " + (c.lc_paper ? c.lc_paper : "-") + " " +
                 (c.lang ? c.lang : "-"));
    env.set(0, c.lc_all);
    env.set(1, c.lc_paper);
    env.set(2, c.lang);
    EXPECT_EQ(locale_sheet(), c.sheet);
  }
}

}  // namespace
}  // namespace ffl
