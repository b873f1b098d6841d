#pragma once
// Keys for the frame: the device's back key and plain keys.

#include <set>
#include <string>
#include <string_view>

namespace engine {

// Key names: "back" (Escape on the desktop, the back key on Android) and
// plain keys by their lower-case name ("a", "space", "f1", "`").
// Whether a backend can deliver a key of this name: "back", one printable character
// (letters in lower case), "space", "return", "tab", "backspace", "delete",
// "insert", "home", "end", the arrows "up", "down", "left", "right", "f1" to "f12",
// and "shift+tab" (Tab with Shift held, which moves the keyboard focus back).
bool IsKeyName(std::string_view name);

class Input {
 public:
  bool GetKeyDown(std::string_view key) const { return down_.contains(std::string(key)); }
  bool GetKey(std::string_view key) const { return held_.contains(std::string(key)); }
  bool backPressed() const { return GetKeyDown("back"); }

  // Backends queue key changes; the world applies them at the start of a frame.
  void QueueKeyDown(std::string key) { queuedDown_.insert(std::move(key)); }
  void QueueKeyUp(std::string key) { queuedUp_.insert(std::move(key)); }
  void BeginFrame();

 private:
  std::set<std::string> down_, held_, queuedDown_, queuedUp_;
};

}  // namespace engine
