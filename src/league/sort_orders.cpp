/*
 * Gives gap_sort the key and direction of each order. The comparisons are strict, so equal records
 * are not exchanged; exchanging ties would make gap_sort repeat its pass forever.
 */
#include "league/sort_orders.h"

#include "league/sort.h"

namespace ffl {

void sort_by_points(PlayerTable& players, long n) {
  gap_sort(players, n, [](const PlayerRecord& a, const PlayerRecord& b) { return b.points > a.points; });
}

void sort_by_season_points(OwnerTable& owners, long n) {
  gap_sort(owners, n, [](const OwnerRecord& a, const OwnerRecord& b) { return b.season_points > a.season_points; });
}

void sort_by_name(PlayerTable& players, long n) {
  gap_sort(players, n, [](const PlayerRecord& a, const PlayerRecord& b) { return text_greater(a.name, b.name); });
}

void sort_by_pro_team(PlayerTable& players, long n) {
  gap_sort(players, n, [](const PlayerRecord& a, const PlayerRecord& b) { return text_greater(a.pro_team, b.pro_team); });
}

}  // namespace ffl
