#include "app/last_resort.h"

#include <exception>
#include <string>

#include "errors/errors.h"

namespace ffl {

const char* describe_current_exception() {
  // One buffer: this runs once, on the way out.
  static std::string text;
  try {
    throw;
  } catch (const Failure& f) {
    text = "error code " + std::to_string(f.code) + " outside any operation";
  } catch (const std::exception& e) {
    text = e.what();
  } catch (...) {
    text = "unknown exception";
  }
  return text.c_str();
}

}  // namespace ffl
