/*
 * Fills numbered places in a pattern with texts and numbers. `FormatList` walks the pattern,
 * `Fill` splits a place into index and style, and `Spell` writes the value. An empty optional from
 * either means that the place cannot be filled and is to stay as written.
 */
#include "engine/text/format.h"

#include <optional>

#include "engine/core/strings.h"

namespace tovik {
namespace {

constexpr int64_t kMaxDigits = 32;

std::string GroupThousands(std::string number) {
  const size_t first = number.starts_with('-');
  // Goes left from the decimal point, or from the end, in steps of three. "-1234567.50" gets
  // commas at 5 and then 2, giving "-1,234,567.50"; the bound keeps a comma from following the
  // sign or leading the number.
  for (size_t at = std::min(number.find('.'), number.size()); at > first + 3;) number.insert(at -= 3, ",");
  return number;
}

std::optional<std::string> Spell(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
requires std::is_arithmetic_v<Number> std::optional<std::string> Spell(Number number, std::string_view style) {
  // Must come before the test for zeros, which an empty style would pass. Seven digits hide the
  // noise of a `float` widened to `double`, so 0.1f is written as "0.1".
  if (style.empty()) return std::is_integral_v<Number> ? std::to_string(number) : fmt::format("{:.7g}", double(number));

  const bool isZeros = style.find_first_not_of('0') == style.npos;
  const std::string kind = isZeros ? "d" : ToLower(style.substr(0, 1));
  const int64_t digits = isZeros ? std::ssize(style) : ToInteger(style.substr(1)).value_or(kind == "d" ? 1 : 2);
  if (digits < 0 || digits > kMaxDigits) return std::nullopt;
  // The width includes the sign, so a negative number gets one more: -5 with "D2" becomes "-05".
  // Fractions are rounded, halves away from zero.
  if (kind == "d") return fmt::format("{:0{}}", std::llroundl(number), digits + (number < 0));
  std::string fixed = fmt::format("{:.{}f}", static_cast<long double>(number), digits);
  if (kind == "f") return fixed;
  if (kind == "n") return GroupThousands(fixed);
  return std::nullopt;
}

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
  const size_t colon = place.find(':');
  const int64_t index = ToInteger(place.substr(0, colon)).value_or(-1);
  if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
  const std::string_view style = colon == place.npos ? "" : place.substr(colon + 1);
  return std::visit([&](auto value) { return Spell(value, style); }, arguments.begin()[index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string result;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one brace of the pair; the other is added below as plain text and so cannot open a
      // place.
      pattern.remove_prefix(1);
    } else if (const size_t end = pattern[0] == '{' ? pattern.find('}') : pattern.npos; end != pattern.npos) {
      if (const std::optional<std::string> text = Fill(pattern.substr(1, end - 1), arguments)) {
        result += *text;
        pattern.remove_prefix(end + 1);
        continue;
      }
    }
    // A place that cannot be filled gives up only its "{", and the scan goes on right behind it:
    // with 7 as the argument, "{a{0}" becomes "{a7".
    result += pattern[0];
    pattern.remove_prefix(1);
  }
  return result;
}

}  // namespace tovik
