#pragma once
// Turns the bytes a terminal sends into key codes (console/keys.h). Pure: the
// caller reads the bytes and decides how long to wait for the rest of a key.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/charset.h"

namespace ffl {

struct DecodedKey {
  int key = 0;
  std::size_t length = 0;  // bytes the key took, at least 1
};

// The first key in `bytes`. Empty bytes give nothing; so does the start of a
// key that may still be incomplete while `more_may_come`. Once no more bytes
// can come, a non-empty buffer always gives a key: a lone Esc is the Esc key
// and a cut-off sequence is one ignored key. Bytes from 0x80 up are UTF-8,
// or each one character of `eight_bit` where one is given (the keyboard of a
// locale that is not UTF-8). A mouse report gives kMouseReport.
std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come,
                                     const ByteCharset* eight_bit = nullptr);

// How long the rest of a key may take after its Esc before the Esc counts
// alone: long enough for a network link. ESCDELAY (milliseconds, as ncurses
// programs read it) sets it; an unset or unreadable value gives the default.
inline constexpr std::chrono::milliseconds kEscWait{100};
std::chrono::milliseconds esc_wait(const char* escdelay);

// The bytes read from a terminal, one read at a time, and the keys in them.
// Keys are taken from a read position; the taken bytes are dropped only now
// and then, so a long paste is not copied once per key.
struct KeyInput {
  using Clock = std::chrono::steady_clock;
  std::string bytes;
  std::size_t taken = 0;  // bytes before this are keys already taken
  // A lone Esc ended a read and the next read did not go on with a sequence:
  // it is the Esc key, whatever follows.
  bool esc_alone = false;
  std::optional<Clock::time_point> deadline;  // until then a cut-off key may complete
  bool ended = false;  // no more bytes can come
  std::optional<ByteCharset> charset;  // how bytes from 0x80 up are read; none: UTF-8
};

void add_read(KeyInput& in, std::string_view read);
// The next whole key at `now`, or nothing while none is (a cut-off key
// waits up to `wait` from when it was first found cut off). Mouse reports
// are taken and dropped: they are no keys.
std::optional<int> take_key(KeyInput& in, KeyInput::Clock::time_point now, std::chrono::milliseconds wait);
inline bool has_bytes(const KeyInput& in) { return in.taken < in.bytes.size(); }
void drop_bytes(KeyInput& in);

}  // namespace ffl
