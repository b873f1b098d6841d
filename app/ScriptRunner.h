#pragma once
// Scripted runs: one command per line against the real game at a fixed frame step.
// The README lists the commands; game layers can add their own (for example board drags).

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/EventSystem.h"

namespace engine {
class World;
class FixedStepDriver;
}  // namespace engine

namespace vajeh {

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;  // whitespace-separated words after the name
  std::string rest;               // everything after the name, trimmed
  // What the check before the run read from the arguments:
  std::vector<double> numbers;              // the numeric arguments, in order
  nlohmann::json::json_pointer pointer;     // expect
  nlohmann::json expected;                  // expect
};

enum class StepResult { Continue, ExpectFailed, Error, Quit };

struct ExtraCommand {
  int minArgs = 0;
  int maxArgs = 0;
  std::string usage;
  // Optional: checks the arguments before any line runs and may keep what it read
  // in the command; returns an error message, or nothing.
  std::function<std::optional<std::string>(ScriptCommand&)> check;
  // Returns an error message, or nothing when the command ran.
  std::function<std::optional<std::string>(engine::World&, engine::FixedStepDriver&,
                                           const ScriptCommand&, std::ostream& out)>
      run;
};

struct ScriptHooks {
  // Writes a PNG of what the window would show; returns an error message or nothing.
  std::function<std::optional<std::string>(engine::World&, const std::string& file)> screenshot;
  std::map<std::string, ExtraCommand> extraCommands;
};

// Parses one line. Blank lines and comments give no command and no error.
std::optional<ScriptCommand> ParseScriptLine(const std::string& text, int line,
                                             const ScriptHooks& hooks, std::string& error);

class ScriptRunner {
 public:
  ScriptRunner(engine::World& world, engine::FixedStepDriver& driver, std::ostream& out, ScriptHooks hooks);
  ~ScriptRunner();

  StepResult Execute(const ScriptCommand& command);
  // Runs a whole script, checking every line before running any; returns the exit code.
  int RunScript(std::istream& in);
  // Reads and answers one command at a time ("ok" or "error: ..." after each).
  int RunInteractive(std::istream& in);

 private:
  StepResult Fail(const ScriptCommand& c, const std::string& message);
  StepResult Expect(const ScriptCommand& c);
  void Pointer(engine::EventSystem::RawKind kind, float x, float yDown);

  engine::World& world_;
  engine::FixedStepDriver& driver_;
  std::ostream& out_;
  ScriptHooks hooks_;
  int logSubscription_ = 0;
  struct LogBuffer;
  std::unique_ptr<LogBuffer> logBuffer_;
};

}  // namespace vajeh
