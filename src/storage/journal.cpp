#include "storage/journal.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "storage/ledger_paths.h"

namespace ffl {
namespace {

constexpr std::string_view kFirstFormat = "FFLEAGUE SAVE 1\n";
constexpr std::string_view kFormat = "FFLEAGUE SAVE 2\n";
static_assert(kFirstFormat.size() == kFormat.size(), "one length of format line, taken off either");

// FNV-1a: a torn or mixed-up journal fails it.
std::uint32_t checksum(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (const char c : bytes) {
    // Without the cast a negative char would sign-extend and flip the upper 24 bits of `h`, so the
    // sum would depend on the platform's char.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

// The same in 64 bits, for files and folders.
std::uint64_t wide_checksum(std::string_view bytes, std::uint64_t h) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

template <typename Number>
std::string number_text(Number v, int base = 10) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v, base).ptr;
  return std::string(buf, end);
}

// The whole of `text` as a number, or nothing.
template <typename Number>
std::optional<Number> number_of(std::string_view text, int base = 10) {
  Number v{};
  const char* const end = text.data() + text.size();
  const auto got = std::from_chars(text.data(), end, v, base);
  if (text.empty() || got.ec != std::errc() || got.ptr != end) return std::nullopt;
  return v;
}

// Takes one line off the front of `rest`, without its line feed.
std::optional<std::string_view> take_line(std::string_view& rest) {
  const std::size_t nl = rest.find('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  const std::string_view line = rest.substr(0, nl);
  rest.remove_prefix(nl + 1);
  return line;
}

std::optional<Fingerprint> fingerprint_line(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const auto size = number_of<std::uint64_t>(line.substr(0, blank));
  const auto sum = number_of<std::uint64_t>(line.substr(blank + 1), 16);
  if (!size || !sum) return std::nullopt;
  return Fingerprint{*size, *sum};
}

// The renames of a body whose checksum held, after its format line.
std::optional<std::vector<Rename>> renames_of(std::string_view rest, bool fingerprinted) {
  std::vector<Rename> renames;
  while (!rest.empty()) {
    const auto from = take_line(rest);
    const auto to = take_line(rest);
    if (!from || !to || !fits_journal(*from) || !fits_journal(*to)) return std::nullopt;
    Rename r{std::string(*from), std::string(*to)};
    if (fingerprinted) {
      const auto line = take_line(rest);
      if (!line || !(r.staged = fingerprint_line(*line))) return std::nullopt;
    }
    renames.push_back(std::move(r));
  }
  return renames;
}

// A name the program makes from digits, letters and dashes (a date, a
// number): never a path of its own.
bool is_plain_name(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
  });
}

// `text` with `prefix` and `suffix` taken off, or nothing when it lacks either.
std::optional<std::string_view> between(std::string_view text, std::string_view prefix, std::string_view suffix) {
  if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix)) {
    return std::nullopt;
  }
  return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

// NAME.NEW -> NAME, for a data file of the league.
bool staged_league_file(const Rename& r, const JournalScope& scope) {
  return std::find(scope.names.begin(), scope.names.end(), r.to) != scope.names.end() && r.from == r.to + ".NEW";
}

// .season-X.part -> season-X
bool season_copy(const Rename& r, const JournalScope&) {
  const auto staged = between(r.from, ".season-", ".part");
  const auto named = between(r.to, "season-", "");
  return staged && named && *staged == *named && is_plain_name(*named);
}

// The staged file beside a link's target -> the target.
bool link_target(const Rename& r, const JournalScope& scope) {
  return std::any_of(scope.links.begin(), scope.links.end(),
                     [&](const Rename& link) { return link.from == r.from && link.to == r.to; });
}

// A shape of the ledger's, which its paths tell (storage/ledger_paths.h).
template <bool (*kShape)(const Rename&)>
bool ledger_shape(const Rename& r, const JournalScope&) {
  return kShape(r);
}

// Every rename a save of this program makes has one of these shapes.
using RenameShape = bool (*)(const Rename&, const JournalScope&);
constexpr RenameShape kOurRenames[] = {
    staged_league_file,
    season_copy,
    link_target,
    ledger_shape<is_staged_week>,        // weeks/.NN.part -> weeks/NN
    ledger_shape<is_staged_ledger>,      // .weeks.part -> weeks
    ledger_shape<is_undone_week>,        // weeks/NN -> weeks/NN.undone-STAMP
    ledger_shape<is_moved_weekly_file>,  // FBSTATS.TMP -> weeks/NN.undone-STAMP/FBSTATS.TMP
    ledger_shape<is_ledger_to_season>,   // weeks -> season-STAMP/weeks
};

}  // namespace

Fingerprint fingerprint_of(std::string_view bytes, Fingerprint so_far) {
  return {so_far.size + bytes.size(), wide_checksum(bytes, so_far.sum)};
}

Fingerprint fingerprint_of_folder(std::vector<FolderEntry> entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  Fingerprint folder;
  for (const FolderEntry& e : entries) {
    folder.size += e.print.size;
    const std::string line = e.name + '\0' + number_text(e.print.size) + ' ' + number_text(e.print.sum, 16) + '\n';
    folder.sum = wide_checksum(line, folder.sum);
  }
  return folder;
}

// encode_journal writes paths unchecked. The path "a\nb" would add a line, and decode_journal
// would then find an odd line or a wrong count and refuse the journal.
bool fits_journal(std::string_view path) {
  return !path.empty() && path.find('\n') == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

std::string encode_journal(std::span<const Rename> renames) {
  std::string out(kFormat);
  for (const Rename& r : renames) {
    const Fingerprint staged = r.staged.value_or(Fingerprint{});
    out.append(r.from).append("\n").append(r.to).append("\n");
    out.append(number_text(staged.size)).append(" ").append(number_text(staged.sum, 16)).append("\n");
  }
  const std::uint32_t sum = checksum(out);
  out.append(number_text(renames.size())).append(" ").append(number_text(sum, 16)).append("\n");
  return out;
}

std::optional<std::vector<Rename>> decode_journal(std::string_view bytes) {
  if (bytes.size() < 2 || bytes.back() != '\n') return std::nullopt;
  const std::size_t last = bytes.rfind('\n', bytes.size() - 2);
  if (last == std::string_view::npos) return std::nullopt;
  const std::string_view body = bytes.substr(0, last + 1);
  const std::string_view tail = bytes.substr(last + 1, bytes.size() - last - 2);
  const bool fingerprinted = body.starts_with(kFormat);
  if (!fingerprinted && !body.starts_with(kFirstFormat)) return std::nullopt;

  const std::size_t blank = tail.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const auto count = number_of<std::size_t>(tail.substr(0, blank));
  const auto sum = number_of<std::uint32_t>(tail.substr(blank + 1), 16);
  if (!count || !sum || *sum != checksum(body)) return std::nullopt;

  auto renames = renames_of(body.substr(kFormat.size()), fingerprinted);
  if (!renames || renames->size() != *count) return std::nullopt;
  return renames;
}

bool journal_rename_is_ours(const Rename& rename, const JournalScope& scope) {
  return std::any_of(std::begin(kOurRenames), std::end(kOurRenames),
                     [&](RenameShape shape) { return shape(rename, scope); });
}

}  // namespace ffl
