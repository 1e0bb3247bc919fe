// The makers' own piston lists as makers/pistons holds them (the rows each
// maker's list gives, with their places, what it states of its blocks and the
// rows it sets apart from a rule of the tests), read once for the tests from
// the folder the build names.
#pragma once

#include <string_view>

#include "makers_pistons.h"

namespace plemvar::catalog_facts {

inline const makers_pistons::MakersPistons& MakersPistonLists() {
  static const makers_pistons::MakersPistons all = makers_pistons::ReadMakersPistons(PLEMVAR_MAKERS_PISTONS);
  return all;
}

// The maker's own list of a make, by its caption; nullptr for none.
inline const makers_pistons::MakersList* MakersPistonListOf(std::string_view make) {
  for (const makers_pistons::MakersList& list : MakersPistonLists().lists)
    if (list.make == make) return &list;
  return nullptr;
}

}  // namespace plemvar::catalog_facts
