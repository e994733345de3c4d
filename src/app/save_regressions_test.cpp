// What a hostile or unlucky disk did to the saves, one row each, done as it
// was found: a journal written by hand, failed stats, a kill then a failed
// stat, another league's file, links and modes, a double fault at the
// commit, the order of flushes, owner, group and ACL, a torn terminator, the
// ledger of weeks through a link and its copy of the owner file.
// Whatever the row does, every file outside the league stays as it was,
// the league is all as it was or all new, and a week done again after an
// error is counted once.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/stats_modes.h"
#include "entry/input_owners.h"
#include "entry/new_year.h"
#include "league/league_folder.h"
#include "reports/telephone_list.h"
#include "reports/weekly_report.h"
#include "screens/error_handlers.h"
#include "storage/journal.h"
#include "testing/acl_bytes.h"
#include "testing/file_faults.h"
#include "testing/harness.h"
#include "testing/local_time.h"
#include "testing/small_season.h"
#include "weekly/game_stats.h"

namespace ffl {
namespace {

namespace fs = std::filesystem;
using testing::Files;
using testing::Script;
using testing::TempFolder;
using Step = SystemStep;

constexpr uid_t kNobody = 65534;
bool is_root() { return ::geteuid() == 0; }

std::tm at_six_thirteen() {
  return testing::local_time(2026, 12, 22, 6, 13);
}

// The writers the rows use, with what is typed into each.
struct Writer {
  Operation operation = nullptr;  // none: the row writes nothing of the league's
  ErrorHandler handler = main_error_handler;
  std::vector<std::string_view> lines{};
};
const Writer kNone{};
const Writer kNewYear{[](Session& s) { new_year_by(s, at_six_thirteen); }, main_error_handler, {"Y"}};
const Writer kInputOwners{input_team_owners, main_error_handler, {"CAL", "555-0103", "RAMS", "N"}};
// The quarterback's week: 25 + 280 + 3 * 10 - 2 * 3 = 329 points.
const Writer kGameStats{enter_game_stats, main_error_handler, {"OCT 8", "", "25", "280", "3", "2", "N"}};
const Writer kWeeklyReport{print_weekly_player_stats, print_menu_error_handler, {}};

testing::Outcome run_writer(const Writer& w, const fs::path& folder, StepHook steps = {}) {
  Session session = testing::make_session(folder);
  session.data.steps = steps;
  Script script;
  for (std::string_view line : w.lines) script.line(line);
  // Keys for the closing key waits: the notice or the handler's message.
  script.key('x').key('x');
  return testing::run_operation(session, w.operation, script, w.handler);
}

// Starts the program in the folder as its main does: the lock, then a save
// cut off put right. What the start found.
Recovery start_in(const fs::path& folder, StepHook steps = {}) {
  Recovery found = Recovery::kDone;
  const int lock = open_league_folder(league_data_dir(folder, steps), &found);
  EXPECT_GE(lock, 0);
  ::close(lock);
  return found;
}

// The league as its files read, through links: the data files and each
// season copy's files.
Files league_state(const fs::path& folder) {
  Files state;
  for (const auto& [name, bytes] : testing::small_season()) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) state[name] = testing::read_file(folder / name);
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("season-")) continue;
    for (const auto& [file, bytes] : testing::files_in(entry.path())) state[name + "/" + file] = bytes;
  }
  return state;
}

// What a save left that is not in place: a journal, a staged file or folder.
std::set<std::string> leftovers(const fs::path& folder) {
  std::set<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "SAVING.JNL" || name.ends_with(".NEW") || name.ends_with(".part")) left.insert(name);
  }
  return left;
}

// A file as someone else would see it changed: its bytes, mode and owners.
struct Seen {
  std::string bytes;
  mode_t mode;
  uid_t uid;
  gid_t gid;
  bool operator==(const Seen&) const = default;
};
std::map<std::string, Seen> outside_state(const fs::path& folder) {
  std::map<std::string, Seen> state;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat st {};
    ::lstat(entry.path().c_str(), &st);
    const bool file = S_ISREG(st.st_mode);
    state[fs::relative(entry.path(), folder).string()] = {file ? testing::read_file(entry.path()) : "",
                                                          static_cast<mode_t>(st.st_mode), st.st_uid, st.st_gid};
  }
  return state;
}

struct Case {
  TempFolder league;
  TempFolder outside;
};

struct Row {
  const char* what;
  Writer writer;               // whose whole run makes the league's new state
  bool counted;                // the row ends with the writer's work done once
  bool journal_kept;           // the row ends with a journal that must not be completed
  void (*set_up)(Case&);       // the files outside the league, if any
  void (*act)(Case&);          // what the row does
};

using testing::FailWhere;
using testing::fail_where;
using testing::tell_where;
using testing::where;

// Renames out of the folder and into it, by absolute paths and by "../",
// in a journal with a good checksum: the start refuses it and renames
// nothing; a running program reads nothing past it; the sheet modes never
// look at one in the sheet's folder.
std::string hostile_journal(const Case& c) {
  const std::string out = c.outside.path.string();
  const std::string up = "../" + c.outside.path.filename().string();
  const Files& season = testing::small_season();
  const Rename renames[] = {
      {out + "/secret", "OWNERFBL", fingerprint_of("someone else's telephones\n")},
      {"FBPLAYER", out + "/FBPLAYER", fingerprint_of(season.at("FBPLAYER"))},
      {up + "/secret", "DAYFBTOT.TMP", fingerprint_of("someone else's telephones\n")},
      {"FBSTATS.TMP", up + "/stats", fingerprint_of(season.at("FBSTATS.TMP"))},
  };
  return encode_journal(renames);
}

void put_another_users_secret(Case& c) {
  c.outside.put("secret", "someone else's telephones\n");
  if (is_root()) {
    ASSERT_EQ(::chown((c.outside / "secret").c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(::chmod((c.outside / "secret").c_str(), 0600), 0);
  // A sheet's folder, with the journal in it.
  fs::create_directory(c.outside / "dl");
  c.outside.put("dl/SAVING.JNL", hostile_journal(c));
  c.outside.put("dl/week.csv", "NOT,A,SHEET\r\n");
}

void journal_naming_other_files(Case& c) {
  const std::string journal = hostile_journal(c);
  const DataDir data = league_data_dir(c.league.path);
  EXPECT_EQ(write_stats_template(data, c.outside / "dl" / "out.csv").status, 0);
  EXPECT_EQ(import_stats(data, c.outside / "dl" / "week.csv", "OCT 8").status, 1);
  fs::remove(c.outside / "dl" / "out.csv");

  c.league.put("SAVING.JNL", journal);
  EXPECT_EQ(start_in(c.league.path), Recovery::kNotOurs);
  // One placed while the program runs: choice 8 reads the owner file.
  const testing::Outcome listed = run_writer({owner_telephone_list, telephone_list_error_handler, {}}, c.league.path);
  ASSERT_FALSE(listed.waits.empty());
  EXPECT_EQ(text_at(listed.waits.back(), 10, 10, 20), "AN ERROR HAS OCCURED");
  EXPECT_EQ(c.league.get("SAVING.JNL"), journal);
  EXPECT_EQ(c.outside.get("dl/SAVING.JNL"), journal);
}

// The stat of NEW YEAR's look for a season to keep and each of its look at
// the files it copies fails: an error, nothing changed, and done again the
// copy is whole.
void new_years_stats_fail(Case& c) {
  for (int at = 1; at <= 7; ++at) {
    SCOPED_TRACE("stat " + std::to_string(at));
    FileFaults faults{at, EIO};
    const testing::Outcome out = run_writer(kNewYear, c.league.path, testing::hook(&faults));
    ASSERT_GE(faults.seen.size(), static_cast<std::size_t>(at));
    EXPECT_EQ(faults.seen[static_cast<std::size_t>(at - 1)].step, Step::kStat);
    EXPECT_TRUE(testing::shows_failure(out));
    EXPECT_EQ(league_state(c.league.path), testing::small_season());
  }
  EXPECT_FALSE(testing::shows_failure(run_writer(kNewYear, c.league.path)));
}

// Killed at the game-stats save's second rename, then the journal's
// fstat fails at the next start: the journal and its staged files stay,
// and the start after that completes the save.
void killed_then_journal_stat_fails(Case& c) {
  const pid_t pid = fork();
  if (pid == 0) {
    int renames = 0;
    run_writer(kGameStats, c.league.path,
               {nullptr, &renames, [](void* count, SystemStep step, std::string_view) {
                  if (step == Step::kRename && ++*static_cast<int*>(count) == 2) std::raise(SIGKILL);
                }});
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  FailWhere fstat{Step::kStat, "SAVING.JNL", EIO, 1};
  EXPECT_EQ(start_in(c.league.path, where(fstat)), Recovery::kNotCompleted);
  EXPECT_TRUE(leftovers(c.league.path).count("SAVING.JNL"));
  EXPECT_TRUE(leftovers(c.league.path).count("OWNERFBL.NEW"));
  EXPECT_EQ(start_in(c.league.path), Recovery::kDone);
}

// The template named after another league's owner file, while that
// league is open: refused, as is any file that is there.
void put_another_league(Case& c) { testing::put_files(c.outside, testing::small_season()); }

void template_over_another_league(Case& c) {
  const int lock = lock_data_folder(c.outside.path);
  ASSERT_GE(lock, 0);
  const ModeReport r = write_stats_template(league_data_dir(c.league.path), c.outside / "OWNERFBL");
  ::close(lock);
  EXPECT_EQ(r.status, 1);
}

// The weekly stats file, then the owner file, a link to another user's
// file: game stats and NEW YEAR refuse it (64) before writing anything.
void put_another_users_file(Case& c) {
  c.outside.put("passwd", "root:x:0:0:root:/root:/bin/sh\n");
  if (is_root()) {
    ASSERT_EQ(::chown((c.outside / "passwd").c_str(), kNobody, kNobody), 0);
  }
}

void link_to_another_users_file(Case& c) {
  if (!is_root()) {
    std::fprintf(stderr, "a link to another user's file: skipped, only the superuser can make one; CI runs as root\n");
    return;
  }
  for (const char* name : {"FBSTATS.TMP", "OWNERFBL"}) {
    SCOPED_TRACE(name);
    fs::remove(c.league / name);
    fs::create_symlink(c.outside / "passwd", c.league / name);
    const testing::Outcome out = run_writer(name == std::string("OWNERFBL") ? kNewYear : kGameStats, c.league.path);
    ASSERT_TRUE(testing::shows_failure(out));
    EXPECT_EQ(text_at(out.waits.back(), 10, 10, 33), "THIS IS THE ERROR CODE NUMBER  64");
    fs::remove(c.league / name);
    c.league.put(name, testing::small_season().at(name));
  }
}

// The modes a file of a save had, looked at before each step.
struct ModeWatch {
  fs::path path;
  std::set<mode_t> modes{};
};
StepHook watching(ModeWatch& watch) {
  return {nullptr, &watch, [](void* w, SystemStep, std::string_view) {
            ModeWatch& seen = *static_cast<ModeWatch*>(w);
            struct stat st {};
            if (::lstat(seen.path.c_str(), &st) == 0) seen.modes.insert(st.st_mode & 07777);
          }};
}

// Seen at some step, and never readable by more than its owner.
void expect_owner_only(const ModeWatch& watch) {
  EXPECT_FALSE(watch.modes.empty()) << watch.path;
  for (const mode_t m : watch.modes) EXPECT_EQ(m & ~0600u, 0u) << watch.path << " " << std::oct << m;
}

// At every step of a save the staged owner file is no more open than
// the file it becomes; a new owner file is its owner's only.
void staged_modes(Case& c) {
  ASSERT_EQ(::chmod((c.league / "OWNERFBL").c_str(), 0600), 0);
  ModeWatch watch{c.league / "OWNERFBL.NEW"};
  const mode_t umask = ::umask(0);
  run_writer(kInputOwners, c.league.path, watching(watch));
  expect_owner_only(watch);
  struct stat st {};
  ASSERT_EQ(::stat((c.league / "OWNERFBL").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // The first NEW YEAR of a league, whose owner file is new.
  TempFolder fresh;
  run_writer(kNewYear, fresh.path);
  ::umask(umask);
  ASSERT_EQ(::stat((fresh / "OWNERFBL").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The ledger of weeks follows links as the data files do: "weeks" a link of
// another user, or a link to another user's folder, is refused (64) before
// anything is written there or in the league.
void put_another_users_folder(Case& c) {
  fs::create_directory(c.outside / "theirs");
  if (is_root()) {
    ASSERT_EQ(::chown((c.outside / "theirs").c_str(), kNobody, kNobody), 0);
  }
}

void ledger_linked_to_another_user(Case& c) {
  if (!is_root()) {
    std::fprintf(stderr, "a ledger linked to another user: skipped, only the superuser can make one; CI runs as root\n");
    return;
  }
  fs::create_directory(c.league / "mine");
  const struct {
    const char* what;
    fs::path to;
    bool their_link;
  } links[] = {{"a link to their folder", c.outside / "theirs", false}, {"their link", c.league / "mine", true}};
  for (const auto& l : links) {
    SCOPED_TRACE(l.what);
    fs::create_directory_symlink(l.to, c.league / "weeks");
    if (l.their_link) {
      ASSERT_EQ(::lchown((c.league / "weeks").c_str(), kNobody, kNobody), 0);
    }
    const testing::Outcome out = run_writer(kGameStats, c.league.path);
    ASSERT_TRUE(testing::shows_failure(out));
    EXPECT_EQ(text_at(out.waits.back(), 10, 10, 33), "THIS IS THE ERROR CODE NUMBER  64");
    EXPECT_TRUE(fs::is_empty(l.to));
    fs::remove(c.league / "weeks");
  }
  fs::remove(c.league / "mine");
}

// A week's copy of a 0600 owner file is no more open than that at any step
// of the save, whatever the umask, and stays so.
void ledger_copy_modes(Case& c) {
  ASSERT_EQ(::chmod((c.league / "OWNERFBL").c_str(), 0600), 0);
  ModeWatch watch{c.league / ".weeks.part" / "01" / "BEFORE" / "OWNERFBL"};
  const mode_t umask = ::umask(0);
  EXPECT_FALSE(testing::shows_failure(run_writer(kGameStats, c.league.path, watching(watch))));
  ::umask(umask);
  expect_owner_only(watch);
  struct stat st {};
  ASSERT_EQ(::stat((c.league / "weeks/01/BEFORE/OWNERFBL").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The journal's flush fails, then so does its removal: it may yet be
// read, so no error is shown, and the next start completes the save.
void flush_then_remove_fail(Case& c) {
  struct Both {
    FailWhere flush{Step::kFlush, "SAVING.JNL", EIO, 1};
    FailWhere removal{Step::kRemove, "SAVING.JNL", EROFS, 3};
  } both;
  const StepHook hook{[](void* b) {
                        Both& faults = *static_cast<Both*>(b);
                        return fail_where(&faults.flush) + fail_where(&faults.removal);
                      },
                      &both, [](void* b, SystemStep step, std::string_view path) {
                        Both& faults = *static_cast<Both*>(b);
                        tell_where(&faults.flush, step, path);
                        tell_where(&faults.removal, step, path);
                      }};
  EXPECT_FALSE(testing::shows_failure(run_writer(kGameStats, c.league.path, hook)));
  EXPECT_EQ(both.flush.times + both.removal.times, 0);
  EXPECT_EQ(start_in(c.league.path), Recovery::kDone);
}

// The flushes of a game-stats save whose player file is a link: each
// folder that holds a staged file, the link target's too, before the
// journal names them; and a staged file lost after the commit stops the
// start instead of a mix.
void order_of_flushes(Case& c) {
  fs::create_directory(c.league / "real");
  fs::rename(c.league / "FBPLAYER", c.league / "real" / "FBPLAYER");
  fs::create_symlink(fs::path("real") / "FBPLAYER", c.league / "FBPLAYER");
  FileFaults faults;
  EXPECT_FALSE(testing::shows_failure(run_writer(kGameStats, c.league.path, testing::hook(&faults))));
  const std::string data = c.league.path.string();
  const std::string real = fs::canonical(c.league / "real").string();
  const auto first = [&](SeenStep s) {
    return std::find(faults.seen.begin(), faults.seen.end(), s) - faults.seen.begin();
  };
  const auto journal = first({Step::kOpen, data + "/SAVING.JNL"});
  ASSERT_LT(journal, static_cast<long>(faults.seen.size()));
  EXPECT_LT(first({Step::kFolderFlush, data}), journal);
  EXPECT_LT(first({Step::kFolderFlush, real}), journal);
  EXPECT_LT(first({Step::kRename, real + "/FBPLAYER"}), first({Step::kRemove, data + "/SAVING.JNL"}));

  // Killed at the first rename, then the staged player file lost.
  TempFolder lost;
  testing::put_files(lost, testing::small_season());
  const pid_t pid = fork();
  if (pid == 0) {
    run_writer(kGameStats, lost.path, {nullptr, nullptr, [](void*, SystemStep step, std::string_view) {
                                         if (step == Step::kRename) std::raise(SIGKILL);
                                       }});
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::remove(lost / "FBPLAYER.NEW"));
  const std::string journal_bytes = lost.get("SAVING.JNL");
  EXPECT_EQ(start_in(lost.path), Recovery::kChanged);
  EXPECT_EQ(league_state(lost.path), testing::small_season());
  EXPECT_EQ(lost.get("SAVING.JNL"), journal_bytes);
}

// The owner file of another owner and group, with an ACL: user daemon
// may read it, its group nothing. A save keeps all three.
void owner_group_and_acl(Case& c) {
  if (!is_root()) {
    // The week is still saved, as the row counts it.
    std::fprintf(stderr, "owner, group and ACL kept: skipped, only the superuser can give a file another owner\n");
    EXPECT_FALSE(testing::shows_failure(run_writer(kGameStats, c.league.path)));
    return;
  }
  const fs::path owners = c.league / "OWNERFBL";
  ASSERT_EQ(::chown(owners.c_str(), kNobody, kNobody), 0);
  using namespace testing;
  // user::rw-, user:daemon:r--, group::---, mask::r--, other::---
  const std::string acl = acl_bytes({{kAclUserObj, 6, kAclNoId},
                                     {kAclUser, 4, 1},
                                     {kAclGroupObj, 0, kAclNoId},
                                     {kAclMask, 4, kAclNoId},
                                     {kAclOther, 0, kAclNoId}});
  if (::setxattr(owners.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    std::fprintf(stderr, "owner, group and ACL kept: the ACL part skipped, the file system keeps none\n");
  }
  const bool with_acl = ::getxattr(owners.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
  EXPECT_FALSE(testing::shows_failure(run_writer(kGameStats, c.league.path)));
  struct stat st {};
  ASSERT_EQ(::stat(owners.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  if (with_acl) {
    std::string back(128, '\0');
    const ssize_t n = ::getxattr(owners.c_str(), "system.posix_acl_access", back.data(), back.size());
    ASSERT_GT(n, 0);
    back.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(back, acl);
  }
}

// The disk fills while the weekly report adds its terminator: the part
// that went in is cut off again, and the report done again adds it once.
void torn_terminator(Case& c) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = testing::small_season().at("FBSTATS.TMP").size() + 6;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const testing::Outcome out = run_writer(kWeeklyReport, c.league.path);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  ASSERT_TRUE(testing::shows_failure(out));
  EXPECT_EQ(text_at(out.waits.back(), 10, 10, 17), "DISK IS FULL, YOU");
  EXPECT_EQ(league_state(c.league.path), testing::small_season());
  EXPECT_FALSE(testing::shows_failure(run_writer(kWeeklyReport, c.league.path)));
}

void nothing_outside(Case&) {}

const Row kRows[] = {
    {"a journal naming paths outside the folder", kNone, false, true, put_another_users_secret,
     journal_naming_other_files},
    {"NEW YEAR's stats failed", kNewYear, true, false, nothing_outside, new_years_stats_fail},
    {"a kill at the second rename, then the journal's fstat failed", kGameStats, true, false, nothing_outside,
     killed_then_journal_stat_fails},
    {"the template over another league's file while it is open", kNone, false, false, put_another_league,
     template_over_another_league},
    {"a link to another user's file", kNone, false, false, put_another_users_file, link_to_another_users_file},
    {"a staged file's mode at its open", kInputOwners, true, false, nothing_outside, staged_modes},
    {"a ledger linked to another user", kNone, false, false, put_another_users_folder, ledger_linked_to_another_user},
    {"a week's copy of the owner file at its open", kGameStats, true, false, nothing_outside, ledger_copy_modes},
    {"the journal's flush, then its removal failed", kGameStats, true, false, nothing_outside,
     flush_then_remove_fail},
    {"the order of flushes", kGameStats, true, false, nothing_outside, order_of_flushes},
    {"owner, group and ACL kept", kGameStats, true, false, nothing_outside, owner_group_and_acl},
    {"the torn terminator", kWeeklyReport, true, false, nothing_outside, torn_terminator},
};

TEST(SaveRegressions, EachRowLeavesOutsideFilesAndTheLeagueWhole) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    // The league's new state: the row's writer run whole on the same files.
    Files fresh = testing::small_season();
    if (row.writer.operation != nullptr) {
      TempFolder whole;
      testing::put_files(whole, fresh);
      EXPECT_FALSE(testing::shows_failure(run_writer(row.writer, whole.path)));
      fresh = league_state(whole.path);
    }
    Case c;
    testing::put_files(c.league, testing::small_season());
    c.outside.put("notes", "kept as they are\n");
    row.set_up(c);
    const auto outside_before = outside_state(c.outside.path);
    row.act(c);
    const auto outside_after = outside_state(c.outside.path);
    for (const auto& [name, seen] : outside_before) {
      EXPECT_TRUE(outside_after.count(name) && outside_after.at(name) == seen) << name;
    }
    const Files now = league_state(c.league.path);
    EXPECT_TRUE(now == testing::small_season() || now == fresh) << "a mix of old and new files";
    if (row.counted) {
      EXPECT_EQ(now, fresh);
    }
    if (row.writer.operation == kGameStats.operation && row.counted) {
      // Team 1 had 100 points; its quarterback's week is 329.
      EXPECT_TRUE(now.at("OWNERFBL").starts_with("1,\"ANN\",\"555-0101\",\"BEARS\",429\r\n")) << now.at("OWNERFBL");
    }
    const std::set<std::string> left = leftovers(c.league.path);
    EXPECT_EQ(left.count("SAVING.JNL"), row.journal_kept ? 1u : 0u);
    if (!row.journal_kept) {
      EXPECT_EQ(left, std::set<std::string>{});
    }
  }
}

}  // namespace
}  // namespace ffl
