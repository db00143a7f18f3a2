/*
 * Reads attribute texts into typed values, one `ParseValue` overload for each type. The vector
 * types and colours given as numbers go through `Numbers`, which checks how many there are, and
 * fixed words go through `ParseChoice`. Failures end in `Reject`, which throws with the text and
 * what was expected. The word source is the one piece of shared state, and it affects only strings
 * parsed after it is set.
 */
#include "engine/templates/values.h"

#include <charconv>

namespace tovik {
namespace {

std::string (*wordSource)(std::string_view) = nullptr;

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<float> Numbers(std::string_view text, size_t least, size_t most) {
  auto numbers = Parse<std::vector<float>>(text);
  if (numbers.size() < least || numbers.size() > most) Reject(text, fmt::format("{} to {} numbers", least, most));
  return numbers;
}

// The whole text must be digits: an empty one, a sign, a stray letter or a value too large for
// `unsigned` is rejected.
unsigned Hexadecimal(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
  if (error != std::errc() || end != digits.end()) Reject(digits, "hexadecimal");
  return value;
}

}  // namespace

// The choices alternate between false and true, so the remainder is the value: "1" is at position
// 3, and 3 % 2 gives true.
void ParseValue(std::string_view text, bool& value) { value = ParseChoice(text, {"false", "true", "0", "1"}) % 2; }

void ParseValue(std::string_view text, int& value) {
  const std::optional<int64_t> number = text.starts_with("0x") ? Hexadecimal(text.substr(2)) : ToInteger(text);
  if (!number) Reject(text, "a whole number");
  value = static_cast<int>(*number);
}

void ParseValue(std::string_view text, float& value) {
  const std::optional<double> number = ToNumber(text);
  if (!number) Reject(text, "a number");
  value = static_cast<float>(*number);
}

void ParseValue(std::string_view text, std::string& value) {
  if (!text.starts_with('@')) {
    value = text;
  } else {
    // Just one "@" is cut off: "@@home" becomes "@home" without a lookup, while "@play" asks the
    // source for "play", or gives "play" when there is no source.
    value = wordSource && !text.starts_with("@@") ? wordSource(text.substr(1)) : std::string(text.substr(1));
  }
}

void ParseValue(std::string_view text, Vec2& value) {
  const auto numbers = Numbers(text, 1, 2);
  value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto numbers = Numbers(text, 2, 3);
  value = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
}

void ParseValue(std::string_view text, Color& value) {
  if (!text.starts_with('#')) {
    const auto numbers = Numbers(text, 3, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers.size() > 3 ? numbers[3] : 1};
    return;
  }
  const unsigned bits = Hexadecimal(text.substr(1));
  // The number of digits picks the form, since the value alone cannot tell "#000" from "#000000".
  // A short digit is doubled by 17: "#f80" gives 15 * 17 = 255, 8 * 17 = 136 and 0.
  switch (text.size() - 1) {
    case 3:
      value = Color::Bytes((bits >> 8) * 17, (bits >> 4 & 15) * 17, (bits & 15) * 17);
      break;
    case 6:
      value = Color::Hex(bits);
      break;
    case 8:
      value = Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.f);
      break;
    default:
      Reject(text, "a colour");
  }
}

int ParseChoice(std::string_view text, std::initializer_list<std::string_view> choices) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // Must loop by reference, because the position is worked out from the address of the item within
  // the list.
  for (const std::string_view& choice : choices) {
    if (std::ranges::equal(choice, text, sameLetter)) return static_cast<int>(&choice - choices.begin());
  }
  std::string expected = "one of";
  for (const std::string_view choice : choices) expected.append(" ").append(choice);
  Reject(text, expected);
}

Vec2 ParseAlignment(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return Parse<Vec2>(text);
  const int place = ParseChoice(
      text, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
  // The names run in rows of three from the bottom up: "right" is 5, so x is 5 % 3 * 0.5 = 1 and y
  // is 5 / 3 * 0.5 = 0.5, with whole division first.
  return {place % 3 * 0.5, place / 3 * 0.5};
}

// Not left to the `Vec3` overload, which refuses a single number and sets a missing z to 0; here
// it is 1, which leaves depth unscaled.
Vec3 ParseScale(std::string_view text) {
  const auto numbers = Numbers(text, 1, 3);
  if (numbers.size() == 1) return {numbers[0], numbers[0], numbers[0]};
  return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 1};
}

Vec3 ParseRotation(std::string_view text) {
  // The test is whether a number was read, so "0" counts as an angle about z too.
  return ToNumber(text) ? Vec3(0, 0, Parse<float>(text)) : Parse<Vec3>(text);
}

void SetWordSource(std::string (*source)(std::string_view key)) { wordSource = source; }

}  // namespace tovik
