/*
 * Hashes all the bytes in one pass and spells the digest high half first, two digits to a byte, so
 * 32 bytes give 64 digits and 0x0f gives "0f".
 */
#include "ledger/sha256.h"

#include <nettle/sha2.h>

#include <cstdint>

namespace ffl {

std::string sha256_hex(std::string_view bytes) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t b : digest) {
    hex += kHex[b >> 4];
    hex += kHex[b & 0x0f];
  }
  return hex;
}

}  // namespace ffl
