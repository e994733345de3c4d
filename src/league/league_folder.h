#pragma once
// Taking a league's data folder at start-up: the lock, then whatever a save
// cut off left behind put right, before anything is read.

#include <filesystem>

#include "storage/files.h"

namespace ffl {

// The league's data folder, which names its files: saves cut off there are
// completed (see DataDir).
DataDir league_data_dir(std::filesystem::path folder = ".", StepHook steps = {});

// The descriptor that holds the folder's lock (keep it open), or -1 when
// another copy of the program holds it. A save that was interrupted after
// its commit is completed; one interrupted before it is undone. What was
// found is left in `found` when given: anything but kDone and kNotCompleted
// means a journal that must not be completed, which is kept as it is.
int open_league_folder(const DataDir& dir, Recovery* found = nullptr);

}  // namespace ffl
