#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <istream>
#include <mutex>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/FixedStepDriver.h"
#include "engine/ui/EventSystem.h"

namespace vajeh {

using engine::World;

namespace {

struct Shape {
  int minArgs;
  int maxArgs;  // -1: any
  const char* usage;
};

const std::map<std::string, Shape>& BuiltIns() {
  static const std::map<std::string, Shape> shapes = {
      {"wait", {1, 1, "wait SECONDS"}},
      {"frames", {1, 1, "frames N"}},
      {"press", {2, 2, "press X Y"}},
      {"move", {2, 2, "move X Y"}},
      {"release", {2, 2, "release X Y"}},
      {"tap", {1, -1, "tap PATH"}},
      {"key", {1, 1, "key NAME"}},
      {"app", {1, 1, "app pause|resume|focus-lost|focus-gained|quit"}},
      {"clock", {2, 2, "clock set TIME | clock advance SECONDS"}},
      {"state", {0, 0, "state"}},
      {"tree", {0, -1, "tree [PATH]"}},
      {"screenshot", {1, 1, "screenshot FILE.png"}},
      {"expect", {2, -1, "expect POINTER JSON"}},
      {"log", {0, 0, "log"}},
  };
  return shapes;
}

// A finite number within the range of an int, so that every later conversion is defined.
bool ParseNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out) && out >= INT_MIN && out <= INT_MAX;
}

std::string Trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Appends the arguments [from, from + count) to the command's numbers.
bool ReadNumbers(ScriptCommand& c, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i) {
    double n = 0;
    if (!ParseNumber(c.args[i], n)) return false;
    c.numbers.push_back(n);
  }
  return true;
}

std::optional<std::string> CheckExpect(ScriptCommand& c) {
  const std::string& pointer = c.args[0];
  try {
    c.pointer = nlohmann::json::json_pointer(pointer);
  } catch (const nlohmann::json::exception&) {
    return "expect needs a JSON pointer such as /scene";
  }
  // The pointer is the first word of the rest.
  c.expected = nlohmann::json::parse(Trim(c.rest.substr(pointer.size())), nullptr, false);
  if (c.expected.is_discarded()) return "expect needs a JSON value";
  return std::nullopt;
}

// Checks the arguments that can be checked before the run and keeps what they hold.
std::optional<std::string> CheckArguments(ScriptCommand& c) {
  if (c.name == "wait") {
    // The frames that cover the time are counted in an int.
    constexpr double kLongest = INT_MAX * engine::FixedStepDriver::kDefaultStep;
    if (!ReadNumbers(c, 0, 1) || c.numbers[0] < 0 || c.numbers[0] > kLongest) {
      return "wait needs a number of seconds from 0 to " + std::to_string(static_cast<long>(kLongest));
    }
  }
  if (c.name == "frames" && (!ReadNumbers(c, 0, 1) || c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0]))) {
    return "frames needs a whole number from 0 to " + std::to_string(INT_MAX);
  }
  if ((c.name == "press" || c.name == "move" || c.name == "release") && !ReadNumbers(c, 0, 2)) {
    return c.name + " needs two numbers";
  }
  if (c.name == "app") {
    static const char* kinds[] = {"pause", "resume", "focus-lost", "focus-gained", "quit"};
    if (std::find(std::begin(kinds), std::end(kinds), c.args[0]) == std::end(kinds)) {
      return "app needs one of pause, resume, focus-lost, focus-gained, quit";
    }
  }
  if (c.name == "clock") {
    if (c.args[0] == "set") {
      if (!engine::ParseIso8601(c.args[1])) return "clock set needs a time like 2026-12-23T10:00:00Z";
    } else if (c.args[0] == "advance") {
      if (!ReadNumbers(c, 1, 1)) return "clock advance needs a number of seconds";
    } else {
      return "clock needs set or advance";
    }
  }
  if (c.name == "expect") return CheckExpect(c);
  return std::nullopt;
}

}  // namespace

std::optional<ScriptCommand> ParseScriptLine(const std::string& text, int line, const ScriptHooks& hooks,
                                             std::string& error) {
  error.clear();
  std::string trimmed = Trim(text);
  if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
  ScriptCommand c;
  c.line = line;
  std::istringstream words(trimmed);
  words >> c.name;
  for (std::string w; words >> w;) c.args.push_back(w);
  c.rest = Trim(trimmed.substr(c.name.size()));
  int minArgs = 0, maxArgs = 0;
  std::string usage;
  const ExtraCommand* extra = nullptr;
  if (auto it = BuiltIns().find(c.name); it != BuiltIns().end()) {
    minArgs = it->second.minArgs;
    maxArgs = it->second.maxArgs;
    usage = it->second.usage;
  } else if (auto found = hooks.extraCommands.find(c.name); found != hooks.extraCommands.end()) {
    extra = &found->second;
    minArgs = extra->minArgs;
    maxArgs = extra->maxArgs;
    usage = extra->usage;
  } else {
    error = "unknown command '" + c.name + "'";
    return std::nullopt;
  }
  int count = static_cast<int>(c.args.size());
  if (count < minArgs || (maxArgs >= 0 && count > maxArgs)) {
    error = "usage: " + usage;
    return std::nullopt;
  }
  std::optional<std::string> bad = !extra ? CheckArguments(c) : extra->check ? extra->check(c) : std::nullopt;
  if (bad) {
    error = *bad;
    return std::nullopt;
  }
  return c;
}

struct ScriptRunner::LogBuffer {
  std::mutex mutex;
  std::vector<std::string> lines;
};

ScriptRunner::ScriptRunner(World& world, engine::FixedStepDriver& driver, std::ostream& out, ScriptHooks hooks)
    : world_(world), driver_(driver), out_(out), hooks_(std::move(hooks)), logBuffer_(std::make_unique<LogBuffer>()) {
  LogBuffer* buffer = logBuffer_.get();
  logSubscription_ = engine::Log::Subscribe([buffer](engine::LogLevel level, std::string_view message) {
    std::lock_guard lock(buffer->mutex);
    buffer->lines.push_back("[" + std::string(engine::LogLevelName(level)) + "] " + std::string(message));
  });
}

ScriptRunner::~ScriptRunner() { engine::Log::Unsubscribe(logSubscription_); }

StepResult ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  out_ << "script:" << c.line << ": " << message << std::endl;
  return StepResult::Error;
}

void ScriptRunner::Pointer(engine::EventSystem::RawKind kind, float x, float yDown) {
  engine::Vec2 p{x, world_.canvasSize().y - yDown};
  world_.events().Queue(kind, 0, p);
  driver_.Frames(1);
}

StepResult ScriptRunner::Expect(const ScriptCommand& c) {
  const nlohmann::json state = engine::CollectState(world_);
  const nlohmann::json* actual = nullptr;
  try {
    if (state.contains(c.pointer)) actual = &state.at(c.pointer);
  } catch (const nlohmann::json::exception&) {
    // An array index too large to read: nothing is there.
  }
  const std::string& pointer = c.args[0];
  if (!actual) {
    out_ << "script:" << c.line << ": expect failed: " << pointer << " is missing, expected " << c.expected.dump()
         << std::endl;
    return StepResult::ExpectFailed;
  }
  if (*actual != c.expected) {
    out_ << "script:" << c.line << ": expect failed: " << pointer << " is " << actual->dump() << ", expected "
         << c.expected.dump() << std::endl;
    return StepResult::ExpectFailed;
  }
  return StepResult::Continue;
}

StepResult ScriptRunner::Execute(const ScriptCommand& c) {
  using Raw = engine::EventSystem::RawKind;
  if (c.name == "wait") {
    driver_.Advance(c.numbers[0]);
  } else if (c.name == "frames") {
    driver_.Frames(static_cast<int>(c.numbers[0]));
  } else if (c.name == "press" || c.name == "move" || c.name == "release") {
    Raw kind = c.name == "press" ? Raw::Press : c.name == "move" ? Raw::Move : Raw::Release;
    Pointer(kind, static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]));
  } else if (c.name == "tap") {
    engine::GameObject* target = world_.Find(c.rest);
    if (!target || !target->activeInHierarchy()) return Fail(c, "no active object at " + c.rest);
    engine::Vec2 centre = target->rect().WorldBounds().center();
    float yDown = world_.canvasSize().y - centre.y;
    Pointer(Raw::Press, centre.x, yDown);
    Pointer(Raw::Release, centre.x, yDown);
  } else if (c.name == "key") {
    world_.input().QueueKeyDown(c.args[0]);
    world_.input().QueueKeyUp(c.args[0]);
    driver_.Frames(1);
  } else if (c.name == "app") {
    const std::string& what = c.args[0];
    if (what == "pause") world_.SendApplicationPause(true);
    if (what == "resume") world_.SendApplicationPause(false);
    if (what == "focus-lost") world_.SendApplicationFocus(false);
    if (what == "focus-gained") world_.SendApplicationFocus(true);
    if (what == "quit") world_.RequestQuit();
  } else if (c.name == "clock") {
    auto* manual = dynamic_cast<engine::ManualClock*>(&world_.clock());
    if (!manual) return Fail(c, "the device clock cannot be set in this run");
    if (c.args[0] == "set") {
      manual->Set(*engine::ParseIso8601(c.args[1]));
    } else {
      manual->Advance(engine::Millis(static_cast<int64_t>(std::llround(c.numbers[0] * 1000.0))));
    }
  } else if (c.name == "state") {
    out_ << "state " << engine::CollectState(world_).dump() << std::endl;
  } else if (c.name == "tree") {
    const engine::GameObject* root = nullptr;
    if (!c.rest.empty()) {
      root = world_.Find(c.rest);
      if (!root) return Fail(c, "no object at " + c.rest);
    }
    out_ << engine::DumpTree(world_, root) << std::flush;
  } else if (c.name == "screenshot") {
    if (!hooks_.screenshot) {
      out_ << "screenshot: not available in this build" << std::endl;
    } else if (auto error = hooks_.screenshot(world_, c.args[0])) {
      return Fail(c, "screenshot failed: " + *error);
    } else {
      out_ << "screenshot " << c.args[0] << std::endl;
    }
  } else if (c.name == "expect") {
    if (Expect(c) == StepResult::ExpectFailed) return StepResult::ExpectFailed;
  } else if (c.name == "log") {
    std::vector<std::string> lines;
    {
      std::lock_guard lock(logBuffer_->mutex);
      lines.swap(logBuffer_->lines);
    }
    for (const auto& l : lines) out_ << "log " << l << '\n';
    out_ << std::flush;
  } else if (auto extra = hooks_.extraCommands.find(c.name); extra != hooks_.extraCommands.end()) {
    if (auto error = extra->second.run(world_, driver_, c, out_)) return Fail(c, *error);
  }
  if (world_.quitRequested() && !world_.isShutDown()) {
    world_.Shutdown();
    out_ << "quit" << std::endl;
  }
  return world_.isShutDown() ? StepResult::Quit : StepResult::Continue;
}

int ScriptRunner::RunScript(std::istream& in) {
  std::vector<ScriptCommand> commands;
  std::string text, error;
  for (int line = 1; std::getline(in, text); ++line) {
    auto c = ParseScriptLine(text, line, hooks_, error);
    if (!error.empty()) {
      out_ << "script:" << line << ": " << error << std::endl;
      return 2;
    }
    if (c) commands.push_back(std::move(*c));
  }
  for (const auto& c : commands) {
    switch (Execute(c)) {
      case StepResult::Continue: break;
      case StepResult::ExpectFailed: return 1;
      case StepResult::Error: return 2;
      case StepResult::Quit: return 0;
    }
  }
  return 0;
}

int ScriptRunner::RunInteractive(std::istream& in) {
  std::string text, error;
  int status = 0;
  for (int line = 1; std::getline(in, text); ++line) {
    auto c = ParseScriptLine(text, line, hooks_, error);
    if (!error.empty()) {
      out_ << "error: script:" << line << ": " << error << std::endl;
      status = 2;
      continue;
    }
    if (!c) continue;
    StepResult r = Execute(*c);
    if (r == StepResult::ExpectFailed) status = status ? status : 1;
    if (r == StepResult::Error) status = 2;
    out_ << (r == StepResult::Continue || r == StepResult::Quit ? "ok" : "error") << std::endl;
    if (r == StepResult::Quit) break;
  }
  return status;
}

}  // namespace vajeh
