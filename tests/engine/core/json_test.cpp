/*
 * Checks the JSON type from text to tree and back, then as an edited tree. Most checks compare
 * dumped text, because that shows member order and the kind of a number as well as the values.
 * Refused text is tried through the form that returns a false value and, in places, the form that
 * throws. The later tests cover handles that share one tree, removal during a loop, and readers
 * that convert instead of failing.
 */
#include "engine/core/json.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

namespace tovik {
namespace {

TEST(Json, TextRoundTripsWithOrderAndNumberKinds) {
  const std::string text = R"({"z":1,"a":[4294967297,2.0,-0.5,null,true],"t":"é\"\n","e":{}})";
  const Json json = Json::Parse(text);
  EXPECT_EQ(json.Dump(), text);
  // 4294967297 is 2^32 + 1, one of the numbers too large for 32 bits, so it is read as a long. 2.0
  // stays a double because of its point, and is dumped with it.
  EXPECT_TRUE(json["z"].IsInt() && json["a"][0].IsLong() && json["a"][1].IsDouble());
  EXPECT_EQ(Json::Parse(json.Dump(2)), json);
  // The float prints as 0.1 and not with the extra digits it would have as a double. A byte that
  // is not UTF-8 becomes the replacement character, and NaN, which JSON cannot write, becomes
  // null.
  EXPECT_EQ(Json::Array({0.1f, "bad \xff", NAN * 1.0}).Dump(), "[0.1,\"bad \uFFFD\",null]");
  EXPECT_EQ(Json::Parse(R"({"a":[1,{}],"b":"x"})").Dump(2), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": \"x\"\n}");
  // A long text whose last byte needs escaping, past the room that the writer starts with.
  const std::string plain(300, 'x');
  EXPECT_EQ(Json::Array({plain + "\"", 1}).Dump(), "[\"" + plain + "\\\"\",1]");
}

TEST(Json, RefusesMalformedAndDeepText) {
  // The last text nests 100,000 arrays. It is well formed, so it is refused for its depth alone,
  // before a reader that recurses could use up the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::TryParse(text));
    EXPECT_THROW(Json::Parse(text), JsonError);
  }
}

TEST(Json, ReadsWhatTheGrammarAllowsAndNothingElse) {
  const struct {
    std::string text;
    std::optional<std::string> dump;  // None where the text must be refused.
  } cases[] = {
      {"\xEF\xBB\xBF {\"a\" :\t[ 1 ,\r\n-0 , 0.5e1 , 1E-2 ] } ", R"({"a":[1,0,5.0,0.01]})"},
      {"[2147483647,-2147483649,9223372036854775808,1e-400]", "[2147483647,-2147483649,9.223372036854776e+18,0.0]"},
      {R"(["\u00e9\ud83d\ude00\u0041\/","é"])", R"(["é😀A/","é"])"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {std::string(128, '[') + std::string(128, ']'), std::string(128, '[') + std::string(128, ']')},
      {std::string(129, '[') + std::string(129, ']'), std::nullopt},
      {"[1,]", std::nullopt},
      {R"({"a":1,})", std::nullopt},
      {"[01]", std::nullopt},
      {"1.", std::nullopt},
      {".5", std::nullopt},
      {"-", std::nullopt},
      {"+1", std::nullopt},
      {"1e", std::nullopt},
      {"1e400", std::nullopt},
      {"\"\x01\"", std::nullopt},
      {R"("\x")", std::nullopt},
      {R"("\ud800")", std::nullopt},
      {R"("\ud800\u0041")", std::nullopt},
      {R"("\udc00")", std::nullopt},
      {R"("\u12G4")", std::nullopt},
      {"\"\xC0\xAF\"", std::nullopt},
      {"\"\xED\xA0\x80\"", std::nullopt},
      {"\"\xF4\x90\x80\x80\"", std::nullopt},
      {"\"\xC3\"", std::nullopt},
      {"\xEF\xBB", std::nullopt},
      {"tru", std::nullopt},
      {"{a:1}", std::nullopt},
      {R"({"a" 1})", std::nullopt},
      {R"({"a":1}x)", std::nullopt},
      {"\"open", std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const Json json = Json::TryParse(test.text);
    if (test.dump) {
      EXPECT_EQ(json.Dump(), *test.dump);
    } else {
      EXPECT_FALSE(json);
    }
  }
  // The values lie on both sides of the 32-bit and 64-bit limits: one past the int range gives a
  // long, and one past the long range gives a double.
  const Json kinds = Json::Parse("[2147483647,2147483648,9223372036854775807,9223372036854775808,1.0]");
  EXPECT_TRUE(kinds[0].IsInt() && kinds[1].IsLong() && kinds[2].IsLong() && kinds[3].IsDouble() && kinds[4].IsDouble());
}

TEST(Json, AMemberGivenTwiceInALargeObjectKeepsItsPlaceAndItsLastValue) {
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += fmt::format("\"k{}\":{},", i, i);
  // Forty members are already written, so this makes 42 in the text with two keys repeated. The
  // size stays 40, and k3 is still found at index 3 with its new value.
  text += R"("k3":"again","k39":null})";
  const Json table = Json::Parse(text);
  EXPECT_EQ(table.Size(), 40);
  EXPECT_EQ(table.Keys()[3], "k3");
  EXPECT_EQ(table.GetString("k3"), "again");
  // A member that holds null counts as present for Has, while Find gives a false value for it.
  EXPECT_TRUE(table.Has("k39") && !table.Find("k39"));
  EXPECT_EQ(table.GetInt("k38"), 38);
}

TEST(Json, HandlesShareEditsAndClonesDoNot) {
  const Json player = Json::Object({{"name", "Ann"}, {"bag", Json::Object({{"1", 5}})}});
  const Json before = player.Clone();
  // The integer key 1 names the same member as "1". The edit goes through a handle to the inner
  // object and still shows in the dump of the outer one.
  player["bag"].Set(1, 6).Set("2", Json());
  // The name holds a string here, which cannot have members, so it is replaced by an object with
  // the array inside.
  player.EnsureArray("name", "old").Add(3);
  EXPECT_EQ(player.Dump(), R"({"name":{"old":[3]},"bag":{"1":6,"2":null}})");
  // Equality looks at neither the order of members nor the kind of number: 5 equals 5.0.
  EXPECT_EQ(before, Json::Parse(R"({"bag":{"1":5.0},"name":"Ann"})"));
  EXPECT_TRUE(player["bag"].Has("2"));
  EXPECT_FALSE(player.Find("bag", "2"));
  EXPECT_THROW(player["gone"], JsonError);
  EXPECT_THROW(before["name"].AsInt(), JsonError);
}

TEST(Json, LargeObjectsStayConsistentWhileEditedInALoop) {
  const Json table = Json::Object();
  for (int i = 0; i < 50; ++i) table.Set(i, i);
  // Removes 25 of the 50 members while walking over them. The loop must still reach all the odd
  // ones, and lookups by key must agree afterwards.
  for (const auto& [key, value] : table.Members()) {
    if (value.AsInt() % 2 == 0) table.Remove(key);
  }
  for (int i = 0; i < 50; ++i) EXPECT_EQ(table.Find(i), i % 2 ? Json(i) : Json());
}

TEST(Json, LenientReadersConvertOrGiveDefaults) {
  // Numbers and strings convert differently. The number 4294967297 read as an int keeps its low 32
  // bits and gives 1, while the same digits in a string give 0.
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
    // The text "0" is a member name and not an index, so it finds nothing in an array.
    EXPECT_FALSE(tree.Find("a", "0"));
  }
}

}  // namespace
}  // namespace tovik
