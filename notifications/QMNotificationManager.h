#pragma once
// The player's notification setting, kept in the save file ("notification_info"),
// and the scene object that shows it: shown while notifications are on, hidden
// while they are off. Switching it off withdraws every reminder the game left
// with the platform (the re-engagement and comeback series and the wheel's) and
// nothing is scheduled while it stays off; switching it on schedules the
// re-engagement series again from that moment.
//
// Its state key "notifications" shows the setting, the permission and what each
// facility of the platform holds pending.

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "framework/SingletonComponent.h"
#include "framework/save/ISaveable.h"

namespace vajeh {

class QMNotificationManager final : public SingletonComponent<QMNotificationManager>,
                                    public ISaveable,
                                    public engine::IStateReporter {
 public:
  engine::Handle<engine::GameObject> notificationObject;  // set before waking

  bool isNotificationOn() const { return isNotificationOn_; }
  void SetNotificationOnOff(bool isOn);

  std::string SaveId() const override { return "notification_info"; }
  nlohmann::ordered_json Save() override;
  // Whether the save had a section; it is applied when it had.
  bool LoadSave();

  void Awake() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  void ShowSetting();
  void CancelEverything();

  bool isNotificationOn_ = true;
};

}  // namespace vajeh
