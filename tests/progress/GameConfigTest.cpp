/*
 * Checks how the JSON settings turn into a GameConfig, both from the file the game ships and from
 * documents built here. The table tests share one path: take a valid document, vary one value,
 * hand it to ParseGameConfig with an empty problem list, then compare the messages and the parsed
 * fields. Where the base is the shipped file the whole list is compared, so that file itself must
 * parse without a problem; where the base holds a single section, one message is looked for. A bad
 * value costs its own field or entry, and parsing goes on.
 */
#include "progress/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "framework/themes/Theme.h"
#include "tests/support/TestPaths.h"

namespace vajeh {
namespace {

std::filesystem::path ShippedConfig() { return engine::testing::SourceDir() / "content" / "game.json"; }

TEST(GameConfig, TheShippedConfigurationReadsWithoutProblems) {
  std::string error;
  auto config = LoadGameConfig(ShippedConfig(), error);
  // ASSERT, not EXPECT: config is dereferenced from the next line on, so an empty result has to
  // end the test here, with the loader's message.
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->hintInfos.size(), 4u);
  EXPECT_EQ(config->hearts.waitTimeInMinute, 10);
  EXPECT_EQ(config->coins.amountPerCoin, 10);
  EXPECT_FLOAT_EQ(config->coins.explodeForceOffset, 60);
  EXPECT_GE(config->update.buildNumber, 1);
  EXPECT_TRUE(config->update.downloadLink.starts_with("https://"));
  // A share section without a baleGroup takes the Telegram channel's address, which the share test
  // below checks. Once the shipped file names a group of its own, this line has to change.
  EXPECT_EQ(config->share.baleGroup, config->share.telegramChannel);
  EXPECT_EQ(config->share.smsNumbers.size(), 2u);
  std::vector<std::string> problems;
  // The themes take a second parse with a problem list of its own, so a file that loads can still
  // fail here.
  ThemeConfig themes = ParseThemeConfig(config->themes, problems);
  // front() needs a non-empty vector. The streamed message is evaluated just when the expectation
  // fails, and then there is at least one problem.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_GE(themes.themes.size(), 2u);
  // Indexes 42 and 43 are read next, which takes at least 44 ids. Those lines also pin the order:
  // an id inserted ahead of them shifts both and fails the test.
  ASSERT_GT(themes.ids.size(), 43u);
  EXPECT_EQ(themes.ids[42].id, "hint_button_c1");
  EXPECT_EQ(themes.ids[43].id, "hint_button_c2");
}

TEST(GameConfig, TheAdvertIdentifiersMustBeGuids) {
  struct Case {
    nlohmann::json value;
    bool ok;
  };
  // Upper and lower case both pass. The refused rows each break one rule: a last group of 11
  // digits, a g among the hexadecimal digits, the right length of 36 characters but no hyphens,
  // and a number instead of a text.
  const Case cases[] = {
      {"8d4f0c62-5f37-4e0b-9a51-3c2d7b9e1f04", true},
      {"8D4F0C62-5F37-4E0B-9A51-3C2D7B9E1F04", true},
      {"8d4f0c62-5f37-4e0b-9a51-3c2d7b9e1f0", false},
      {"8d4f0c62-5f37-4e0b-9a51-3c2d7b9e1f0g", false},
      {"8d4f0c625f374e0b9a513c2d7b9e1f04abcd", false},
      {12345, false},
      {nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    nlohmann::json root = {{"adverts",
                            {{"timeBetweenAds", 1},
                             {"minLevelsTillNextAd", 1},
                             {"numLevelsTillFirstAd", 1},
                             {"applicationId", c.value},
                             {"interstitialPlacement", "c1a7e3d9-2b64-4f85-8e0a-6d9c4b3f2a17"}}}};
    // The initializer has already stored a JSON null under the key. Erasing it makes this row test
    // an absent key, not a null one.
    if (c.value.is_null()) root["adverts"].erase("applicationId");  // none given: no network account
    std::vector<std::string> problems;
    GameConfig config = ParseGameConfig(root, problems);
    // The document has an adverts section and nothing else, so messages about other settings may
    // stand in the list. Searching for one text keeps the test independent of them.
    bool reported = std::find(problems.begin(), problems.end(),
                              "applicationId must be a GUID (8-4-4-4-12 hexadecimal digits)") != problems.end();
    EXPECT_EQ(reported, !c.ok);
    // An accepted identifier comes back as written, upper case included; a refused or absent one
    // leaves the field empty. The placement next to it is read in either case.
    EXPECT_EQ(config.advertApplicationId, c.ok && c.value.is_string() ? c.value.get<std::string>() : "");
    EXPECT_EQ(config.interstitialPlacement, "c1a7e3d9-2b64-4f85-8e0a-6d9c4b3f2a17");
  }
}

TEST(GameConfig, MissingAndBadValuesAreReported) {
  std::vector<std::string> problems;
  GameConfig c = ParseGameConfig(nlohmann::json::parse(R"({"economy": {"startingCoins": -4},
                                                           "hints": [{"id": "tile", "startAmount": 1}]})"),
                                 problems);
  // The negative amount becomes 0; it is neither stored nor does it stop the parse.
  EXPECT_EQ(c.startingCoins, 0);
  // A lower bound, since a nearly empty document can bring a message for each setting it lacks,
  // and new settings may add to them.
  EXPECT_GE(problems.size(), 3u);
  // An entry with just an id and a start amount still counts as a hint, unlike the gifts, bundles
  // and poets below, where a faulty entry is dropped.
  EXPECT_EQ(c.hintInfos.size(), 1u);
}

TEST(GameConfig, HeartCoinAndUpdateValuesOfTheWrongKindAreReportedAndKeepTheirDefaults) {
  auto text = engine::ReadFile(ShippedConfig());
  ASSERT_TRUE(text);
  // The last two arguments make parse throw on malformed text and skip comments, so game.json may
  // hold comments, which strict JSON forbids.
  const nlohmann::json shipped = nlohmann::json::parse(*text, nullptr, true, true);
  struct Case {
    const char* pointer;
    nlohmann::json value;  // null: the key is removed
    const char* problem;
  };
  // Several rows sit next to a limit: 0 where the least allowed is 1, 2.5 where a whole number is
  // needed. A number written as a text is refused, not converted, and an address fails without a
  // scheme as well as with a space in it.
  const Case cases[] = {
      {"/hearts/waitTimeInMinute", "10", "waitTimeInMinute must be a whole number >= 1"},
      {"/hearts/waitTimeInMinute", 0, "waitTimeInMinute must be a whole number >= 1"},
      {"/hearts/waitTimeInMinute", nullptr, "the configuration has no waitTimeInMinute"},
      {"/coinAnimation/amountPerCoin", 0, "amountPerCoin must be a whole number >= 1"},
      {"/coinAnimation/amountPerCoin", 2.5, "amountPerCoin must be a whole number >= 1"},
      {"/coinAnimation/animationDuration", "fast", "animationDuration must be a number >= 0"},
      {"/coinAnimation/explodeAnimationDuration", -1, "explodeAnimationDuration must be a number >= 0"},
      {"/coinAnimation/delayBeforeExtraWordsCoins", true, "delayBeforeExtraWordsCoins must be a number >= 0"},
      {"/coinAnimation/explodeForceOffset", nlohmann::json::object(), "explodeForceOffset must be a number >= 0"},
      {"/update/buildNumber", "12", "buildNumber must be a whole number >= 0"},
      {"/update/buildNumber", nullptr, "the configuration has no buildNumber"},
      {"/update/downloadLink", nullptr, "the configuration has no downloadLink"},
      {"/update/downloadLink", "vajeh.example/download", "downloadLink must be an absolute address without spaces"},
      {"/update/downloadLink", "https://vajeh.example/a b", "downloadLink must be an absolute address without spaces"},
      {"/update/downloadLink", 12, "downloadLink must be an absolute address without spaces"},
  };
  // Each row changes one value, yet all six heart and coin fields are compared with these
  // defaults. That works as long as the shipped file holds the same values as a
  // default-constructed GameConfig; tuning one side alone makes the rows fail.
  const GameConfig defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    nlohmann::json root = shipped;
    nlohmann::json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      // Assigning null would keep the key, with a null value. For a missing key the enclosing
      // object is looked up and the last part of the pointer erased: for /update/buildNumber,
      // buildNumber is taken out of /update.
      root[at.parent_pointer()].erase(at.back());
    } else {
      root[at] = c.value;
    }
    std::vector<std::string> problems;
    GameConfig config = ParseGameConfig(root, problems);
    // Comparing the whole list also catches a second message, for instance one bad value reported
    // twice.
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    EXPECT_EQ(config.hearts.waitTimeInMinute, defaults.hearts.waitTimeInMinute);
    EXPECT_EQ(config.coins.amountPerCoin, defaults.coins.amountPerCoin);
    EXPECT_FLOAT_EQ(config.coins.animationDuration, defaults.coins.animationDuration);
    EXPECT_FLOAT_EQ(config.coins.explodeAnimationDuration, defaults.coins.explodeAnimationDuration);
    EXPECT_FLOAT_EQ(config.coins.delayBeforeExtraWordsCoins, defaults.coins.delayBeforeExtraWordsCoins);
    EXPECT_FLOAT_EQ(config.coins.explodeForceOffset, defaults.coins.explodeForceOffset);
    // The update fields are checked in their own rows alone, because elsewhere they hold the
    // shipped values, a build number of at least 1 and an https link, and not the defaults.
    if (std::string_view(c.pointer).starts_with("/update/buildNumber")) EXPECT_EQ(config.update.buildNumber, 0);
    if (std::string_view(c.pointer).starts_with("/update/downloadLink")) EXPECT_EQ(config.update.downloadLink, "");
  }
}

TEST(GameConfig, TheRewardsAreReadAndBadEntriesAreReportedAndLeftOut) {
  auto text = engine::ReadFile(ShippedConfig());
  ASSERT_TRUE(text);
  const nlohmann::json shipped = nlohmann::json::parse(*text, nullptr, true, true);
  std::vector<std::string> none;
  const RewardConfig read = ParseGameConfig(shipped, none).rewards;
  EXPECT_EQ(read.luckyWheel.sectorValues.size(), 8u);
  EXPECT_EQ(read.dailyGifts.size(), 6u);
  EXPECT_EQ(read.storeBundles.size(), 4u);
  EXPECT_EQ(read.updateRewardVersion, 2);
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* problem;
    size_t entries;  // gifts and bundles read
  };
  // Six gifts and four bundles make 10 entries, and spoiling one leaves 9. The messages quote the
  // entry as JSON, with the keys in alphabetical order as nlohmann::json keeps them and with the
  // shipped amounts, so editing gift 2 or bundle 0 in game.json means editing the text here.
  const Case cases[] = {
      {"/luckyWheel/sectorValues", {50, 20}, "sectorValues must be 8 whole numbers from 1 to 1000000", 10},
      {"/luckyWheel/sectorValues/3", 0, "sectorValues must be 8 whole numbers from 1 to 1000000", 10},
      {"/luckyWheel/lowSpeed", 20, "the wheel's lowSpeed must lie between 0.1 and maxSpeed", 10},
      {"/dailyGift/gifts/2/id", "hearts",
       R"(gifts {"amount":2,"id":"hearts","image":"icons/hint_letter"}: id must be "coin" or a hint id)", 9},
      {"/store/bundles/0/price", 0,
       R"(bundles {"amount":5,"hint":"letter","price":0}: price must be a whole number >= 1)", 9},
      {"/updateReward/nextVersion", 0, "nextVersion must be a whole number >= 1", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    nlohmann::json root = shipped;
    // A pointer can also name a list element: /luckyWheel/sectorValues/3 puts 0 into the fourth
    // sector and leaves the other seven, which is enough to have the whole list refused.
    root[nlohmann::json::json_pointer(c.pointer)] = c.value;
    std::vector<std::string> problems;
    const RewardConfig rewards = ParseGameConfig(root, problems).rewards;
    EXPECT_EQ(problems, std::vector<std::string>{c.problem});
    EXPECT_EQ(rewards.luckyWheel.sectorValues.size(), 8u) << "a bad list keeps the default";
    EXPECT_LT(rewards.luckyWheel.lowSpeed, rewards.luckyWheel.maxSpeed);
    EXPECT_EQ(rewards.dailyGifts.size() + rewards.storeBundles.size(), c.entries) << "a bad entry is left out";
  }
}

TEST(GameConfig, TheShareSectionNamesOnlyOpenableLinksAndPlainPhoneNumbers) {
  // Complete but for baleGroup, which may be missing. Schemes other than https count as absolute
  // addresses too, and a phone number may go without the plus.
  const nlohmann::json good = {{"giftPriceAmount", 5},
                               {"telegramChannel", "https://vajeh.example/t/c"},
                               {"telegramGroup", "https://vajeh.example/t/g"},
                               {"baleChannel", "https://vajeh.example/b/c"},
                               {"reviewComment", "myket://comment?id=ir.vajeh"},
                               {"reviewDetails", "bazaar://details?id=ir.vajeh"},
                               {"smsNumbers", {"+15555550101", "15555550102"}},
                               {"smsBody", "سلام"}};
  struct Case {
    const char* key;
    nlohmann::json value;  // null: left out
    const char* problem;   // "" for none
  };
  // The first row writes back the value already there. Of the phone rows, one has too few numbers,
  // one has characters other than digits after the plus, and one has a plus with no digits at all.
  const Case cases[] = {
      {"giftPriceAmount", 5, ""},
      {"baleGroup", nullptr, ""},
      {"baleGroup", "https://vajeh.example/b/g", ""},
      {"baleGroup", "https://vajeh.example/b g", "baleGroup must be an absolute address without spaces"},
      {"telegramChannel", "t.me/vajeh", "telegramChannel must be an absolute address without spaces"},
      {"reviewComment", "--help", "reviewComment must be an absolute address without spaces"},
      {"smsNumbers", {"+15555550101"}, "smsNumbers must be two phone numbers (digits after an optional +)"},
      {"smsNumbers", {"+1555&body=x", "1"}, "smsNumbers must be two phone numbers (digits after an optional +)"},
      {"smsNumbers", {"+", "1"}, "smsNumbers must be two phone numbers (digits after an optional +)"},
      {"smsBody", "", "smsBody must be a text"},
      {"giftPriceAmount", -1, "giftPriceAmount must be a whole number >= 0"},
  };
  for (const Case& c : cases) {
    nlohmann::json section = good;
    if (c.value.is_null()) {
      section.erase(c.key);
    } else {
      section[c.key] = c.value;
    }
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    std::vector<std::string> problems;
    // The braces make an object with share as its sole key. The sections left out may bring
    // messages of their own, hence the search on the next line instead of a comparison of the
    // whole list.
    const ShareConfig share = ParseGameConfig({{"share", section}}, problems).share;
    const bool reported = std::find(problems.begin(), problems.end(), c.problem) != problems.end();
    EXPECT_EQ(reported, *c.problem != 0);
    if (std::string(c.key) == "baleGroup") {
      // Three outcomes for the group: absent gives the Telegram channel, valid gives its own
      // address, and malformed gives an empty text, not the channel.
      const char* expected =
          c.value.is_null() ? "https://vajeh.example/t/c" : (*c.problem ? "" : "https://vajeh.example/b/g");
      EXPECT_EQ(share.baleGroup, expected) << "without its own setting it opens the Telegram channel";
    }
  }
  std::vector<std::string> problems;
  const ShareConfig share = ParseGameConfig({{"share", good}}, problems).share;
  EXPECT_EQ(share.smsNumbers, (std::vector<std::string>{"+15555550101", "15555550102"}));
  EXPECT_EQ(share.giftPriceAmount, 5);
  EXPECT_EQ(share.reviewDetails, "bazaar://details?id=ir.vajeh");
}

}  // namespace
}  // namespace vajeh

namespace vajeh {
namespace {

TEST(GameConfig, TheAlbumsPoetsAreReadInOrderAndBadEntriesAreReportedAndLeftOut) {
  auto text = engine::ReadFile(ShippedConfig());
  ASSERT_TRUE(text);
  const nlohmann::json shipped = nlohmann::json::parse(*text, nullptr, true, true);
  std::vector<std::string> none;
  const std::vector<AlbumPoetConfig> poets = ParseGameConfig(shipped, none).albumPoets;
  ASSERT_GE(poets.size(), 2u);
  // writer and name differ here: writer is the spelling the levels use, as a message below puts
  // it, and name is a fuller form.
  EXPECT_EQ(poets[0].writer, "رودکی");
  EXPECT_EQ(poets[0].name, "رودکی سمرقندی");
  struct Case {
    nlohmann::json poets;
    std::vector<std::string> problems;
    std::vector<std::string> names;  // of the poets read
  };
  // An entry without a name takes its writer for one, so the first row gives A and Poet B. A name
  // that is not a text drops the whole entry instead of falling back to the writer. Of two entries
  // for one writer the first stays, and a good entry after a bad one is still read.
  const Case cases[] = {
      {nlohmann::json::array({{{"writer", "A"}}, {{"writer", "B"}, {"name", "Poet B"}}}), {}, {"A", "Poet B"}},
      {nlohmann::json::array({{{"name", "X"}}, {{"writer", "A"}}}),
       {R"(poets {"name":"X"}: writer must name the poet as the levels do)"},
       {"A"}},
      {nlohmann::json::array({{{"writer", "A"}, {"name", 3}}}),
       {R"(poets {"name":3,"writer":"A"}: name must be a text)"},
       {}},
      {nlohmann::json::array({{{"writer", "A"}}, {{"writer", "A"}, {"name", "again"}}}),
       {R"(poets {"name":"again","writer":"A"}: the poet is listed twice)"},
       {"A"}},
      {nlohmann::json::array({"A"}), {R"(poets: an entry is not an object: "A")"}, {}},
      {"A", {"poets must be a list"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.poets.dump());
    nlohmann::json root = shipped;
    root["album"]["poets"] = c.poets;
    std::vector<std::string> problems;
    std::vector<std::string> names;
    // The range is a data member of the returned temporary, which keeps the whole object alive for
    // the loop; an accessor returning a reference would not do so before C++23. The call also
    // fills problems, so it must come before the comparison.
    for (const AlbumPoetConfig& poet : ParseGameConfig(root, problems).albumPoets) names.push_back(poet.name);
    EXPECT_EQ(problems, c.problems);
    EXPECT_EQ(names, c.names);
  }
  nlohmann::json withoutAlbum = shipped;
  // Absent differs from malformed: without the section the list is empty and nothing is reported,
  // whereas the row with a text for a list is.
  withoutAlbum.erase("album");
  std::vector<std::string> problems;
  EXPECT_TRUE(ParseGameConfig(withoutAlbum, problems).albumPoets.empty());
  EXPECT_TRUE(problems.empty()) << "a configuration without an album knows no poet";
}

}  // namespace
}  // namespace vajeh
