/*
 * Checks the translation of system error numbers into failure codes for both devices, and that
 * fail_errno throws the translated code. The table mixes errors whose code depends on the device
 * with errors that the printer's own list lacks, where the disk rules apply.
 */
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace ffl {
namespace {

TEST(ErrorCodeForErrno, MapsSystemErrorsToTheHandlersCodes) {
  // EISDIR gives 75 on a disk but 57 on a printer, and EIO gives 71 or 25. ENOSPC is not among the
  // printer's errors, so it falls through to 61 on both.
  const struct {
    int err;
    Device device;
    int code;
  } cases[] = {
      {ENOENT, Device::kDisk, kFileNotFound},      {ENOSPC, Device::kDisk, kDiskFull},
      {EDQUOT, Device::kDisk, kDiskFull},          {EFBIG, Device::kDisk, kDiskFull},
      {EACCES, Device::kDisk, kWriteProtected},    {EPERM, Device::kDisk, kWriteProtected},
      {EROFS, Device::kDisk, kWriteProtected},     {EIO, Device::kDisk, kDiskNotReady},
      {ENXIO, Device::kDisk, kDiskNotReady},       {ENODEV, Device::kDisk, kDiskNotReady},
      {EBUSY, Device::kDisk, kFileAlreadyOpen},    {EISDIR, Device::kDisk, kOtherFileError},
      {EINVAL, Device::kDisk, kOtherFileError},    {0, Device::kDisk, kOtherFileError},
      // A printer that is not there, does not answer or reports a fault.
      {ENOENT, Device::kPrinter, kNoPrinter},      {ENXIO, Device::kPrinter, kNoPrinter},
      {EISDIR, Device::kPrinter, kNoPrinter},      {ETIMEDOUT, Device::kPrinter, kPrinterTimeout},
      {EIO, Device::kPrinter, kPrinterFault},      {EPIPE, Device::kPrinter, kPrinterFault},
      // The printout file's own disk fails as a disk does.
      {ENOSPC, Device::kPrinter, kDiskFull},       {EROFS, Device::kPrinter, kWriteProtected},
      {EACCES, Device::kPrinter, kWriteProtected},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(error_code_for_errno(c.err, c.device), c.code) << c.err << " on " << static_cast<int>(c.device);
  }
}

TEST(FailErrno, ThrowsTheCode) {
  try {
    // With no device given the disk rules apply, so ENOSPC becomes 61.
    fail_errno(ENOSPC);
    FAIL() << "no failure thrown";
  } catch (const Failure& f) {
    EXPECT_EQ(f.code, kDiskFull);
  }
}

}  // namespace
}  // namespace ffl
