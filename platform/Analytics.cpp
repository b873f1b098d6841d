#include "platform/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::platform {

namespace {
class NullAnalytics final : public Analytics {
 public:
  void DesignEvent(std::string_view) override {}
  void AdEvent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
};
}  // namespace

Analytics& Analytics::Of(engine::World& world) { return world.services().GetOr<Analytics, NullAnalytics>(); }

FileAnalytics::FileAnalytics(std::filesystem::path file, const engine::Clock& clock)
    : file_(std::move(file)), clock_(clock) {}

void FileAnalytics::Append(const std::string& line) {
  std::lock_guard lock(mutex_);
  std::ofstream out(file_, std::ios::app);
  out << line << '\n';
  if (!out) engine::Log::Warning("[Analytics] could not write " + file_.string());
}

void FileAnalytics::DesignEvent(std::string_view name) {
  nlohmann::ordered_json e = {
      {"time", engine::FormatIso8601(clock_.UtcNow())}, {"type", "design"}, {"name", std::string(name)}};
  Append(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void FileAnalytics::AdEvent(std::string_view action, std::string_view kind, std::string_view network,
                            std::string_view placement) {
  nlohmann::ordered_json e = {{"time", engine::FormatIso8601(clock_.UtcNow())},
                              {"type", "ad"},
                              {"action", std::string(action)},
                              {"kind", std::string(kind)},
                              {"network", std::string(network)},
                              {"placement", std::string(placement)}};
  Append(e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vajeh::platform
