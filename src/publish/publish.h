#pragma once
// The league published as static pages (site/site.h) into a folder of the
// user's choosing, put in place whole. Draws no screen; the caller has taken
// the data folder (open_league_folder) before any file is read.

#include <filesystem>

#include "session/mode_report.h"
#include "site/site.h"
#include "storage/files.h"

namespace ffl {

// The league files and every week of the ledger, as the pages show them.
SiteLeague load_site_league(const DataDir& data);

// Writes the site into `site` (absolute, or taken from where the program
// started), made when missing. Refused, with nothing written, when `site` is
// the data folder or a folder that holds files and no site marker: the
// program replaces only folders it wrote itself.
ModeReport publish_site(const DataDir& data, const std::filesystem::path& site, bool with_phones);

}  // namespace ffl
