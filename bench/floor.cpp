// The least a program can do for keys typed through a pipe: read every key,
// then make the same saves through the same file layer (so with the same
// flushes), each file in one write. The contents are those a real run left
// in the folder named by the first argument.
//
// The set-up: the two empty files of the new year in one save, as NEW YEAR
// makes them, then the owner file and the player file. With --season, then
// three weeks, each: the week's statistics, the owner, player and weekly
// totals files and the week's folder in the ledger in one save, an owner and
// a player update, and five printouts appended in one write and flush each. With COUNTS, the file layer's writes,
// flushes and renames are written there.
//
//   ffleague_floor [--season] REFERENCE_FOLDER [COUNTS] < keys

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/file_calls.h"
#include "storage/files.h"
#include "storage/ledger_paths.h"

namespace {

constexpr int kWeeks = 3;
constexpr int kPrintoutsPerWeek = 5;
// The league's files: a save of several is completed only in a folder that names them.
constexpr std::string_view kLeagueFiles[] = {"OWNERFBL", "FBPLAYER", "FBSTATS.TMP", "DAYFBTOT.TMP"};

// An empty data file holds just the terminator, the last line of a full one.
std::string last_line(const std::string& file) {
  const std::size_t end = file.size() >= 2 ? file.size() - 2 : 0;
  const std::size_t start = file.rfind("\r\n", end == 0 ? 0 : end - 1);
  return start == std::string::npos ? file : file.substr(start + 2);
}

// The lines of `file`, each with its line end.
std::vector<std::string_view> lines_of(std::string_view file) {
  std::vector<std::string_view> lines;
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::size_t n = end == std::string_view::npos ? file.size() : end + 1;
    lines.push_back(file.substr(0, n));
    file.remove_prefix(n);
  }
  return lines;
}

// Lines [from, to) of `lines` in one write.
void append_lines(const ffl::DataDir& dir, std::string_view name, const std::vector<std::string_view>& lines,
                  std::size_t from, std::size_t to) {
  std::string bytes;
  for (std::size_t i = from; i < to && i < lines.size(); ++i) bytes += lines[i];
  if (bytes.empty()) return;
  // Flushed, as a printout must be on the disk before it is told as printed.
  ffl::append_data_file(dir, name, bytes);
}

// The week's folder of the ledger as the reference run left it, each file
// with the data file whose mode it keeps; inside `inside` when the folder
// of weeks is built around it.
struct WeekEntry {
  std::vector<std::string> paths, contents;
  std::vector<std::string_view> bits_of;
};

WeekEntry read_week_entry(const ffl::DataDir& reference, long week) {
  constexpr std::string_view kWeekFiles[] = {"FBSTATS.TMP", "DAYFBTOT.TMP"};
  WeekEntry entry;
  const std::string folder = ffl::week_path(week) + "/";
  const auto add = [&](const std::string& path, std::string_view bits_of) {
    if (ffl::entry_kind(reference, folder + path) != ffl::Entry::kFile) return;
    entry.paths.push_back(path);
    entry.contents.push_back(ffl::read_data_file(reference, folder + path));
    entry.bits_of.push_back(bits_of);
  };
  for (const std::string_view name : kWeekFiles) add(std::string(name), name);
  for (const std::string_view name : kLeagueFiles) add("BEFORE/" + std::string(name), name);
  add("WEEK.TXT", {});
  return entry;
}

void save_week(const ffl::DataDir& here, std::span<const ffl::NewContents> files, const WeekEntry& entry, long week) {
  const bool first = week == 1;
  const std::string inside = first ? ffl::week_folder_name(week) + "/" : "";
  std::vector<std::string> paths;
  std::vector<ffl::FolderFile> folder;
  for (const std::string& path : entry.paths) paths.push_back(inside + path);
  for (std::size_t i = 0; i < paths.size(); ++i) folder.push_back({paths[i], entry.contents[i], entry.bits_of[i]});
  ffl::Save save = ffl::begin_save(here);
  for (const ffl::NewContents& f : files) ffl::stage_file(save, f.name, f.contents);
  if (first) {
    ffl::stage_folder(save, ffl::kStagedWeeksFolder, ffl::kWeeksFolder, folder);
  } else {
    ffl::stage_folder(save, ffl::staged_week_path(week), ffl::week_path(week), folder);
  }
  ffl::commit_save(save);
}

void play_weeks(const ffl::DataDir& reference, const ffl::DataDir& here, const std::string& owners,
                const std::string& players) {
  const std::string stats = ffl::read_data_file(reference, "FBSTATS.TMP");
  const std::string totals = ffl::read_data_file(reference, "DAYFBTOT.TMP");
  const std::string printer = ffl::read_data_file(reference, "PRINTER.TXT");
  const std::vector<std::string_view> printed = lines_of(printer);
  const std::size_t per_printout = printed.size() / (kWeeks * kPrintoutsPerWeek) + 1;
  std::vector<WeekEntry> entries;
  for (int week = 1; week <= kWeeks; ++week) entries.push_back(read_week_entry(reference, week));
  std::size_t next_line = 0;
  for (int week = 1; week <= kWeeks; ++week) {
    const ffl::NewContents results[] = {
        {"FBSTATS.TMP", stats}, {"OWNERFBL", owners}, {"FBPLAYER", players}, {"DAYFBTOT.TMP", totals}};
    save_week(here, results, entries[static_cast<std::size_t>(week - 1)], week);
    ffl::replace_data_file(here, "OWNERFBL", owners);
    ffl::replace_data_file(here, "FBPLAYER", players);
    for (int p = 0; p < kPrintoutsPerWeek; ++p, next_line += per_printout) {
      append_lines(here, "PRINTER.TXT", printed, next_line, next_line + per_printout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool season = argc >= 2 && std::strcmp(argv[1], "--season") == 0;
  const int first = season ? 2 : 1;
  if (argc <= first || argc > first + 2) {
    std::fputs("usage: ffleague_floor [--season] REFERENCE_FOLDER [COUNTS] < keys\n", stderr);
    return 2;
  }
  const ffl::DataDir reference{argv[first]};
  const char* counts = argc == first + 2 ? argv[first + 1] : nullptr;
  const std::string owners = ffl::read_data_file(reference, "OWNERFBL");
  const std::string players = ffl::read_data_file(reference, "FBPLAYER");

  char buf[4096];
  long keys = 0;
  for (ssize_t n; (n = read(STDIN_FILENO, buf, sizeof buf)) > 0;) keys += n;

  const ffl::DataDir here{".", {}, kLeagueFiles};
  const std::string empty_owners = last_line(owners);
  const std::string empty_players = last_line(players);
  const ffl::NewContents empty[] = {{"OWNERFBL", empty_owners}, {"FBPLAYER", empty_players}};
  ffl::replace_data_files(here, empty);
  ffl::replace_data_file(here, "OWNERFBL", owners);
  ffl::replace_data_file(here, "FBPLAYER", players);
  if (season) play_weeks(reference, here, owners, players);
  const ffl::bench::FileCalls calls = ffl::bench::take_file_calls();
  if (counts != nullptr) {
    FILE* f = std::fopen(counts, "w");
    if (f == nullptr) return 1;
    std::fprintf(f, "%ld %ld %ld %ld\n", calls.writes, calls.file_flushes, calls.folder_flushes, calls.renames);
    if (std::fclose(f) != 0) return 1;
  }
  return keys > 0 ? 0 : 1;
}
