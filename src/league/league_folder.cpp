#include "league/league_folder.h"

#include <utility>

#include "league/file_names.h"

namespace ffl {

DataDir league_data_dir(std::filesystem::path folder, StepHook steps) {
  return DataDir{std::move(folder), steps, kSavedFileNames};
}

int open_league_folder(const DataDir& dir, Recovery* found) {
  const int lock = lock_data_folder(dir.folder);
  if (lock < 0) return lock;
  DataDir league = dir;
  league.files = kSavedFileNames;
  // A save that cannot be completed now is tried again before each read,
  // which tells why it fails.
  const Recovery recovery = recover_data_folder(league, lock);
  if (found != nullptr) *found = recovery;
  return lock;
}

}  // namespace ffl
