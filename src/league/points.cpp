#include "league/points.h"

namespace ffl {
namespace {

using enum StatSlot;

// The record's five numbers in slot order, as the files hold them.
constexpr float PlayerRecord::*kSlotFields[] = {
    &PlayerRecord::rushing_yards, &PlayerRecord::pass_rec_yards, &PlayerRecord::touchdowns,
    &PlayerRecord::int_fumbles,   &PlayerRecord::points,
};

// The game-stats screen asks a quarterback or rushing/receiving entry on row 20,
// a defense or kicking entry line on row 16; the re-entry asks every field on
// row 20, three cells wide. The season ranges are the re-entry's own, wider
// for a season's values.

//   statistic, column, slot, weight, week range, week place, season range, season place
constexpr StatField kQuarterback[] = {
    {"rushing yards", "RUSH_YDS", kRushingYards, 1, {-200, 2000}, {20, 4, 3}, {-200, 4000}, {20, 4, 3}},
    {"passing yards", "PASS_YDS", kPassRecYards, 1, {-500, 2000}, {20, 12, 0}, {-500, 4000}, {20, 12, 3}},
    {"touchdowns", "TD", kTouchdowns, 10, {-50, 2000}, {20, 20, 3}, {-50, 2000}, {20, 20, 3}},
    {"interceptions/fumbles", "INT_FUM", kIntFumbles, -3, {-50, 2000}, {20, 27, 3}, {-50, 2000}, {20, 27, 3}},
};
constexpr StatField kRushingReceiving[] = {
    {"rushing yards", "RUSH_YDS", kRushingYards, 1, {-200, 2000}, {20, 4, 3}, {-2000, 2000}, {20, 5, 3}},
    {"receiving yards", "REC_YDS", kPassRecYards, 1, {-500, 2000}, {20, 12, 0}, {-2000, 2000}, {20, 12, 3}},
    {"touchdowns", "TD", kTouchdowns, 10, {-50, 2000}, {20, 20, 3}, {-50, 1000}, {20, 19, 3}},
    {"interceptions/fumbles", "INT_FUM", kIntFumbles, -3, {-50, 2000}, {20, 27, 3}, {-50, 1000}, {20, 27, 3}},
};
// One line per interception or fumble play; slot 2 is not asked.
constexpr StatField kDefense[] = {
    {"interceptions/fumbles", "DEF_INT_FUM", kIntFumbles, 3, {-50, 1000}, {16, 3, 0}, {-50, 2000}, {20, 4, 3}},
    {"yards", "DEF_YDS", kRushingYards, 1, {-500, 2000}, {16, 11, 3}, {-500, 2000}, {20, 12, 3}},
    {"touchdowns", "DEF_TD", kTouchdowns, 10, {-50, 1000}, {16, 20, 3}, {-50, 2000}, {20, 20, 3}},
};
// One line per field goal or extra-point entry; the field goals sit in slot 2,
// the extra points in slot 3, and slot 4 is not asked.
constexpr StatField kKicking[] = {
    {"field goals", "FG", kPassRecYards, 5, {-100, 1000}, {16, 3, 0}, {-500, 2000}, {20, 4, 3}},
    {"yards", "FG_YDS", kRushingYards, 1, {-500, 2000}, {16, 11, 3}, {-500, 2000}, {20, 12, 3}},
    {"extra points", "XP", kTouchdowns, 3, {-50, 1000}, {16, 20, 3}, {-150, 2000}, {20, 20, 3}},
};

constexpr StatForm kQuarterbackForm{
    kQuarterback,
    {"  YRDS    YRDS           INTS/", "  RUSH    PASS    TDS    FMBLS        TOTALS"},
    {" YRDS    YRDS           INTS/", " RUSH    PASS    TDS    FMBLS        TOTALS"},
};
constexpr StatForm kRushingReceivingForm{
    kRushingReceiving,
    {"  YRDS    YRDS           INTS/", "  RUSH    REC     TDS    FMBLS       TOTALS"},
    {"   YRDS   YRDS           INTS/ ", "   RUSH   RECS   TDS     FMBLS        TOTALS"},
};
constexpr StatForm kDefenseForm{
    kDefense,
    {" INTS/                               TOTALS", " FMBLS   YRDS     TDS                TOTALS"},
    {" INTS/                       ", " FMBLS   YRDS     TDS                TOTALS"},
};
constexpr StatForm kKickingForm{
    kKicking,
    {"                  XTRA                     ", " FGS     YRDS     PTS                TOTALS"},
    {"                 XTRA      ", " FGS    YRDS     PTS                 TOTALS"},
};

constexpr ScoringFamily kOffense[] = {ScoringFamily::kQuarterback, ScoringFamily::kRushingReceiving};
constexpr ScoringFamily kByLine[] = {ScoringFamily::kDefense, ScoringFamily::kKicking};

// Gathered once from the family tables, so that no second list of names exists.
struct Columns {
  std::array<std::string_view, 16> names{};
  std::size_t count = 0;

  void add(std::string_view name) {
    for (std::size_t i = 0; i < count; ++i) {
      if (names[i] == name) return;
    }
    names[count++] = name;
  }
};

Columns gather_columns() {
  Columns columns;
  for (const StatSlot slot : {kRushingYards, kPassRecYards, kTouchdowns, kIntFumbles}) {
    for (const ScoringFamily family : kOffense) {
      for (const StatField& field : stat_form(family).fields) {
        if (field.slot == slot) columns.add(field.column);
      }
    }
  }
  for (const ScoringFamily family : kByLine) {
    for (const StatField& field : stat_form(family).fields) columns.add(field.column);
  }
  return columns;
}

}  // namespace

std::span<const std::string_view> stat_columns() {
  static const Columns columns = gather_columns();
  return {columns.names.data(), columns.count};
}

std::string_view family_name(ScoringFamily family) {
  switch (family) {
    case ScoringFamily::kDefense: return "defense";
    case ScoringFamily::kKicking: return "kicking";
    case ScoringFamily::kQuarterback: return "quarterback";
    case ScoringFamily::kRushingReceiving: break;
  }
  return "rushing/receiving";
}

ScoringFamily scoring_family(std::string_view position, std::string_view name) {
  if (position == "DF" && name == "DEFENSE") return ScoringFamily::kDefense;
  if (position == "KR") return ScoringFamily::kKicking;
  if (position == "QB") return ScoringFamily::kQuarterback;
  return ScoringFamily::kRushingReceiving;
}

const StatForm& stat_form(ScoringFamily family) {
  switch (family) {
    case ScoringFamily::kDefense: return kDefenseForm;
    case ScoringFamily::kKicking: return kKickingForm;
    case ScoringFamily::kQuarterback: return kQuarterbackForm;
    case ScoringFamily::kRushingReceiving: break;
  }
  return kRushingReceivingForm;
}

float entry_points(ScoringFamily family, const StatValues& line) {
  // Wide sums keep a small fraction that a float sum would lose next to large
  // terms; the result is rounded once, when stored. The sum starts from the
  // first term, not from 0, so that a line of negative zeros stays one.
  const auto fields = stat_form(family).fields;
  double points = static_cast<double>(fields[0].weight) * line[fields[0].slot];
  for (const StatField& field : fields.subspan(1)) points += static_cast<double>(field.weight) * line[field.slot];
  return static_cast<float>(points);
}

float& slot_value(PlayerRecord& player, StatSlot slot) { return player.*kSlotFields[StatValues::index(slot)]; }

StatValues values_of(const PlayerRecord& player) {
  StatValues values;
  for (std::size_t i = 0; i < values.by_slot.size(); ++i) values.by_slot[i] = player.*kSlotFields[i];
  return values;
}

PlayerRecord with_values(const PlayerRecord& player, const StatValues& values) {
  PlayerRecord record = player;
  for (std::size_t i = 0; i < values.by_slot.size(); ++i) record.*kSlotFields[i] = values.by_slot[i];
  return record;
}

}  // namespace ffl
