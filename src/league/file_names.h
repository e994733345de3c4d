#pragma once
// The files of a league's data folder, by name: each file's layout is with
// its codec, the printer's with the print output.

#include <string_view>

namespace ffl {

constexpr std::string_view kOwnerFileName = "OWNERFBL";
constexpr std::string_view kPlayerFileName = "FBPLAYER";
constexpr std::string_view kWeeklyStatsFileName = "FBSTATS.TMP";
constexpr std::string_view kWeeklyTotalsFileName = "DAYFBTOT.TMP";
// The line printer: the report pages, appended one after the other.
constexpr std::string_view kPrinterFileName = "PRINTER.TXT";
// The season's own pro team list, when it has one; no season data.
constexpr std::string_view kProTeamFileName = "PROTEAMS.TXT";

// The files the saves replace, whose staged new files a start-up clears away
// when their save was cut off before its commit.
constexpr std::string_view kSavedFileNames[] = {kOwnerFileName, kPlayerFileName, kWeeklyStatsFileName,
                                                kWeeklyTotalsFileName, kProTeamFileName};

}  // namespace ffl
