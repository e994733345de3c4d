#include "storage/journal.h"

#include <charconv>
#include <cstdint>

#include "storage/ledger_paths.h"

namespace ffl {
namespace {

constexpr std::string_view kMagic = "FFLEAGUE SAVE 1\n";

// FNV-1a: a torn or mixed-up journal fails it.
std::uint32_t checksum(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

std::string hex(std::uint32_t v) {
  char buf[8];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, 16).ptr;
  return std::string(buf, end);
}

// Takes one line off the front of `rest`, without its line feed.
std::optional<std::string_view> take_line(std::string_view& rest) {
  const std::size_t nl = rest.find('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(0, nl);
  rest.remove_prefix(nl + 1);
  return line;
}

}  // namespace

// The ledger's folders take only the ledger's own renames; the others are
// the league files' own.
bool takes_rename(const Rename& r) {
  return (!is_in_ledger(r.from) && !is_in_ledger(r.to)) || is_ledger_rename(r);
}

bool fits_journal(std::string_view path) {
  return !path.empty() && path.find('\n') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

std::string encode_journal(std::span<const Rename> renames) {
  std::string out(kMagic);
  for (const Rename& r : renames) {
    out += r.from;
    out += '\n';
    out += r.to;
    out += '\n';
  }
  const std::uint32_t sum = checksum(out);
  out += std::to_string(renames.size());
  out += ' ';
  out += hex(sum);
  out += '\n';
  return out;
}

std::optional<std::vector<Rename>> decode_journal(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.back() != '\n') return std::nullopt;
  const std::size_t last = bytes.rfind('\n', bytes.size() - 2);
  if (last == std::string_view::npos) return std::nullopt;
  const std::string_view body = bytes.substr(0, last + 1);
  const std::string_view tail = bytes.substr(last + 1, bytes.size() - last - 2);
  if (body.substr(0, kMagic.size()) != kMagic) return std::nullopt;

  const std::size_t blank = tail.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  std::size_t count = 0;
  std::uint32_t sum = 0;
  const char* const end = tail.data() + tail.size();
  const auto got_count = std::from_chars(tail.data(), tail.data() + blank, count);
  const auto got_sum = std::from_chars(tail.data() + blank + 1, end, sum, 16);
  if (got_count.ec != std::errc() || got_count.ptr != tail.data() + blank || got_sum.ec != std::errc() ||
      got_sum.ptr != end || sum != checksum(body)) {
    return std::nullopt;
  }

  std::string_view rest = body.substr(kMagic.size());
  std::vector<Rename> renames;
  while (!rest.empty()) {
    const auto from = take_line(rest);
    const auto to = take_line(rest);
    if (!from || !to || !fits_journal(*from) || !fits_journal(*to)) return std::nullopt;
    renames.push_back({std::string(*from), std::string(*to)});
    if (!takes_rename(renames.back())) return std::nullopt;
  }
  if (renames.size() != count) return std::nullopt;
  return renames;
}

}  // namespace ffl
