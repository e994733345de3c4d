#pragma once
// The team abbreviations of the public weekly statistics file and the pro
// team names a league knows them by: today's name, and the franchise's name
// in 1989 where it played then. Pure data.

#include <span>
#include <string>
#include <string_view>

namespace ffl {

struct TeamCode {
  std::string_view code;     // as the file writes it
  std::string_view today;    // in today's 32
  std::string_view in_1989;  // in the built-in 28; empty when the franchise had not started
};

// Every abbreviation, older ones (OAK, SD, STL, ...) included.
std::span<const TeamCode> team_codes();

enum class TeamFound {
  kInLeague,      // `name` is the league's name for it
  kNotInLeague,   // a team the league's list leaves out (the Jaguars in 1989)
  kUnknownCode,   // no abbreviation of the table
  kNotInList,     // the league's list names teams the table does not know, and not this one
};

struct LeagueTeam {
  TeamFound found = TeamFound::kUnknownCode;
  std::string name;
};

// The league's name for `code`: today's if the list has it, else the 1989
// one. A known team under neither name is outside the league only when every
// name of the list is one the table knows; otherwise the list is one of its
// own, and the team cannot be told.
LeagueTeam league_team(std::string_view code, std::span<const std::string> league);

}  // namespace ffl
