#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/json.h"

namespace tovik {

/// Prop or goal id to count, for writing a map in place: `BICounts{{1, 50}}`.
using BICounts = std::map<int, int>;

/// One argument of an analytics call, in the form the records use. It converts from whatever a caller has at hand:
/// texts, numbers, enumerations, flags ("True", "False"), null, a list of integers (joined by ","), or any range of
/// (id, count) pairs, which stays a map. A JSON object is a map too; other JSON gives its text.
class BIValue {
 public:
  BIValue(std::nullptr_t);
  BIValue(const char* text);
  BIValue(std::string_view text);
  BIValue(const std::string& text);
  BIValue(float number);
  BIValue(double number);
  BIValue(const Json& value);
  template <std::same_as<bool> T>
  BIValue(T flag) : BIValue(flag ? "True" : "False") {}
  template <class T>
  requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) BIValue(T number)
      : json(std::to_string(static_cast<int64_t>(number))) {}

  template <std::ranges::range Range>
  requires std::same_as < std::ranges::range_value_t<Range>,
  int > BIValue(const Range& numbers) {
    std::string text;
    std::array<char, 12> digits{};
    for (const int number : numbers) {
      if (!text.empty()) text += ',';
      text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    }
    json = std::move(text);
  }
  template <std::ranges::range Range>
  requires requires(std::ranges::range_value_t<Range> entry) { entry.second; }
  BIValue(const Range& counts) : json(Json::Object()) {
    for (const auto& [id, count] : counts) json.Set(BIValue(id).Text(), BIValue(count).json);
  }

  /// A text, null, or an object of texts.
  const Json& ToJson() const { return json; }
  std::string Text() const { return json.GetString(); }

 private:
  Json json;
};

}  // namespace tovik
