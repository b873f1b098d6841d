#pragma once
// Writes JSON text straight into a string, without building a tree: compact, keys
// in the order they are written, text as UTF-8 with only the characters JSON
// requires escaped. The bytes are those the JSON library's compact dump gives
// for the same values, so a file written either way reads and compares the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The next member of the object being written; its value follows.
  void Key(std::string_view key);

  void Int(int64_t value);
  void Bool(bool value);
  void String(std::string_view utf8);
  // Game text, written as UTF-8 (unpaired surrogates as U+FFFD, as the
  // conversion to UTF-8 everywhere else writes them).
  void String(std::u16string_view text);
  // A value that is already JSON text.
  void Raw(std::string_view json);

 private:
  void BeforeValue();
  void Quoted(std::string_view utf8);

  std::string& out_;
  std::vector<char> first_;  // per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace engine
