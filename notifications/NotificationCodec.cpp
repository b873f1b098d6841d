#include "notifications/NotificationCodec.h"

#include <nlohmann/json.hpp>

#include "framework/save/SavedNumber.h"

namespace vajeh::notifications {

nlohmann::ordered_json EncodeNotificationSetting(bool isOn) { return {{"is_notification_on", isOn}}; }

bool DecodeNotificationSetting(const nlohmann::ordered_json& part, std::vector<std::string>& problems) {
  auto it = part.find("is_notification_on");
  if (it == part.end()) return true;
  if (it->is_boolean()) return it->get<bool>();
  problems.push_back("is_notification_on is not true or false: " + ShowSaved(*it));
  return true;
}

}  // namespace vajeh::notifications
