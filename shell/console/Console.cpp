#include "shell/console/Console.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace vajeh {

namespace {

constexpr int kDefaultFontSize = 20;
constexpr size_t kLinesInState = 8;

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* o = &object;
  while (o->parent()) o = o->parent();
  return *o;
}

nlohmann::ordered_json RectJson(const engine::Rect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

void Console::ShowConsole() {
  showConsole = !showConsole;
  for (auto& object : activateList) {
    if (auto* o = object.get()) o->SetActive(showConsole);
  }
}

void Console::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
  log_->Record(message, stackTrace, type);
}

RecordingRules Console::Rules() const { return {logAll, dontLog, logLimit}; }

void Console::Awake() {
  if (dontDestroy) world().DontDestroyOnLoad(RootOf(gameObject()));
  Subscribe();
}

void Console::OnEnable() {
  Subscribe();
  if (!stylesSet_) ApplyStyleDefaults();
}

void Console::OnDisable() { Unsubscribe(); }
void Console::OnDestroy() { Unsubscribe(); }

// Never twice: the earlier subscription goes first. The subscriber holds the
// record itself, not this component, since it runs on the logging thread.
void Console::Subscribe() {
  Unsubscribe();
  rulesSet_ = Rules();
  log_->SetRules(rulesSet_);
  subscription_ = engine::Log::Subscribe(
      [log = log_](engine::LogLevel level, std::string_view message) { log->Record(message, {}, LogTypeOf(level)); });
}

void Console::Unsubscribe() {
  if (subscription_) engine::Log::Unsubscribe(subscription_);
  subscription_ = 0;
}

void Console::ApplyStyleDefaults() {
  stylesSet_ = true;
  for (ConsoleStyle* s : {&style, &errorStyle}) {
    s->textColor = engine::Color::White();
    s->wordWrap = true;
    if (s->fontSize == 0) s->fontSize = kDefaultFontSize;
  }
}

void Console::Update() {
  // The settings may change at any frame; the record takes its lock only when they do.
  if (const RecordingRules rules = Rules(); rules != rulesSet_) {
    rulesSet_ = rules;
    log_->SetRules(rules);
  }
  if (world().input().GetKeyDown(toggleKey)) showConsole = !showConsole;
  size_t count = log_->Count();
  if (count != seenCount_) {
    seenCount_ = count;
    scrollToEnd_ = true;
  }
}

void Console::LateUpdate() { DrawGui(); }

void Console::Describe(nlohmann::ordered_json& out) const {
  out["showConsole"] = showConsole;
  out["collapse"] = collapse;
  out["debugOnScreen"] = debugOnScreen;
  log_->Read([&](const std::vector<LogEntry>& entries) {
    std::vector<size_t> shown = ShownEntries(entries, collapse);
    out["messages"] = entries.size();
    out["shown"] = shown.size();
    auto& lines = out["lastShown"] = nlohmann::ordered_json::array();
    for (size_t i = shown.size() > kLinesInState ? shown.size() - kLinesInState : 0; i < shown.size(); ++i) {
      const LogEntry& e = entries[shown[i]];
      lines.push_back({{"type", LogTypeName(e.type)}, {"message", e.message}});
    }
  });
  out["refusedWhileLocked"] = log_->refusedWhileHeld();
  out["window"] = windowRect_ ? RectJson(*windowRect_) : nlohmann::ordered_json(nullptr);
  auto& controls = out["controls"] = nlohmann::ordered_json::object();
  for (const auto& [name, rect] : controls_) controls[name] = RectJson(rect);
}

}  // namespace vajeh
