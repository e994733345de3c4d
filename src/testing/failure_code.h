#pragma once
// The error code a step fails with, for the tests of failure paths.

#include "errors/errors.h"

namespace ffl::testing {

// The code of the failure `action` throws, or 0 when it goes through.
template <typename Action>
int code_of(Action&& action) {
  try {
    action();
  } catch (const Failure& f) {
    return f.code;
  }
  return 0;
}

}  // namespace ffl::testing
