/*
 * Checks the record of a week in both directions against texts written out by hand, one typed and
 * one imported. The texts are literals and not built with the encoder, so a mistake shared by
 * encoder and decoder would still show. The reading tests each change one thing in these texts,
 * then compare the week read or the exact problem with its line number.
 */
#include "ledger/week_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ffl {
namespace {

// The three digests differ from one another, so a value read into the wrong field shows. kPlayers
// has all sixteen hex digits in it.
const std::string kOwners(64, 'a');
const std::string kPlayers = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const std::string kSheet = "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff";

WeekText typed() {
  WeekText w;
  w.week = 3;
  w.date = "10/08/89";
  w.saved = "2026-10-08 21:14";
  w.entries = 42;
  w.owners = kOwners;
  w.players = kPlayers;
  return w;
}

// Starts from the typed week and changes what an import adds. It also takes a week of two digits,
// a sheet name with a blank and slashes in it, and 0 entries, the least that is allowed.
WeekText imported() {
  WeekText w = typed();
  w.week = 12;
  w.imported = true;
  w.sheet = "../sheets/week 12.csv";
  w.sheet_sha256 = kSheet;
  w.entries = 0;
  return w;
}

const std::string kTyped = "week: 3\r\ndate: 10/08/89\r\nsaved: 2026-10-08 21:14\r\nsource: typed\r\nentries: 42\r\n"
                           "owners: " + kOwners + "\r\nplayers: " + kPlayers + "\r\n";
const std::string kImported = "week: 12\r\ndate: 10/08/89\r\nsaved: 2026-10-08 21:14\r\nsource: imported\r\n"
                              "sheet: ../sheets/week 12.csv\r\nsha256: " + kSheet + "\r\nentries: 0\r\n"
                              "owners: " + kOwners + "\r\nplayers: " + kPlayers + "\r\n";

TEST(WeekText, TheBytesOfATypedAndAnImportedWeek) {
  EXPECT_EQ(encode_week_text(typed()), kTyped);
  EXPECT_EQ(encode_week_text(imported()), kImported);
  // There and back: each field must survive, and for the typed week the sheet fields must stay
  // empty.
  for (const WeekText& w : {typed(), imported()}) {
    const WeekTextRead back = decode_week_text(encode_week_text(w));
    EXPECT_EQ(back.problem, "");
    EXPECT_EQ(back.week, w);
  }
}

TEST(WeekText, TextsAreWrittenAsPrintableAscii) {
  WeekText w = imported();
  w.date = "OCT\t8\x1b";
  w.sheet = "w\xc3\xa9\r\nek.csv";
  const std::string bytes = encode_week_text(w);
  EXPECT_NE(bytes.find("\r\ndate: OCT?8?\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nsheet: w????ek.csv\r\n"), std::string::npos);
  const WeekTextRead back = decode_week_text(bytes);
  EXPECT_EQ(back.problem, "");
  // What is read back is the text as written, with its question marks; the first bytes are not
  // recovered.
  EXPECT_EQ(back.week.sheet, "w????ek.csv");
}

// LF alone reads as CR LF does; an empty date is a date; a blank after the
// colon is the separator, the rest is the value.
TEST(WeekText, ReadsWhatAHandOrAnotherProgramMayWrite) {
  std::string lf = kTyped;
  // Takes out the CR of one pair at a time until no pair is left, which leaves each line ending in
  // LF alone.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  EXPECT_EQ(decode_week_text(lf).week, typed());
  std::string no_end = kTyped;
  // Drops the last CR LF, so the file ends right after the last digit of the players' digest.
  no_end.resize(no_end.size() - 2);
  EXPECT_EQ(decode_week_text(no_end).week, typed());
  std::string bare_date = kTyped;
  // 14 is the length of "date: 10/08/89". The blank after the colon goes too, so this also shows
  // that the separator is not required.
  bare_date.replace(bare_date.find("date: 10/08/89"), 14, "date:");
  EXPECT_EQ(decode_week_text(bare_date).problem, "");
  EXPECT_EQ(decode_week_text(bare_date).week.date, "");
  std::string padded = kTyped;
  // Of the two blanks in front, one is the separator and one is kept; the blank at the end is kept
  // as well.
  padded.replace(padded.find("date: 10/08/89"), 14, "date:  10/08/89 ");
  EXPECT_EQ(decode_week_text(padded).week.date, " 10/08/89 ");
}

TEST(WeekText, WhatIsWrongIsToldByItsLine) {
  // Changes the first place where `old_text` stands. If it is not there, find gives npos and
  // replace throws, so a case that no longer fits the text fails and does not quietly test the
  // unchanged file.
  const auto with = [](const std::string& from, std::string_view old_text, std::string_view new_text) {
    std::string s = from;
    s.replace(s.find(old_text), old_text.size(), new_text);
    return s;
  };
  const struct {
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"", "line 1: 'week:' is missing"},
      {with(kTyped, "week: 3", "week: 0"), "line 1: the week is not a number from 1 to 999"},
      {with(kTyped, "week: 3", "week: 03"), "line 1: the week is not a number from 1 to 999"},
      {with(kTyped, "week: 3", "week: 1000"), "line 1: the week is not a number from 1 to 999"},
      {with(kTyped, "week: 3", "Week: 3"), "line 1: 'week:' expected"},
      {with(kTyped, "date: 10/08/89\r\n", ""), "line 2: 'date:' expected"},
      {with(kTyped, "date: 10/08/89", "date: 10\x01" "08"), "line 2: a byte that is not printable ASCII"},
      {with(kTyped, "21:14", "21.14"), "line 3: the time of the save is not YYYY-MM-DD HH:MM"},
      {with(kTyped, "typed", "keyed"), "line 4: the source is neither typed nor imported"},
      {with(kImported, "sheet: ", "file: "), "line 5: 'sheet:' expected"},
      {with(kImported, kSheet, kSheet.substr(1)), "line 6: the sheet's SHA-256 is not 64 lower-case hex digits"},
      {with(kTyped, "entries: 42", "entries: -1"), "line 5: the entries are not a count"},
      {with(kTyped, kOwners, std::string(64, 'A')), "line 6: the SHA-256 of the file is not 64 lower-case hex digits"},
      {with(kTyped, "\r\nplayers: " + kPlayers + "\r\n", "\r\n"), "line 7: 'players:' is missing"},
      {kTyped + "more: 1\r\n", "line 8: nothing may follow 'players:'"},
      {with(kTyped, "source: typed", "source: imported"), "line 5: 'sheet:' expected"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_week_text(c.bytes).problem, c.problem) << c.bytes;
}

}  // namespace
}  // namespace ffl
