#pragma once
// Components that show part of the game's observable state to scripted runs and
// tests implement this; the state is gathered from every live one.

#include <nlohmann/json_fwd.hpp>

namespace engine {

class IStateReporter {
 public:
  virtual ~IStateReporter() = default;
  // Adds this component's keys to `state`.
  virtual void ReportState(nlohmann::ordered_json& state) const = 0;
};

}  // namespace engine
