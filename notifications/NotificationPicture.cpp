#include "notifications/NotificationPicture.h"

#include <system_error>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vajeh::notifications {

std::string BigPicturePath(const PictureSource& source) {
  std::string packaged = source.streamingAssets + "/" + kNotificationPicture;
  if (!source.onAndroid || packaged.find("jar:file://") != std::string::npos) return packaged;
  std::filesystem::path copy = source.dataDir / kNotificationPicture;
  std::error_code ec;
  if (std::filesystem::is_regular_file(copy, ec)) return copy.string();
  std::optional<std::string> bytes = source.readPackaged ? source.readPackaged(packaged) : std::nullopt;
  if (!bytes) {
    engine::Log::Error("[ScheduledNotifications] cannot read the notification picture " + packaged);
    return packaged;
  }
  if (auto error = engine::WriteFileAtomic(copy, *bytes)) {
    engine::Log::Error("[ScheduledNotifications] cannot copy the notification picture: " + *error);
    return packaged;
  }
  return copy.string();
}

}  // namespace vajeh::notifications
