/*
 * Appends JSON to the caller's string call by call, placing commas from a stack that holds one
 * flag per open container. Keys and values alike first pass through BeforeValue, which decides on
 * the comma; Key then marks that its value needs none. Begin and End calls must pair up, and a key
 * must be followed by one value.
 */
#include "engine/core/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Runs of plain bytes are copied whole; only the few that JSON requires are escaped.
void Escaped(std::string& out, std::string_view utf8) {
  size_t plain = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (!NeedsEscape(c)) continue;
    // Flushes the plain run in front of the escaped byte: for ab"c it copies two bytes from 0, and
    // the next run starts at 3.
    out.append(utf8.data() + plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(utf8.data() + plain, utf8.size() - plain);
}

}  // namespace

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At the top level no container is open, so there is nothing to separate.
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = false;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  Quoted(utf8);
}

void JsonWriter::String(std::u16string_view text) {
  BeforeValue();
  out_ += '"';
  // The loop has no step of its own and relies on NextCodePoint to advance `at`.
  for (size_t at = 0; at < text.size();) {
    const char32_t cp = NextCodePoint(text, at);
    if (cp < 0x80) {
      const char c = static_cast<char>(cp);
      Escaped(out_, std::string_view(&c, 1));
    } else {
      AppendUtf8(out_, cp);
    }
  }
  out_ += '"';
}

// The text is copied in unchecked, so it must be one complete JSON value.
void JsonWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
}

// Text that is not valid UTF-8 is written as the library writes it, with each
// bad sequence replaced, so that the two ways never differ.
void JsonWriter::Quoted(std::string_view utf8) {
  if (!IsValidUtf8(utf8)) {
    out_ += nlohmann::json(std::string(utf8)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out_ += '"';
  Escaped(out_, utf8);
  out_ += '"';
}

}  // namespace engine
