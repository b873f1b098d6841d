#pragma once
// The notification setting's part of the save file ("notification_info"):
// "is_notification_on". Missing, it is on; a value that is not true or false is
// on too, and a problem.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vajeh::notifications {

nlohmann::ordered_json EncodeNotificationSetting(bool isOn);
// From a saved part (an object).
bool DecodeNotificationSetting(const nlohmann::ordered_json& part, std::vector<std::string>& problems);

}  // namespace vajeh::notifications
