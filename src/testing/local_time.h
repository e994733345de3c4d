#pragma once
// A moment of local time as the clock hands it to a save, for tests that
// name the folders and stamps a save makes.

#include <ctime>

namespace ffl::testing {

// `month` counts from 1, as a calendar does.
inline std::tm local_time(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  return when;
}

}  // namespace ffl::testing
