#pragma once
// The analytics service: design events and advert events, sent by name.
// The desktop form appends one JSON line per event to a file in the data folder;
// tests use the in-memory form and read what was sent.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
class Clock;
}  // namespace engine

namespace vajeh::platform {

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void DesignEvent(std::string_view name) = 0;
  // action: "request", "show", "click", "failed", ...; kind: "interstitial" or "video";
  // network: the advertising network's name.
  virtual void AdEvent(std::string_view action, std::string_view kind, std::string_view network,
                       std::string_view placement) = 0;

  // The analytics registered on the world, or a sink that drops events.
  static Analytics& Of(engine::World& world);
};

class FileAnalytics final : public Analytics {
 public:
  FileAnalytics(std::filesystem::path file, const engine::Clock& clock);
  void DesignEvent(std::string_view name) override;
  void AdEvent(std::string_view action, std::string_view kind, std::string_view network,
               std::string_view placement) override;

 private:
  void Append(const std::string& line);
  std::filesystem::path file_;
  const engine::Clock& clock_;
  std::mutex mutex_;
};

class MemoryAnalytics final : public Analytics {
 public:
  struct Event {
    std::string type;  // "design" or "ad"
    std::string name;  // the design event, or "action:kind:network:placement"
  };
  void DesignEvent(std::string_view name) override { events.push_back({"design", std::string(name)}); }
  void AdEvent(std::string_view action, std::string_view kind, std::string_view network,
               std::string_view placement) override {
    events.push_back({"ad", std::string(action) + ":" + std::string(kind) + ":" + std::string(network) + ":" +
                                std::string(placement)});
  }
  std::vector<Event> events;
};

}  // namespace vajeh::platform
