#include "platform/json_record.h"

#include <gtest/gtest.h>

#include <climits>

namespace platform {
namespace {

Json Record(int level, int coins, bool notified, const std::string& hash) {
  Json j;
  j["Level"] = level;
  j["Coins"] = coins;
  j["Notified"] = notified;
  j["hashOfSaveData"] = hash;
  return j;
}

TEST(PrettyJson, ExactDocumentedForm) {
  EXPECT_EQ(PrettyJson(Record(1, 0, false, "")),
            "{\n"
            "    \"Level\": 1,\n"
            "    \"Coins\": 0,\n"
            "    \"Notified\": false,\n"
            "    \"hashOfSaveData\": \"\"\n"
            "}\n");
  Json nested;
  nested["b"] = Json::array({1, Json::object()});
  nested["a"] = Json::object({{"z", true}});
  nested["e"] = Json::array();
  EXPECT_EQ(PrettyJson(nested),
            "{\n"
            "    \"b\": [\n"
            "        1,\n"
            "        {}\n"
            "    ],\n"
            "    \"a\": {\n"
            "        \"z\": true\n"
            "    },\n"
            "    \"e\": []\n"
            "}\n");
}

TEST(PrettyJson, SameValuesSameTextWhateverTheInputLayout) {
  const std::string canonical = PrettyJson(Record(-3, INT_MAX, true, "\xc3\xa9\"\\\n"));
  auto reparsed = ParseJsonObject(canonical);
  ASSERT_TRUE(reparsed);
  EXPECT_EQ(PrettyJson(*reparsed), canonical);
  // Insertion order is what counts, not the alphabet, and it survives a parse.
  auto reordered = ParseJsonObject(R"({"b":1,"a":2})");
  ASSERT_TRUE(reordered);
  EXPECT_EQ(PrettyJson(*reordered), "{\n    \"b\": 1,\n    \"a\": 2\n}\n");
  // Broken UTF-8 in a value is written replaced, never thrown.
  EXPECT_EQ(PrettyJson(Json("a\xff")), "\"a\xef\xbf\xbd\"\n");
}

TEST(ParseJsonObject, OnlyAWholeObjectIsAccepted) {
  for (const char* text : {"", "   ", "[]", "1", "\"text\"", "null", "{", "{} {}", "{\"a\":}",
                           "{\"a\":\"\xff\"}", "{'a': 1}"}) {
    std::string error;
    EXPECT_FALSE(ParseJsonObject(text, &error)) << text;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(ParseJsonObject(" \n{}\n "));
}

TEST(JsonMemberReader, OverwritesPresentKeepsMissingIgnoresOthers) {
  auto object = ParseJsonObject(R"({"Coins": 5, "Other": [1], "hashOfSaveData": "ab"})");
  ASSERT_TRUE(object);
  int level = 1, coins = 0;
  bool notified = true;
  std::string hash = "keep";
  JsonMemberReader reader(*object);
  reader.Read("Level", level).Read("Coins", coins).Read("Notified", notified);
  reader.Read("hashOfSaveData", hash);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(level, 1);
  EXPECT_EQ(coins, 5);
  EXPECT_TRUE(notified);
  EXPECT_EQ(hash, "ab");
  EXPECT_TRUE(reader.Has("hashOfSaveData"));
  EXPECT_FALSE(reader.Has("Level"));
}

TEST(JsonMemberReader, WrongTypesFailAndLeaveTheField) {
  struct Case {
    const char* text;
    const char* member;
  };
  const Case cases[] = {
      {R"({"Level": "2"})", "Level"},
      {R"({"Level": 2.5})", "Level"},
      {R"({"Level": 2.0})", "Level"},
      {R"({"Level": true})", "Level"},
      {R"({"Level": null})", "Level"},
      {R"({"Level": 2147483648})", "Level"},
      {R"({"Level": -2147483649})", "Level"},
      {R"({"Level": 18446744073709551615})", "Level"},
      {R"({"Notified": 0})", "Notified"},
      {R"({"Notified": "false"})", "Notified"},
      {R"({"hashOfSaveData": null})", "hashOfSaveData"},
      {R"({"hashOfSaveData": 12})", "hashOfSaveData"},
  };
  for (const auto& c : cases) {
    auto object = ParseJsonObject(c.text);
    ASSERT_TRUE(object) << c.text;
    int level = 1;
    bool notified = false;
    std::string hash = "keep";
    JsonMemberReader reader(*object);
    reader.Read("Level", level).Read("Notified", notified).Read("hashOfSaveData", hash);
    EXPECT_FALSE(reader.ok()) << c.text;
    EXPECT_NE(reader.error().find(c.member), std::string::npos) << reader.error();
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(notified);
    EXPECT_EQ(hash, "keep");
  }
  auto edges = ParseJsonObject(R"({"a": -2147483648, "b": 2147483647})");
  int a = 0, b = 0;
  EXPECT_TRUE(JsonMemberReader(*edges).Read("a", a).Read("b", b).ok());
  EXPECT_EQ(a, INT_MIN);
  EXPECT_EQ(b, INT_MAX);
}

}  // namespace
}  // namespace platform
