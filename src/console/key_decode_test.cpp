/*
 * Checks how terminal bytes become key codes, at three levels. Tables give decode_key one buffer
 * each and compare the first key and its length, with high bytes read as UTF-8 or in a named
 * character set. A loop then decodes a complete buffer to its end. Last, KeyInput is fed reads at
 * made-up times, so that waits, split sequences and dropped mouse reports are tested without
 * sleeping. The rules for the ESCDELAY value are checked at the end.
 */
#include "console/key_decode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"

namespace ffl {
namespace {

struct Case {
  // Becomes part of the test's name through case_name, so two rows of one table must still differ
  // once blanks are turned into '_'.
  const char* name;
  // A hex escape takes in all hex digits that follow it, so a row splits its literal where the
  // next character is one: "\xc3" "A" is two bytes. A NUL needs the count constructor, as a plain
  // literal would end there.
  std::string bytes;
  // Decides the rows that stop inside a key: "\x1b[" gives no key while true, and one kOtherKey of
  // 2 bytes when false.
  bool more_may_come;
  int key;  // 0: no key yet
  // Not compared where `key` is 0, since there is no decoded key to take it from.
  std::size_t length;
};

// The first key of each buffer, and how many bytes it takes.
const Case kCases[] = {
    {"letter", "a", true, 'a', 1},
    {"letter then more", "ab", true, 'a', 1},
    {"blank", " ", true, ' ', 1},
    {"tilde", "~", true, '~', 1},
    {"carriage return", "\r", true, kEnter, 1},
    {"line feed", "\n", true, kEnter, 1},
    {"cr lf is one enter", "\r\nx", true, kEnter, 2},
    {"cr cr is two", "\r\r", true, kEnter, 1},
    {"lf cr is two", "\n\r", true, kEnter, 1},
    {"delete", "\x7f", true, kBackspace, 1},
    {"ctrl h", "\x08", true, kBackspace, 1},
    {"lone esc may start a key", "\x1b", true, 0, 0},
    {"lone esc at the end", "\x1b", false, kEscape, 1},
    {"esc esc", "\x1b\x1b", true, kEscape, 1},
    {"esc then enter", "\x1b\r", true, kEscape, 1},
    {"alt and a letter", "\x1bx", true, kOtherKey, 2},
    {"alt and a blank", "\x1b ", true, kOtherKey, 2},
    {"alt and a digit then more", "\x1b" "5a", true, kOtherKey, 2},
    {"left csi", "\x1b[D", true, kLeftArrow, 3},
    {"left ss3", "\x1bOD", true, kLeftArrow, 3},
    {"left then letter", "\x1b[Dq", true, kLeftArrow, 3},
    {"up", "\x1b[A", true, kOtherKey, 3},
    {"right", "\x1b[C", true, kOtherKey, 3},
    {"home", "\x1b[H", true, kOtherKey, 3},
    {"ctrl left", "\x1b[1;5D", true, kOtherKey, 6},
    {"numbered left", "\x1b[1D", true, kOtherKey, 4},
    {"f5", "\x1b[15~", true, kOtherKey, 5},
    {"f1 ss3", "\x1bOP", true, kOtherKey, 3},
    {"linux console f1", "\x1b[[A", true, kOtherKey, 4},
    {"mouse report", "\x1b[M !!x", true, kMouseReport, 6},
    {"mouse report of control bytes", "\x1b[M\x01\x7f\x1b", true, kMouseReport, 6},
    {"mouse report cut off", "\x1b[M !", true, 0, 0},
    {"mouse report cut off at the end", "\x1b[M !", false, kOtherKey, 5},
    {"sgr mouse press", "\x1b[<0;12;5Mx", true, kMouseReport, 10},
    {"sgr mouse release", "\x1b[<0;112;25m", true, kMouseReport, 12},
    {"urxvt mouse report", "\x1b[32;12;5M", true, kMouseReport, 10},
    {"keypad enter is no mouse report", "\x1bOM", true, kOtherKey, 3},
    {"sgr mouse cut off", "\x1b[<0;12", true, 0, 0},
    {"csi cut off", "\x1b[", true, 0, 0},
    {"csi cut off at the end", "\x1b[", false, kOtherKey, 2},
    {"csi parameters cut off", "\x1b[1;5", true, 0, 0},
    {"csi parameters at the end", "\x1b[1;5", false, kOtherKey, 5},
    {"ss3 cut off", "\x1bO", true, 0, 0},
    {"linux f1 cut off", "\x1b[[", true, 0, 0},
    {"csi broken by esc", "\x1b[1\x1b[D", true, kOtherKey, 3},
    {"endless csi", "\x1b[" + std::string(40, '1'), true, kOtherKey, 42},
    {"two byte utf8", "\xc3\xa9x", true, 0x1000 + 0xe9, 2},
    {"three byte utf8", "\xe2\x82\xac", true, 0x1000 + 0x20ac, 3},
    {"four byte utf8", "\xf0\x9f\x98\x80", true, 0x1000 + 0x1f600, 4},
    {"overlong e acute", "\xe0\x83\xa9", true, kOtherKey, 3},
    {"surrogate half", "\xed\xa0\x80", true, kOtherKey, 3},
    {"past the last code point", "\xf4\x90\x80\x80", true, kOtherKey, 4},
    {"utf8 cut off", "\xe2\x82", true, 0, 0},
    {"utf8 cut off at the end", "\xe2\x82", false, kOtherKey, 2},
    {"utf8 broken by letter", "\xc3" "A", true, kOtherKey, 1},
    {"stray continuation", "\x80", true, kOtherKey, 1},
    {"invalid lead", "\xff", true, kOtherKey, 1},
    {"tab", "\t", true, kOtherKey, 1},
    {"nul", std::string(1, '\0'), true, kOtherKey, 1},
    {"ctrl c byte", "\x03", true, kOtherKey, 1},
};

// Holds no state: it only ties the rows of kCases to the test below, so a new row becomes a test
// of its own.
class DecodeKey : public ::testing::TestWithParam<Case> {};

// A row's key, or no key yet where the row has 0.
template <typename Row>
void expect_decoded(const std::optional<DecodedKey>& got, const Row& c) {
  if (c.key == 0) {
    EXPECT_FALSE(got.has_value());
  } else {
    // The assertion leaves this helper when there is no key, which keeps the lines below from
    // reading an empty optional.
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->key, c.key);
    EXPECT_EQ(got->length, c.length);
  }
}

TEST_P(DecodeKey, FirstKeyAndLength) {
  const Case& c = GetParam();
  // Without a third argument the character set is null, so bytes from 0x80 up are read as UTF-8
  // here.
  expect_decoded(decode_key(c.bytes, c.more_may_come), c);
}

// A row's name as a test name: letters and digits, the rest '_'.
template <typename Row>
std::string case_name(const ::testing::TestParamInfo<Row>& param) {
  std::string name = param.param.name;
  for (char& ch : name) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast. "cr
    // lf is one enter" becomes "cr_lf_is_one_enter".
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeKey, ::testing::ValuesIn(kCases), case_name<Case>);

// Bytes from 0x80 up as the locale's character set has them: UTF-8, or one
// byte a character. An xterm as it comes sends Alt+B as C3 A2 in UTF-8 (a
// typed a circumflex) and as E2 in Latin-1; only Esc + b tells it apart.
struct EightBitCase {
  const char* name;
  const char* charset;  // nullptr: UTF-8
  std::string bytes;
  bool more_may_come;
  int key;  // 0: no key yet
  std::size_t length;
};

const EightBitCase kEightBitCases[] = {
    {"utf8 a circumflex", nullptr, "\xc3\xa2", true, 0x1000 + 0xe2, 2},
    {"utf8 latin1 e acute may be cut off", nullptr, "\xe9", true, 0, 0},
    {"utf8 latin1 e acute at the end", nullptr, "\xe9", false, kOtherKey, 1},
    {"utf8 latin1 byte then a letter", nullptr, "\xe2" "b", true, kOtherKey, 1},
    {"latin1 e acute", "ISO-8859-1", "\xe9", true, 0x1000 + 0xe9, 1},
    {"latin1 sharp s", "ISO-8859-1", "\xdf", true, 0x1000 + 0xdf, 1},
    {"latin1 utf8 bytes are two letters", "ISO-8859-1", "\xc3\xa9", true, 0x1000 + 0xc3, 1},
    {"latin1 c1 control", "ISO-8859-1", "\x9b" "D", true, kOtherKey, 1},
    {"latin1 ascii as ever", "ISO-8859-1", "a\xe9", true, 'a', 1},
    {"latin1 left arrow as ever", "ISO-8859-1", "\x1b[D", true, kLeftArrow, 3},
    {"latin1 alt as esc and a letter", "ISO-8859-1", "\x1b" "b", true, kOtherKey, 2},
    {"cp1252 s caron", "WINDOWS-1252", "\x8a", true, 0x1000 + 0x160, 1},
    {"cp1252 euro sign", "WINDOWS-1252", "\x80", true, 0x1000 + 0x20ac, 1},
    {"cp1252 byte it leaves out", "WINDOWS-1252", "\x81", true, kOtherKey, 1},
    {"latin9 euro sign", "ISO-8859-15", "\xa4", true, 0x1000 + 0x20ac, 1},
    {"latin9 oe ligature", "ISO-8859-15", "\xbc", true, 0x1000 + 0x152, 1},
};

// A fixture of its own, because gtest ties a fixture to one parameter type and these rows carry a
// character set as well.
class DecodeEightBit : public ::testing::TestWithParam<EightBitCase> {};

TEST_P(DecodeEightBit, FirstKeyAndLength) {
  const EightBitCase& c = GetParam();
  // Lives until the end of the test because decode_key gets a pointer into it. Left empty, it
  // gives a null pointer below, which means UTF-8.
  std::optional<ByteCharset> set;
  if (c.charset != nullptr) {
    set = byte_charset(c.charset);
    // A set that cannot be loaded ends this row here with its name, rather than letting it run on
    // as UTF-8 and fail with a misleading key.
    ASSERT_TRUE(set.has_value()) << "iconv does not know " << c.charset;
  }
  expect_decoded(decode_key(c.bytes, c.more_may_come, set ? &*set : nullptr), c);
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeEightBit, ::testing::ValuesIn(kEightBitCases), case_name<EightBitCase>);

// The keyboard takes the set it is given: the same bytes, other keys.
TEST(KeyInput, BytesFromTheHighHalfAreReadInTheKeyboardsCharset) {
  const std::string typed = "Jos\xe9 M\xfcller";
  KeyInput latin1;
  latin1.charset = byte_charset("ISO-8859-1");
  ASSERT_TRUE(latin1.charset.has_value());
  KeyInput utf8;
  std::vector<int> got_latin1, got_utf8;
  // One fixed time serves every call, so no wait can run out in this test.
  const auto now = KeyInput::Clock::now();
  // The pairs hold pointers, so the loop fills the inputs and vectors declared above and not
  // copies of them.
  for (auto [in, got] : {std::pair{&latin1, &got_latin1}, std::pair{&utf8, &got_utf8}}) {
    add_read(*in, typed);
    // Tells take_key that nothing more will come, so the loop can empty the buffer without waiting
    // for the rest of a key.
    in->ended = true;
    while (const auto k = take_key(*in, now, kEscWait)) got->push_back(*k);
  }
  EXPECT_EQ(got_latin1, (std::vector<int>{'J', 'o', 's', character_key(0xe9), ' ', 'M', character_key(0xfc), 'l',
                                          'l', 'e', 'r'}));
  // In UTF-8 each of those bytes is broken by the letter after it.
  EXPECT_EQ(got_utf8, (std::vector<int>{'J', 'o', 's', kOtherKey, ' ', 'M', kOtherKey, 'l', 'l', 'e', 'r'}));
}

// Holds even when no more bytes can come. The loop in decode_all relies on it to stop.
TEST(DecodeKeyEmpty, GivesNothing) {
  EXPECT_FALSE(decode_key("", true).has_value());
  EXPECT_FALSE(decode_key("", false).has_value());
}

// Every key of a buffer that is complete, as the key wait takes them.
std::vector<int> decode_all(std::string bytes) {
  std::vector<int> keys;
  while (const auto d = decode_key(bytes, false)) {
    keys.push_back(d->key);
    // A key is at least one byte long, so each round shortens the buffer and the loop ends.
    bytes.erase(0, d->length);
  }
  return keys;
}

TEST(DecodeKeyStream, MixedKeysComeOutInOrder) {
  // Ten keys from 17 bytes: CR LF is one Enter, C3 A9 one character, and Esc + z one ignored key.
  // The last Esc counts as kEscape only because decode_all says that no more bytes can come.
  const std::vector<int> want = {'1', kOtherKey, 'b', kLeftArrow, kBackspace, kEnter,
                                 character_key(0xe9), kOtherKey, kEnter, kEscape};
  EXPECT_EQ(decode_all("1\x1b[Ab\x1bOD\x7f\r\n\xc3\xa9\x1bz\n\x1b"), want);
}

// Reads as they come over a link: after `ms` milliseconds, `bytes`.
struct Read {
  // Counted from the start of the arrival, not from the read before: reads at 0, 70 and 140 are 70
  // ms apart. Reads are listed in rising order.
  int ms;
  std::string bytes;
};

struct Arrival {
  const char* name;
  std::vector<Read> reads;
  int wait_ms;
  std::vector<int> keys;
};

// Keys are taken whenever a read comes and, at the end, once every wait is over.
std::vector<int> keys_of(const Arrival& a) {
  KeyInput in;
  // Any fixed point will do, since take_key is handed the time and only differences matter.
  const KeyInput::Clock::time_point start{};
  std::vector<int> keys;
  const auto take_all = [&](int ms) {
    while (const auto k = take_key(in, start + std::chrono::milliseconds(ms), std::chrono::milliseconds(a.wait_ms))) {
      keys.push_back(*k);
    }
  };
  for (const Read& r : a.reads) {
    // Time has passed since the last read, so a cut-off key whose wait is over must be settled
    // before new bytes join it. With a wait of 100, an Esc read at 0 is taken here at 150 as
    // kEscape, and the "[A" that follows is then two characters.
    take_all(r.ms);
    add_read(in, r.bytes);
    // Taking again at the same time starts the wait of a key this read has cut off.
    take_all(r.ms);
  }
  // Far beyond the latest read (150 ms) plus the longest wait (200 ms) in the cases; a new case
  // has to stay below it too.
  take_all(60000);
  return keys;
}

TEST(KeyInput, ASequenceCompletedWithinTheWaitIsOneKey) {
  // In "a wait counts from the first part" the Esc at 0 may wait until 100, and the "[" at 70 does
  // not extend that. At 140 "\x1b[" is given up as one kOtherKey, so D is a plain letter. Esc and
  // a letter are one chord within a read, but two keys when the letter comes in the next read,
  // even 5 ms later.
  const Arrival cases[] = {
      {"up in one read", {{0, "\x1b[A"}}, 100, {kOtherKey}},
      {"up split within the wait", {{0, "\x1b"}, {60, "[A"}}, 100, {kOtherKey}},
      {"up split beyond the wait", {{0, "\x1b"}, {150, "[A"}}, 100, {kEscape, '[', 'A'}},
      {"up split within a longer delay", {{0, "\x1b"}, {150, "[A"}}, 200, {kOtherKey}},
      {"delete split within the wait", {{0, "\x1b[3"}, {90, "~"}}, 100, {kOtherKey}},
      {"delete split beyond the wait", {{0, "\x1b[3"}, {110, "~"}}, 100, {kOtherKey, '~'}},
      {"left split in three", {{0, "\x1b"}, {30, "["}, {60, "D"}}, 100, {kLeftArrow}},
      {"a wait counts from the first part", {{0, "\x1b"}, {70, "["}, {140, "D"}}, 100, {kOtherKey, 'D'}},
      {"lone esc", {{0, "\x1b"}}, 100, {kEscape}},
      {"esc then a letter in the next read", {{0, "\x1b"}, {5, "9"}}, 100, {kEscape, '9'}},
      {"esc then a sequence in the next read", {{0, "\x1b"}, {5, "\x1b[D"}}, 100, {kEscape, kLeftArrow}},
      {"alt chord in one read", {{0, "a\x1b" "bc"}}, 100, {'a', kOtherKey, 'c'}},
      {"no wait at all", {{0, "\x1b"}, {1, "[A"}}, 0, {kEscape, '[', 'A'}},
      {"mouse report split", {{0, "\x1b[M"}, {20, " !!"}}, 100, {}},
      // At a key wait, too, a mouse report is no key press.
      {"wheel turn", {{0, "\x1b[M`!!"}}, 100, {}},
      {"pointer moves, then a blank", {{0, "\x1b[MC!!\x1b[MC\"!"}, {40, " "}}, 100, {' '}},
      {"sgr reports around a letter", {{0, "\x1b[<35;10;5Mx\x1b[<0;10;5m"}}, 100, {'x'}},
      {"sgr report split", {{0, "\x1b[<35;1"}, {30, "0;5M"}}, 100, {}},
  };
  for (const Arrival& a : cases) EXPECT_EQ(keys_of(a), a.keys) << a.name;
}

TEST(KeyInput, ALongPasteComesOutWholeWhileTakenBytesAreDropped) {
  KeyInput in;
  const auto now = KeyInput::Clock::now();
  std::string got;
  // Each round adds 3000 letters and takes 2000, so 1000 more are left over each time, up to 5000
  // for the last loop to take.
  for (int chunk = 0; chunk < 5; ++chunk) {
    add_read(in, std::string(3000, static_cast<char>('a' + chunk)));
    // Part of each chunk is left for the next read to come behind.
    for (int i = 0; i < 2000; ++i) got += static_cast<char>(*take_key(in, now, kEscWait));
  }
  while (const auto k = take_key(in, now, kEscWait)) got += static_cast<char>(*k);
  std::string want;
  for (int chunk = 0; chunk < 5; ++chunk) want += std::string(3000, static_cast<char>('a' + chunk));
  EXPECT_EQ(got, want);
  // With nothing dropped the buffer would hold all 15000 bytes. How much is dropped, and when, is
  // left open.
  EXPECT_LT(in.bytes.size(), want.size());
}

// The whole value has to be digits from 0 to 60000. A sign, a leading blank, a unit or 60001 gives
// the default of 100, while "0" is a real wait of none.
TEST(EscWait, EscdelayInMillisecondsOrTheDefault) {
  const struct {
    const char* value;
    long ms;
  } cases[] = {
      {nullptr, 100}, {"", 100}, {"250", 250}, {"0", 0}, {"1000", 1000}, {"60000", 60000},
      {"60001", 100}, {"-5", 100}, {"12ms", 100}, {" 12", 100}, {"abc", 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(esc_wait(c.value).count(), c.ms) << (c.value != nullptr ? c.value : "unset");
  }
}

}  // namespace
}  // namespace ffl
