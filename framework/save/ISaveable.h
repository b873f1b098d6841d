#pragma once
// A component that keeps state in the save file: it has a save identifier and
// gives its state as a map (integers, strings, lists and maps).

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vajeh {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  virtual nlohmann::ordered_json Save() = 0;
};

}  // namespace vajeh
