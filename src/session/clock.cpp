/*
 * Turns the system time into local calendar fields through localtime_r, which fills the caller's
 * struct.
 */
#include "session/clock.h"

namespace ffl {

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace ffl
