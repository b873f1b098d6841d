#pragma once
// The configuration row of the online table: where it is read from, what its
// answer says, and what the running build makes of it. Plain functions over
// plain data; MyAirtableScript binds them to the game.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Settings;
}

namespace vajeh {

// Where the table lives: stored settings, supplied with each build and never
// kept in the game's files.
struct TableSettings {
  static constexpr const char* kHost = "online_table_host";  // "HOST" or "HOST:PORT"
  static constexpr const char* kBase = "online_table_base";  // the base identifier
  static constexpr const char* kKey = "online_table_key";    // the API key
  std::string host;
  std::string base;
  std::string apiKey;

  static TableSettings From(const engine::Settings& settings);
};

// "https://HOST/v0/BASE/Table%201/?api_key=KEY". Nullopt, with the reason, when a
// setting would change what the address means: the host must be a name or an
// address with an optional port, the base and the key letters and digits. The
// reason never holds the key.
std::optional<std::string> ConfigTableUrl(const TableSettings& settings, std::string& whyNot);

struct ConfigRow {
  int32_t buildNum = 0;        // "BuildNum": the newest release
  bool isForceUpdate = false;  // "isForceUpdate": whether updating is compulsory
};

// "BuildNum" as a 32-bit decimal whole number, from a JSON number or a text.
std::optional<int32_t> ReadBuildNumber(const nlohmann::ordered_json& cell);
// JSON true, or a text that reads "true" in any case; everything else is false.
bool ReadsAsTrue(const nlohmann::ordered_json& cell);

// The first record's row of a list-records answer. The answer's first member is
// taken whatever its name and must be the list of records; later pages are never
// asked for. Nullopt, with the reason, when the answer holds no usable row.
std::optional<ConfigRow> ReadConfigRow(const nlohmann::ordered_json& answer, std::string& whyNot);

enum class UpdatePrompt { None, Optional, Compulsory };

UpdatePrompt DecideUpdate(int32_t buildNumber, const ConfigRow& row);
// "UpdateGame", "UpdateGameOptional"; empty for None.
std::string_view PopupIdFor(UpdatePrompt prompt);

// The answer as it may go to the log: every copy of `secret` replaced by "***",
// and cut after `limit` bytes.
std::string LoggableBody(std::string_view body, std::string_view secret, size_t limit);

}  // namespace vajeh
