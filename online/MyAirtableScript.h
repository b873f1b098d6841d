#pragma once
// The version check: once per run it reads the newest build number and whether
// updating is compulsory from the configuration row of the online table, and
// when the running build is older it prompts for an update, once the popup
// showing then (if any) has closed, so that no popup is cut short.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/StateReporter.h"
#include "framework/SingletonComponent.h"
#include "online/ConfigTable.h"

namespace engine {
struct WebResponse;
}

namespace vajeh {

class MyAirtableScript final : public SingletonComponent<MyAirtableScript>, public engine::IStateReporter {
 public:
  // Where the reading stands, as the state shows it.
  enum class Stage { Idle, Off, Asking, Failed, Unusable, UpToDate, Waiting, Prompted };

  int32_t buildNumber = 0;  // the running build; raised with every release
  long requestTimeoutMs = 30'000;
  size_t maxAnswerBytes = 1 << 20;

  int32_t airBuildNum = 0;
  bool airIsForceUpdate = false;

  Stage stage() const { return stage_; }

  // Reads the row and prompts; started once, when the component wakes.
  engine::Routine DownloadAirTable();

  void Awake() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  // Logs what the answer was and returns the row it holds, if any.
  std::optional<ConfigRow> RowOf(const engine::WebResponse& response);
  // A log line with the key blotted out, whatever the answer repeated back.
  void Say(engine::LogLevel level, std::string_view text) const;
  engine::Routine ShowWhenNoPopupShows(UpdatePrompt prompt);

  std::string url_;     // the table's address; holds the API key, so never logged
  std::string apiKey_;  // blotted out of every line logged
  Stage stage_ = Stage::Idle;
  UpdatePrompt prompt_ = UpdatePrompt::None;
};

}  // namespace vajeh
