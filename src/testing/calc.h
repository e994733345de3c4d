#pragma once
// LibreOffice Calc run headless, for tests of what a real spreadsheet writes
// and reads. Every run has a profile of its own in a scratch folder, so runs
// side by side never meet, and none touches the user's own profile.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace ffl::testing {

// Calc's program on the PATH, or an empty path where LibreOffice is missing.
std::filesystem::path find_soffice();

inline constexpr std::string_view kNoCalc =
    "LibreOffice Calc is not installed (Debian: apt-get install libreoffice-calc-nogui)";
// Set where Calc must be there (as CI sets it): a test then fails without it instead of skipping.
bool calc_required();

// A plain CSV from Calc: comma (44), double quote (34), UTF-8 (76), from row
// 1, English number text (1033), text quoted only where it must be, values
// raw rather than as shown (no thousands separators, every digit), values of
// formulas rather than the formulas, the first sheet only.
inline constexpr std::string_view kCalcCsvExport =
    "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false,false,false,false,0";
// Reading a CSV: the same separators; a quoted field stays text even when it
// looks like a number.
inline constexpr std::string_view kCalcCsvImport = "Text - txt - csv (StarCalc):44,34,76,1,,1033,true";

// Converts `input` to `format` (an extension such as "ods", or
// "extension:filter:options") into `out_folder`, and gives the file written.
// An empty `import_filter` lets Calc choose by the input's kind. A `locale`
// such as "de-DE" is the profile's own, as a user's set in Tools > Options >
// Language Settings; empty, Calc takes the environment's. Throws
// std::runtime_error, with what Calc said, when it writes nothing.
std::filesystem::path calc_convert(const std::filesystem::path& soffice, const std::filesystem::path& input,
                                   std::string_view format, const std::filesystem::path& out_folder,
                                   std::string_view import_filter = {}, std::string_view locale = {});

// What Calc writes when it opens these CSV bytes and saves them as CSV again.
std::string calc_resave_csv(const std::filesystem::path& soffice, std::string_view csv);

// The CSV Calc writes for the first sheet of a spreadsheet file (.ods, .fods,
// .xlsx), with these export options and this locale.
std::string calc_sheet_to_csv(const std::filesystem::path& soffice, const std::filesystem::path& sheet,
                              std::string_view format = kCalcCsvExport, std::string_view locale = {});

// A test that runs Calc: skipped where it is not installed, failed there
// where it must be.
class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soffice = find_soffice();
    if (soffice.empty() && calc_required()) FAIL() << kNoCalc << ", though FFLEAGUE_CALC_REQUIRED is set";
    if (soffice.empty()) GTEST_SKIP() << kNoCalc;
  }
  std::filesystem::path soffice;
};

}  // namespace ffl::testing
