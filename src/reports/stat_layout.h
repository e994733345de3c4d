#pragma once
// What the printed statistics lists share: a column heading and a template
// per position group, each record line the owner number, the position code,
// the player name and the pro team, then the group's own numbers. Headings
// and templates that several lists print alike are here; those that differ,
// if only by a blank, stay with their list.

#include <array>
#include <cstddef>
#include <string_view>

#include "league/points.h"
#include "league/stat_groups.h"
#include "league/tables.h"
#include "print/output.h"

namespace ffl {

struct StatLayout {
  std::string_view heading1;
  std::string_view heading2;
  std::size_t rule;       // hyphens under the heading
  LineTemplate line;      // the record line's template, read once
  // After the pro team the line prints the family's statistics in their
  // asking order, then the points.
  ScoringFamily numbers;
};

// A defense's interceptions and fumbles, its yards, touchdowns and points.
inline constexpr std::string_view kDefenseHeading1 = "OWNR                                          INT/      ";
inline constexpr std::string_view kDefenseHeading2 =
    " # CD PLAYER NAME        TEAM NAME            FUMB  YRDS  TDS            TTLS";
inline constexpr ScoringFamily kDefenseNumbers = ScoringFamily::kDefense;

// The defense on paper in the player totals and the weekly player stats.
inline constexpr StatLayout kPrintedDefense = {
    kDefenseHeading1, kDefenseHeading2, 77,
    R"(## \\   \              \ \                 \ ###  ##,### ###          ###,###- )", kDefenseNumbers};

// A kicker's field goals, their yards and his extra points, alike in every list.
inline constexpr StatLayout kKickers = {
    "OWNR                                                     XTRA",
    " # CD PLAYER NAME        TEAM NAME           FGS   YRDS  PTS             TTLS",
    77,
    R"(## \\  \               \ \                 \ ### ##,###  ###          ###,###- )",
    ScoringFamily::kKicking,
};

// Everyone else: all five numbers.
inline constexpr std::string_view kOthersHeading1 =
    "OWNR                                         YRDS   YRDS         IT/";
// Labels from columns 46, 52, 62, 66 and 74; those of the player totals
// report's own line stand at 46, 51, 61, 66 and 74.
inline constexpr std::string_view kOthersHeading2 =
    R"( # CD PLAYER NAME        TEAM NAME           RUSH  PASS\REC  TDS FB      TTLS)";
// On paper in the player totals and the weekly player stats; the player
// names report's template lacks the final blank.
inline constexpr LineTemplate kPrintedOthersLine =
    R"(## \\ \                \ \                 \##,### ##,###   ### ###   ###,###- )";
// A quarterback's numbers stand in the same order as the others'.
inline constexpr ScoringFamily kOthersNumbers = ScoringFamily::kRushingReceiving;

// The record's line, counted 1, with the layout's header first unless
// `current`, the layout headed last on this page, is the same. The header is
// an empty line, the two heading lines and the rule: four lines, counted 5.
void print_under_header(LineOutput& out, const StatLayout& layout, const StatLayout*& current, const PlayerRecord& r);

}  // namespace ffl
