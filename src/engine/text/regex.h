#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace tovik {

/// A regular expression over UTF-8 text that runs in linear time, so it is safe on text from outside. The syntax is
/// RE2's: a code point is written \x{4e00}, and there are no back-references or look-arounds.
class Regex {
 public:
  /// Throws on a malformed pattern.
  explicit Regex(const std::string& pattern);

  /// Whether it matches anywhere in the text.
  bool IsMatch(std::string_view text) const;
  /// The text with every match replaced; \1 in `replacement` stands for the first group.
  std::string Replace(std::string_view text, std::string_view replacement) const;

 private:
  std::shared_ptr<const re2::RE2> compiled;
};

}  // namespace tovik
