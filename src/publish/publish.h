#pragma once
// The league published as static pages (site/site.h) into a folder of the
// user's choosing, put in place whole (storage/folder_swap.h). Draws no
// screen; the caller has taken the data folder (open_league_folder) before
// any file is read.

#include <filesystem>
#include <string>

#include "session/mode_report.h"
#include "site/site.h"
#include "storage/files.h"

namespace ffl {

struct SiteRead {
  SiteLeague league;
  std::string problem;  // empty when every file was read; else why not
};

// The owner and player files and every week of the ledger, as the pages
// show them. A file missing or unreadable, or a week whose record is not
// whole, is a problem: nothing is published from half a league.
SiteRead read_site_league(const DataDir& data);

// Why the pages must not go into `site`, or empty when they may: it is
// missing, an empty folder, or one that --publish wrote (it holds the site
// marker). Refused: the data folder, a folder that holds it, one of the
// league's own names or a hidden name in it, a file, a folder of someone
// else's files, a leftover of an earlier run in the way.
std::string site_refusal(const DataDir& data, const std::filesystem::path& site);

// Writes the site into `site` (absolute, or taken from where the program
// runs; a link is followed to its folder), made when missing, and says
// what it wrote. Refused, or failed, with the old site as it was and
// status 1.
ModeReport publish_site(const DataDir& data, const std::filesystem::path& site, bool with_phones);

}  // namespace ffl
