#pragma once
// SHA-256, from nettle: what the ledger records of a file or a sheet, so
// that a later change to it is told, and a sheet known again.

#include <string>
#include <string_view>

namespace ffl {

// The 64 lower-case hexadecimal digits of the SHA-256 of `bytes`.
std::string sha256_hex(std::string_view bytes);

}  // namespace ffl
