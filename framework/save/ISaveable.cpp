#include "framework/save/ISaveable.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonWriter.h"

namespace vajeh {

void ISaveable::WriteSave(engine::JsonWriter& out) {
  out.Raw(Save().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vajeh
