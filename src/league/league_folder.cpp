#include "league/league_folder.h"

#include "league/file_names.h"

namespace ffl {

int open_league_folder(const DataDir& dir) {
  const int lock = lock_data_folder(dir.folder);
  // A save that cannot be completed now is tried again before each read,
  // which tells why it fails.
  if (lock >= 0) (void)recover_data_folder(dir, kSavedFileNames);
  return lock;
}

}  // namespace ffl
