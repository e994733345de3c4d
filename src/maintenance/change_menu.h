#pragma once
// The player change menu: corrections to the one player selected on the
// browse line, made in place in his table slot. Nothing is written here.

#include "console/keyboard.h"
#include "league/tables.h"

namespace ffl {

// What the player update does next.
enum class AfterChanges { kBrowseAgain, kWriteBack };

AfterChanges change_player(Console& con, const NflTeamTable& teams, PlayerRecord& player);

}  // namespace ffl
