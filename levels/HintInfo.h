#pragma once
// One kind of hint: "letter", "tile", "finger" or "shuffle".

#include <string>

namespace vajeh::levels {

struct HintInfo {
  std::string id;
  int startAmount = 0;  // how many a new player has
  int cost = 0;         // coins for one use when none is left
};

}  // namespace vajeh::levels
