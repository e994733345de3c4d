// Statistics sheets: any bytes after a good header read without a crash; a
// sheet without errors gives each matched player at most once, in file order,
// with values his family's week accepts; every error names its row, but for
// the one line that refuses bytes that are no text.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/records_check.h"
#include "league/points.h"
#include "sheet/sheet_text.h"
#include "stat_sheet/stat_sheet.h"

namespace {

using namespace ffl;

const PlayerTable& league() {
  static const std::unique_ptr<PlayerTable> players = [] {
    auto t = std::make_unique<PlayerTable>();
    (*t)[1] = {1, "QB", "QUARTERBACKS", "A"};
    (*t)[2] = {2, "DF", "DEFENSE", "A"};
    (*t)[3] = {1, "KR", "KICKER", "B"};
    (*t)[4] = {2, "WR", "X", "B"};
    (*t)[5] = {2, "WR", "X", "B"};
    return t;
  }();
  return *players;
}
constexpr long kCount = 5;

void require_checked(std::string_view sheet_bytes) {
  const StatSheet sheet = read_stat_sheet(sheet_bytes, league(), kCount);
  if (decode_sheet(sheet_bytes).refused) {
    fuzz::require(sheet.errors.size() == 1 && sheet.selections.empty());
    return;
  }
  for (const std::string& error : sheet.errors) fuzz::require(error.rfind("row ", 0) == 0);
  if (!sheet.errors.empty()) return;
  long before = 0;
  for (const Selection& s : sheet.selections) {
    fuzz::require(s.player > before && s.player <= kCount && s.lines.size() == 1);
    before = s.player;
    const PlayerRecord& p = league()[s.player];
    for (const StatField& field : stat_form(scoring_family(p.position, p.name)).fields) {
      fuzz::require(field.week.holds(s.lines[0][field.slot]));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  require_checked(bytes);
  const std::string header =
      "OWNER,POS,NAME,TEAM,RUSH_YDS,PASS_YDS,REC_YDS,TD,INT_FUM,DEF_INT_FUM,DEF_YDS,DEF_TD,FG,FG_YDS,XP\r\n";
  require_checked(header + std::string(bytes));
  return 0;
}
