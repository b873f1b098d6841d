#pragma once
// A component that keeps state in the save file: it has a save identifier and
// gives its state as a map (integers, strings, lists and maps).

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class JsonWriter;
}

namespace vajeh {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  virtual nlohmann::ordered_json Save() = 0;
  // The part as JSON text, as the save file holds it. A saveable with a large
  // part writes it straight from its state; the others write what Save gives.
  virtual void WriteSave(engine::JsonWriter& out);
};

}  // namespace vajeh
