#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace tovik {

// How attribute texts become values. Each throws `std::invalid_argument` on a text it cannot read. Another overload
// beside any type of this namespace makes that type bindable too.

void ParseValue(std::string_view text, bool& value);
/// Decimal, or hexadecimal after "0x".
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, float& value);
/// "@key" is looked up in the word source; "@@" stands for a plain "@".
void ParseValue(std::string_view text, std::string& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "x y" or "x y z".
void ParseValue(std::string_view text, Vec3& value);
/// "#rgb", "#rrggbb", "#rrggbbaa", or three or four numbers where 1 is full.
void ParseValue(std::string_view text, Color& value);

/// Items apart by spaces or commas; by semicolons if there is one.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view item : text.find(';') != text.npos ? Split(text, ";") : Split(text)) {
    ParseValue(item, values.emplace_back());
  }
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  ParseValue(text, value);
  return value;
}

/// The position of `text` among `choices`, ignoring case.
int ParseChoice(std::string_view text, std::initializer_list<std::string_view> choices);
/// "center", "top", "bottom-left" and so on, or two fractions.
Vec2 ParseAlignment(std::string_view text);
/// One factor for all axes, "x y" or "x y z".
Vec3 ParseScale(std::string_view text);
/// Degrees about z, or "x y z".
Vec3 ParseRotation(std::string_view text);

/// Sets where "@key" attributes get their text. Without a source the key itself is shown.
void SetWordSource(std::string (*source)(std::string_view key));

}  // namespace tovik
