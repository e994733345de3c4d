#include "errors/errors.h"

#include <cerrno>
#include <optional>

namespace ffl {
namespace {

// Errors a printer meets that a disk file would not: a device that is gone,
// one that does not answer, or one that reports a fault.
std::optional<ErrorCode> printer_code(int err) {
  switch (err) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
    case EISDIR:
      return kNoPrinter;
    case ETIMEDOUT:
    case EAGAIN:
      return kPrinterTimeout;
    case EIO:
    case EPIPE:
      return kPrinterFault;
    default:
      return std::nullopt;
  }
}

}  // namespace

ErrorCode error_code_for_errno(int err, Device device) {
  if (device == Device::kPrinter) {
    if (const std::optional<ErrorCode> code = printer_code(err)) return *code;
  }
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kWriteProtected;
    case EIO:
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
      return kDiskNotReady;
    // A file held by someone else is the nearest to "already open".
    case EBUSY:
    case ETXTBSY:
      return kFileAlreadyOpen;
    default:
      return kOtherFileError;
  }
}

void fail_errno(int err, Device device) { fail(error_code_for_errno(err, device)); }

}  // namespace ffl
