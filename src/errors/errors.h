#pragma once
// A failure is an error code thrown from wherever it happens and caught by the
// handler that the running operation armed. Nothing below the handlers tests
// for failures; they simply unwind. System errors become codes here, once.

namespace ffl {

// The codes the handlers tell apart; any other code is shown by number.
enum ErrorCode : int {
  kSlotOutOfRange = 9,
  kPrinterTimeout = 24,
  kPrinterFault = 25,
  kOutOfPaper = 27,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kNoPrinter = 57,
  kDiskFull = 61,
  kReadPastEnd = 62,
  kWriteProtected = 70,
  kDiskNotReady = 71,
  // Not told apart by the handlers, so shown by number; the README explains them.
  // A league file holds something after the record where loading stopped.
  kDamagedFile = 63,
  // A data file that is not a regular file, or far larger than a season makes.
  kNotADataFile = 64,
  // A system error that none of the above describes.
  kOtherFileError = 75,
};

struct Failure {
  ErrorCode code;
};

[[noreturn]] inline void fail(ErrorCode code) { throw Failure{code}; }

// Thrown when the keyboard has no more keys to give (standard input closed,
// unreadable, or a test script used up): the program ends at once and
// touches no file.
// Marked when it cut an operation short, whose typed work is then lost, but
// not when the operation had saved all its work and only waited for a last key.
struct EndOfInput {
  bool mid_operation = false;
  bool work_saved = false;
  // The errno when the keys could not be read (a keyboard gone with an
  // input/output error), 0 when they simply ended.
  int read_error = 0;
};

// What a system error number means on the device it came from.
enum class Device { kDisk, kPrinter };
ErrorCode error_code_for_errno(int err, Device device = Device::kDisk);

// fail() with the code for `err`.
[[noreturn]] void fail_errno(int err, Device device = Device::kDisk);

}  // namespace ffl
