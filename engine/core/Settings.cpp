#include "engine/core/Settings.h"

#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {}

namespace {
std::string DatedSuffix(const Clock* clock) {
  SystemClock system;
  std::string stamp = FormatIso8601(clock ? clock->UtcNow() : system.UtcNow());
  std::erase_if(stamp, [](char c) { return c == ':' || c == '-' || c == '.'; });
  return stamp;
}
}  // namespace

void Settings::Load(const Clock* clock) {
  values_ = nlohmann::ordered_json::object();
  dirty_ = false;
  if (file_.empty()) return;
  auto text = ReadFile(file_);
  if (!text) return;
  auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  std::filesystem::path aside = file_;
  aside += ".bad-" + DatedSuffix(clock);
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  Log::Error("[Settings] " + file_.string() + " is not a valid settings file; kept as " +
             aside.filename().string() + " and using defaults");
}

bool Settings::HasKey(std::string_view key) const { return values_.contains(key); }

int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  return it->get<int64_t>();
}

double Settings::GetFloat(std::string_view key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number()) return fallback;
  return it->get<double>();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void Settings::SetInt(std::string_view key, int64_t value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Settings::SetFloat(std::string_view key, double value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Settings::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  dirty_ = true;
}

std::optional<std::string> Settings::Save() {
  if (!dirty_ || file_.empty()) return std::nullopt;
  // Invalid UTF-8 in a stored string must not abort the write.
  std::string text = values_.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (auto error = WriteFileAtomic(file_, text + "\n")) {
    Log::Error("[Settings] could not save settings: " + *error);
    return error;
  }
  dirty_ = false;
  return std::nullopt;
}

}  // namespace engine
