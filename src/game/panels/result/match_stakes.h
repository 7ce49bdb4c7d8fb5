#pragma once
// What a match puts at stake for the player: its arena's entry fee, and whether the player's coins
// cover it for another match. The result screen and the rematch prompt judge a rematch by it.

#include <cstdint>

namespace brisvane::MatchStakes {

// The entry fee of the match's arena; 0, logged, when the arena has no row.
int64_t EntryFee();
// The coins cover the fee: equal coins are enough.
bool IsGoldEnough();

}  // namespace brisvane::MatchStakes
