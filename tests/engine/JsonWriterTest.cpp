#include "engine/core/JsonWriter.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::ordered_json;

std::string Dump(const ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Every text the save can hold is written byte for byte as the library dumps it:
// escapes, Persian, controls, and invalid UTF-8 replaced the same way.
TEST(JsonWriter, TextIsWrittenAsTheLibraryDumpsIt) {
  static constexpr char kControls[] = "nul \0 and \x01 \x1f \x7f";
  const std::string texts[] = {
      "",
      "plain",
      "quote \" and backslash \\",
      "\b\f\n\r\t",
      std::string(kControls, sizeof kControls - 1),
      "واژه‌ها",
      "\xF0\x9F\x8E\x81",  // a character outside the first plane
      "\xC0\xAF",          // an overlong slash
      "\xED\xA0\x80",      // a surrogate written in UTF-8
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "cut \xE2\x82",      // a sequence cut short
      "\xFF lone",
  };
  for (const std::string& text : texts) {
    std::string out;
    JsonWriter(out).String(text);
    EXPECT_EQ(out, Dump(ordered_json(text)))
        << ordered_json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  }
}

TEST(JsonWriter, NestedValuesGetTheirSeparatorsAndKeepTheirOrder) {
  std::string out;
  JsonWriter w(out);
  w.BeginObject();
  w.Key("z");
  w.Int(-9223372036854775807 - 1);
  w.Key("a");
  w.BeginArray();
  w.BeginObject();
  w.EndObject();
  w.BeginArray();
  w.EndArray();
  w.Bool(true);
  w.Raw(R"({"x":[1,2]})");
  w.Int(0);
  w.EndArray();
  w.Key("m");
  w.BeginObject();
  w.Key("k");
  w.String("v");
  w.EndObject();
  w.EndObject();
  ordered_json expected = {{"z", INT64_MIN},
                           {"a", {ordered_json::object(), ordered_json::array(), true, {{"x", {1, 2}}}, 0}},
                           {"m", {{"k", "v"}}}};
  EXPECT_EQ(out, Dump(expected));
}

}  // namespace
}  // namespace engine
