#pragma once
// Taking a league's data folder at start-up: the lock, then whatever a save
// cut off left behind put right, before anything is read.

#include "storage/files.h"

namespace ffl {

// The descriptor that holds the folder's lock (keep it open), or -1 when
// another copy of the program holds it. A save that was interrupted after
// its commit is completed; one interrupted before it is undone.
int open_league_folder(const DataDir& dir);

}  // namespace ffl
