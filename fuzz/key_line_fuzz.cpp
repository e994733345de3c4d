// Terminal bytes decoded into keys and typed into a line entry: the line
// holds only printable characters, at most 255, and so does the screen, for
// a UTF-8 keyboard and a Latin-1 one alike.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/key_decode.h"
#include "console/keyboard.h"
#include "console/keys.h"
#include "fuzz/records_check.h"
#include "testing/scripted_keys.h"
#include "text/charset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ffl;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Console con;
  testing::ScriptedKeys script;
  con.io = testing::scripted_io(script);
  // Start near the bottom right, where echoes wrap and scroll.
  locate(con.screen, size % 2 == 0 ? 25 : 1, 70);
  static const std::optional<ByteCharset> latin1 = byte_charset("ISO-8859-1");
  const ByteCharset* eight_bit = size % 4 >= 2 && latin1 ? &*latin1 : nullptr;
  while (const auto key = decode_key(bytes, false, eight_bit)) {
    fuzz::require(key->length >= 1 && key->length <= bytes.size());
    script.keys.push_back(key->key);
    bytes.remove_prefix(key->length);
  }
  script.keys.push_back(kEnter);
  const std::string line = line_entry(con, "? ", Ask::kNoQuestionMark);
  fuzz::require(line.size() <= kMaxLine);
  for (char c : line) fuzz::require(is_printable_key(static_cast<unsigned char>(c)));
  for (const auto& row : con.screen.cells) {
    for (const Cell& cell : row) fuzz::require(is_printable_key(static_cast<unsigned char>(cell.ch)));
  }
  return 0;
}
