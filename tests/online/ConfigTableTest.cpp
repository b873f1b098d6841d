/*
 * Feeds small tables of cases to the functions the version check is built from: making the request
 * address, reading a build number and a tick from a cell, finding the row in an answer, choosing
 * the prompt, and blotting the key out of a body before it is logged. A last test covers the
 * message that names unset settings. No world or server is started here, so a failure points at
 * one function. The case that failed is named by a trace or by the text streamed after the check.
 */
#include "online/ConfigTable.h"

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "online/ServiceSettings.h"

namespace vajeh {
namespace {

using Json = nlohmann::ordered_json;

// Each refused case spoils one setting: "key&api_key=other" would add a second query part, and
// "../other" would climb out of the base's path. The space in the table's name goes out as %20.
TEST(ConfigTable, TheAddressCarriesTheSettingsOnlyWhenTheyCannotChangeItsMeaning) {
  struct Case {
    TableSettings settings;
    const char* url;  // empty: refused
  };
  const Case cases[] = {
      {{"api.table.example", "appA1b2C3d4E5f6G7", "kewK7s0C3x2K6t2H5"},
       "https://api.table.example/v0/appA1b2C3d4E5f6G7/Table%201/?api_key=kewK7s0C3x2K6t2H5"},
      {{"127.0.0.1:8443", "base", "key"}, "https://127.0.0.1:8443/v0/base/Table%201/?api_key=key"},
      {{"", "base", "key"}, ""},
      {{"api.table.example/v1", "base", "key"}, ""},
      {{"api.table.example?x=", "base", "key"}, ""},
      {{"user@api.table.example", "base", "key"}, ""},
      {{"api.table.example:0", "base", "key"}, ""},
      {{"api.table.example:70000", "base", "key"}, ""},
      {{"api.table.example:", "base", "key"}, ""},
      {{"-api.table.example", "base", "key"}, ""},
      {{"api.table.example", "../other", "key"}, ""},
      {{"api.table.example", "base/Table", "key"}, ""},
      {{"api.table.example", "base", "key&api_key=other"}, ""},
      {{"api.table.example", "base", "key#part"}, ""},
      {{"api.table.example", "base", ""}, ""},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left by an earlier refusal cannot pass for this one's.
    std::string whyNot;
    auto url = ConfigTableUrl(c.settings, whyNot);
    SCOPED_TRACE(c.settings.host + " " + c.settings.base + " " + c.settings.apiKey);
    if (*c.url) {
      // A wrong refusal is turned into text, so the failure shows its reason instead of reading an
      // empty optional.
      EXPECT_EQ(url.value_or("(refused: " + whyNot + ")"), c.url);
    } else {
      EXPECT_FALSE(url);
      EXPECT_FALSE(whyNot.empty());
      // The reason must not quote the key. An empty key is left out because find reports an empty
      // text at position 0 of any string.
      if (!c.settings.apiKey.empty()) EXPECT_EQ(whyNot.find(c.settings.apiKey), std::string::npos);
    }
  }
}

// Numbers and texts share one range, but a text must be plain digits with at most one sign once
// the spaces around it are dropped. So 12.0 reads as 12, while "1e3" and "12a" give nothing, and
// true is not taken for 1.
TEST(ConfigTable, TheBuildNumberReadsFromANumberOrATextOf32Bits) {
  struct Case {
    Json cell;
    std::optional<int32_t> number;
  };
  // The lowest value is written -2147483647 - 1 because C++ negates a positive literal, and
  // 2147483648 does not fit a 32-bit int.
  const Case cases[] = {
      {12, 12},
      {"12", 12},
      {" 12 ", 12},
      {"+12", 12},
      {"-3", -3},
      {12.0, 12},
      {2147483647, 2147483647},
      {"-2147483648", -2147483647 - 1},
      {2147483648LL, std::nullopt},
      {"2147483648", std::nullopt},
      {-2147483649LL, std::nullopt},
      {12.5, std::nullopt},
      {"12.5", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {"+-12", std::nullopt},
      {"", std::nullopt},
      {true, std::nullopt},
      {nullptr, std::nullopt},
      {Json::array({12}), std::nullopt},
  };
  // The dump keeps the quotes, so the number 12 and the text "12" can be told apart in a failure.
  for (const Case& c : cases) EXPECT_EQ(ReadBuildNumber(c.cell), c.number) << c.cell.dump();
}

// Letter case and outer spaces do not count, but the whole word must match: "truest" is false, and
// so are 1, "1" and "yes".
TEST(ConfigTable, OnlyTrueOrATextThatReadsTrueMakesTheUpdateCompulsory) {
  struct Case {
    Json cell;
    bool compulsory;
  };
  const Case cases[] = {
      {true, true}, {"true", true}, {"True", true}, {" TRUE ", true}, {false, false},   {"false", false},
      {"", false},  {"yes", false}, {"1", false},   {1, false},       {nullptr, false}, {"truest", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadsAsTrue(c.cell), c.compulsory) << c.cell.dump();
}

// The first member is taken by position, not by name, so "data" works as well as "records". Later
// records are ignored: the answer with builds 7 and 99 gives 7.
TEST(ConfigTable, TheRowIsTheFirstRecordOfTheAnswersFirstMember) {
  struct Case {
    const char* answer;
    std::optional<ConfigRow> row;
    const char* why = "";  // part of the reason when there is no row
  };
  const Case cases[] = {
      {R"({"records":[{"id":"rec1","createdTime":"2024-01-01T00:00:00.000Z","fields":{"BuildNum":13,"isForceUpdate":true,"Notes":"x"}}]})",
       ConfigRow{13, true}},
      {R"({"records":[{"id":"rec1","fields":{"BuildNum":"13"}}]})", ConfigRow{13, false}},
      {R"({"records":[{"fields":{"isForceUpdate":"true","BuildNum":"7"}},{"fields":{"BuildNum":99,"isForceUpdate":false}}],"offset":"itrNext/rec2"})",
       ConfigRow{7, true}},
      {R"({"data":[{"fields":{"BuildNum":5}}]})", ConfigRow{5, false}},
      {R"({"offset":"itrNext","records":[{"fields":{"BuildNum":13}}]})", std::nullopt, "\"offset\""},
      {R"({"records":[]})", std::nullopt, "no record"},
      {R"({})", std::nullopt, "members"},
      {R"([{"fields":{"BuildNum":13}}])", std::nullopt, "members"},
      {R"({"records":[{"id":"rec1"}]})", std::nullopt, "fields"},
      {R"({"records":[{"fields":[13]}]})", std::nullopt, "fields"},
      {R"({"records":["rec1"]})", std::nullopt, "fields"},
      {R"({"records":[{"fields":{"isForceUpdate":true}}]})", std::nullopt, "no BuildNum"},
      {R"({"records":[{"fields":{"BuildNum":"thirteen"}}]})", std::nullopt, "BuildNum"},
      {R"({"records":[{"fields":{"BuildNum":1e12}}]})", std::nullopt, "BuildNum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string whyNot;
    // The ordered Json type keeps members as they were sent. A sorting one would put "offset"
    // before "records" and turn the good paged answer into a refused one.
    std::optional<ConfigRow> row = ReadConfigRow(Json::parse(c.answer), whyNot);
    // Ends the test on a mismatch, before the lines below read a row that the case does not have.
    ASSERT_EQ(row.has_value(), c.row.has_value()) << whyNot;
    if (row) {
      EXPECT_EQ(row->buildNum, c.row->buildNum);
      EXPECT_EQ(row->isForceUpdate, c.row->isForceUpdate);
    } else {
      // A refusal case must fill in `why`, since the empty default is found in any reason.
      EXPECT_NE(whyNot.find(c.why), std::string::npos) << whyNot;
    }
  }
}

// The tick counts only when the row's build is higher; an equal or lower one prompts nothing. The
// last case spans the full range: deciding by subtraction would need 4294967295, which overflows
// 32 bits.
TEST(ConfigTable, OnlyAnOlderBuildIsPrompted) {
  struct Case {
    int32_t build;
    ConfigRow row;
    UpdatePrompt prompt;
  };
  const Case cases[] = {
      {12, {12, false}, UpdatePrompt::None},
      {12, {12, true}, UpdatePrompt::None},
      {12, {13, false}, UpdatePrompt::Optional},
      {12, {13, true}, UpdatePrompt::Compulsory},
      {12, {11, true}, UpdatePrompt::None},
      {0, {0, true}, UpdatePrompt::None},
      {-2147483647 - 1, {2147483647, false}, UpdatePrompt::Optional},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideUpdate(c.build, c.row), c.prompt) << c.build << " against " << c.row.buildNum;
  }
  // These ids have to match those of the scene's popups; VersionCheckTest registers the same two.
  EXPECT_EQ(PopupIdFor(UpdatePrompt::Compulsory), "UpdateGame");
  EXPECT_EQ(PopupIdFor(UpdatePrompt::Optional), "UpdateGameOptional");
  EXPECT_EQ(PopupIdFor(UpdatePrompt::None), "");
}

// The key is starred out before the text is cut. With limit 5, "abc k3y" becomes "abc ***" and
// then "abc *"; cutting first would leave the key's first letter in the log.
TEST(ConfigTable, TheLoggedAnswerHoldsNoKeyAndStaysShort) {
  struct Case {
    std::string body;
    const char* secret;
    size_t limit;
    std::string logged;
  };
  // Limit 3 falls inside the second letter, so the cut moves back to 2 bytes and leaves valid
  // UTF-8. The count in brackets is still the full 8.
  const std::string persian = "\xD9\x88\xD8\xA7\xDA\x98\xD9\x87";  // four letters, two bytes each
  const Case cases[] = {
      {R"({"error":"bad key k3y"})", "k3y", 100, R"({"error":"bad key ***"})"},
      {"k3yk3y-k3y", "k3y", 100, "******-***"},
      {"kk3y3y", "k3y", 100, "k***3y"},
      {"no secret here", "", 100, "no secret here"},
      {std::string(10, 'x'), "k3y", 4, "xxxx... (10 bytes)"},
      {persian, "k3y", 3, "\xD9\x88... (8 bytes)"},
      {"abc k3y", "k3y", 5, "abc *... (7 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoggableBody(c.body, c.secret, c.limit), c.logged) << c.body;
}

// Names come in the order asked for, joined by commas and a final "and", and the verb follows
// their number. With all of them set there is no reason at all.
TEST(ServiceSettings, NamesTheSettingsThatAreNotSet) {
  engine::Settings settings;
  EXPECT_EQ(UnsetSettingsReason(settings, {"a_host"}, "the time").value_or(""),
            "a_host is not set: the time is not asked for");
  EXPECT_EQ(UnsetSettingsReason(settings, {"a", "b", "c"}, "the version").value_or(""),
            "a, b and c are not set: the version is not asked for");
  settings.SetString("a", "x");
  settings.SetString("c", "z");
  EXPECT_EQ(UnsetSettingsReason(settings, {"a", "b", "c"}, "the version").value_or(""),
            "b is not set: the version is not asked for");
  settings.SetString("b", "y");
  EXPECT_FALSE(UnsetSettingsReason(settings, {"a", "b", "c"}, "the version"));
}

}  // namespace
}  // namespace vajeh
