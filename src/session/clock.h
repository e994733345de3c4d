#pragma once
// The local time, for what a save names or records by it. Taken through a
// function, so that a test can fix it.

#include <ctime>

namespace ffl {

using LocalClock = std::tm (*)();

// The local time now.
std::tm local_now();

}  // namespace ffl
