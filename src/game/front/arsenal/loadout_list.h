#pragma once
// The arsenal's loadout list (content/Arsenal/Loadouts.csv): each rifle with the bullet and parts
// it comes with, its price in coins and the first stage it is meant for. The gun cards and the
// driver both read their rifles from it.

#include <cstdint>
#include <optional>
#include <vector>

namespace brisvane {

struct Loadout {
  int32_t gun = 0, bullet = 0, sight = 0, cheekpiece = 0, handle = 0, muzzle = 0;
  int32_t price = 0;  // coins
  int32_t minLevel = 0;
};

// The list's rows in order; a row that is not eight whole numbers is logged and left out, and a
// missing file gives no rows.
std::vector<Loadout> ReadLoadouts();
std::optional<Loadout> FindLoadout(int32_t gun);

}  // namespace brisvane
