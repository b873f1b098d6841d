#pragma once
// Engine log: info, warning, error and exception lines to stderr and to any
// number of subscribers. Safe to call from any thread.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

using LogSubscriber = std::function<void(LogLevel, std::string_view message)>;

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Subscribers are called on the thread that logs; they must guard their own state.
int Subscribe(LogSubscriber subscriber);
void Unsubscribe(int id);

// Lines to stderr can be silenced (tests and scripted runs keep their output clean).
void SetStderrEnabled(bool enabled);
}  // namespace Log

}  // namespace engine
