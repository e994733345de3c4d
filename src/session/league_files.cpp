/*
 * Both loads share one template, which sends the screen either before calling the loader or from
 * the callback it hands over.
 */
#include "session/league_files.h"

namespace ffl {
namespace {

template <typename Table>
LoadResult load_showing(Session& s, ShowScreen when, Table& table,
                        LoadResult (*load)(const DataDir&, Table&, const OnceRead&)) {
  if (when == ShowScreen::kBeforeReading) show_screen(s.console);
  // Under kBeforeReading the callback does nothing, so the screen is not sent twice.
  return load(s.data, table, [&] {
    if (when == ShowScreen::kBeforeDecoding) show_screen(s.console);
  });
}

}  // namespace

LoadResult load_owners(Session& s, ShowScreen when) {
  return load_showing(s, when, s.tables.owners, load_owner_file);
}

LoadResult load_players(Session& s, ShowScreen when) {
  return load_showing(s, when, s.tables.players, load_player_file);
}

}  // namespace ffl
