#pragma once
// An access ACL as the kernel keeps it in "system.posix_acl_access", for
// tests that give a file one: a version word, then (tag, permissions, id)
// entries in the order of their tags, all little-endian.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ffl::testing {

struct AclEntry {
  std::uint16_t tag, perm;
  std::uint32_t id;
};
constexpr std::uint16_t kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclMask = 0x10, kAclOther = 0x20;
constexpr std::uint32_t kAclNoId = 0xffffffffu;

inline std::string acl_bytes(std::initializer_list<AclEntry> entries) {
  std::string out;
  const auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  put(2, 4);
  for (const AclEntry& e : entries) {
    put(e.tag, 2);
    put(e.perm, 2);
    put(e.id, 4);
  }
  return out;
}

}  // namespace ffl::testing
