#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(Json, TextRoundTripsWithOrderAndNumberKinds) {
  const std::string text = R"({"z":1,"a":[4294967297,2.0,-0.5,null,true],"t":"é\"\n","e":{}})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  EXPECT_TRUE(json["z"].IsInt() && json["a"][0].IsLong() && json["a"][1].IsDouble());
  EXPECT_EQ(Json::Parse(json.Dump(2)), json);
  EXPECT_EQ(Json::Array({0.1f, "bad \xff", NAN * 1.0}).Dump(), "[0.1,\"bad \uFFFD\",null]");
}

TEST(Json, RefusesMalformedAndDeepText) {
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::TryParse(text));
    EXPECT_THROW(Json::Parse(text), JsonError);
  }
}

TEST(Json, HandlesShareEditsAndClonesDoNot) {
  const Json player = Json::Object({{"name", "Ann"}, {"bag", Json::Object({{"1", 5}})}});
  const Json before = player.Clone();
  player["bag"].Set(1, 6).Set("2", Json());
  player.EnsureArray("name", "old").Add(3);
  EXPECT_EQ(player.Dump(), R"({"name":{"old":[3]},"bag":{"1":6,"2":null}})");
  EXPECT_EQ(before, Json::Parse(R"({"bag":{"1":5.0},"name":"Ann"})"));
  EXPECT_TRUE(player["bag"].Has("2"));
  EXPECT_FALSE(player.Find("bag", "2"));
  EXPECT_THROW(player["gone"], JsonError);
  EXPECT_THROW(before["name"].AsInt(), JsonError);
}

TEST(Json, LargeObjectsStayConsistentWhileEditedInALoop) {
  const Json table = Json::Object();
  for (int i = 0; i < 50; ++i) table.Set(i, i);
  for (const auto& [key, value] : table.Members()) {
    if (value.AsInt() % 2 == 0) table.Remove(key);
  }
  for (int i = 0; i < 50; ++i) EXPECT_EQ(table.Find(i), i % 2 ? Json(i) : Json());
}

TEST(Json, LenientReadersConvertOrGiveDefaults) {
  const struct {
    const char* json;
    int asInt;
    double asDouble;
    bool asBool;
    const char* asString;
  } cases[] = {
      {"null", 0, 0, false, ""},
      {"1", 1, 1, false, "1"},
      {"4294967297", 1, 4294967297.0, false, "4294967297"},
      {"-12.5", -12, -12.5, false, "-12.5"},
      {"\" +7 \"", 7, 7, false, " +7 "},
      {"\"12.5\"", 0, 12.5, false, "12.5"},
      {"\"4294967297\"", 0, 4294967297.0, false, "4294967297"},
      {"\" TRUE \"", 0, 0, true, " TRUE "},
      {"true", 0, 0, true, "true"},
      {"[1]", 0, 0, false, "[1]"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.json);
    const Json tree = Json::Object({{"a", Json::Array({Json::Parse(test.json)})}});
    EXPECT_EQ(tree.GetInt("a", 0), test.asInt);
    EXPECT_EQ(tree.GetDouble("a", 0), test.asDouble);
    EXPECT_EQ(tree.GetBool("a", 0), test.asBool);
    EXPECT_EQ(tree.GetString("a", 0), test.asString);
    EXPECT_FALSE(tree.Find("a", "0"));
  }
}

}  // namespace
}  // namespace tovik
